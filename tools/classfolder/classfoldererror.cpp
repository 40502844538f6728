// SPDX-License-Identifier: GPL-3.0-or-later
#include "classfoldererror.h"

// Throws the exception being handled once more to sort it by type; ClassFolderError must be caught
// before its base std::exception, or its own message would be lost.
QString ClassFolderError::messageOfCurrent()
{
    try {
        throw;
    } catch (const ClassFolderError &error) {
        return error.message();
    } catch (const std::exception &error) {
        return tr("This was not done: the tool met an error it did not expect (%1).")
            .arg(QString::fromUtf8(error.what()));
    } catch (...) {
        return tr("This was not done: the tool met an error it did not expect.");
    }
}
