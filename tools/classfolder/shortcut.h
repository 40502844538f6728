// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SHORTCUT_H
#define SHORTCUT_H

#include "gameinstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>

// Where the shortcuts for every account go on Linux, and the program that
// asks for the right to write there. Tests give folders of their own; the
// tool always uses the system's.
struct ShortcutSystem
{
    QString applications = QStringLiteral("/usr/local/share/applications");
    QString pkexec = QStringLiteral("/usr/bin/pkexec");
};

// What starts the game in a class folder: on Windows a shortcut (.lnk) on
// the desktop and in the Start menu; on Linux a desktop entry in the
// applications menu, and on the teacher's own desktop. Each names the class:
// "Học lập trình — Lớp 6A", and has the game's icon.
// Pupils log in with accounts of their own, so the window puts them where
// every account sees them, asking for the administrator's right through the
// system's own prompt; only when that is refused do they stay with the
// teacher's account.
class Shortcut
{
    Q_DECLARE_TR_FUNCTIONS(Shortcut)

public:
    using System = ShortcutSystem;

    struct Made
    {
        bool everyAccount;
        // The files this process wrote.
        QStringList paths;
        // What to tell the teacher: where pupils find it, in words.
        QString message;
    };

    static QString title(const QDir &classFolder);
    // What the window does. Throws ClassFolderError when none could be made.
    static Made make(const QDir &classFolder, const GameInstall &game, const System &system = {});
    // Makes or replaces the teacher's own, and returns their paths. Throws
    // ClassFolderError when none could be made.
    static QStringList makeForThisAccount(const QDir &classFolder, const GameInstall &game);
    // Makes or replaces those of every account, with this process's own
    // right, and returns their paths. Throws ClassFolderError, leaving none
    // of them, when it may not write there.
    static QStringList makeForEveryAccount(const QDir &classFolder, const GameInstall &game,
                                           const System &system = {});
    // What the command line says makeForEveryAccount did.
    static QString madeForEveryAccount(const QDir &classFolder);
    // The program, and its arguments, that runs this tool with the
    // administrator's right to make those of every account.
    static QStringList elevatedCommand(const QDir &classFolder, const GameInstall &game, const System &system = {});
    // Runs a command that elevatedCommand() gives, shows the system's own
    // prompt for the administrator's right, waits for it and sets status
    // to its exit status. False when it could not start or, on Windows, the
    // prompt was refused.
    static bool runElevated(const QStringList &command, int *status);
    // The arguments as one command line that Windows programs split back
    // into the same arguments.
    static QString windowsCommandLine(const QStringList &arguments);
    // The file name of the class's desktop entry on Linux.
    static QString desktopEntryName(const QDir &classFolder);
    // A desktop entry's text for the class.
    static QByteArray desktopEntry(const QDir &classFolder, const GameInstall &game);
};

#endif // SHORTCUT_H
