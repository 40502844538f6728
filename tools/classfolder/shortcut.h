// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SHORTCUT_H
#define SHORTCUT_H

#include "gameinstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>

// What starts the game in a class folder: on Windows a shortcut (.lnk) on
// the desktop of every user when the teacher may write there, else on their
// own, and in the Start menu; on Linux a desktop entry in the user's
// applications menu and on the desktop. Each names the class:
// "Học lập trình — Lớp 6A", and has the game's icon.
class Shortcut
{
    Q_DECLARE_TR_FUNCTIONS(Shortcut)

public:
    static QString title(const QDir &classFolder);
    // Makes or replaces them, and returns their paths. Throws
    // ClassFolderError when none could be made.
    static QStringList make(const QDir &classFolder, const GameInstall &game);
    // The file name of the class's desktop entry on Linux.
    static QString desktopEntryName(const QDir &classFolder);
    // A desktop entry's text for the class.
    static QByteArray desktopEntry(const QDir &classFolder, const GameInstall &game);
};

#endif // SHORTCUT_H
