// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SAFEFILE_H
#define SAFEFILE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

// Replaces a file whole or not at all: the new bytes go to a temporary file
// beside it, which is flushed to the disk and checked, and only then renamed
// over the old one. A full disk, a folder that may not be written or a crash
// leaves the old file as it was and, at worst, a temporary file whose name
// starts with ".~", which the game never reads.
class SafeFile
{
    Q_DECLARE_TR_FUNCTIONS(SafeFile)

public:
    // check reads the temporary file, named by its path, and throws
    // ClassFolderError when it is not what was meant.
    using Check = std::function<void(const QString &temporaryPath)>;

    // Throws ClassFolderError, leaving target untouched.
    static void replace(const QString &target, const QByteArray &bytes, const Check &check = {});
    // The same for a file another function writes, given the temporary path.
    static void replace(const QString &target, const std::function<void(const QString &temporaryPath)> &write,
                        const Check &check);
};

#endif // SAFEFILE_H
