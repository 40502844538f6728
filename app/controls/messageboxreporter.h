// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MESSAGEBOXREPORTER_H
#define MESSAGEBOXREPORTER_H

#include "errorreporter.h"

// The real error dialog: an application-modal message box with an error
// icon, OK (the default) and Cancel. Escape and the close box mean Cancel.
class MessageBoxReporter : public ErrorReporter
{
public:
    bool report(const QString &title, const QString &text) override;
};

#endif // MESSAGEBOXREPORTER_H
