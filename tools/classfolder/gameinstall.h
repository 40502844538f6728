// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef GAMEINSTALL_H
#define GAMEINSTALL_H

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>

// The game that the class-folder tool belongs to: the program a shortcut
// starts, the game's own pictures and hero, which a new class folder copies,
// and the folders the tool never writes into.
class GameInstall
{
    Q_DECLARE_TR_FUNCTIONS(GameInstall)

public:
    // The installed game: on Windows in the folder of the tool's own
    // program; on Linux found from where the tool lies, bin/ beside
    // share/hoclaptrinh. A folder given instead holds the game's program,
    // img and data together, as the Windows zip does.
    static GameInstall find(const QString &folder = QString());

    // The folder given to find(), absolute, or empty for the installed game.
    QString givenFolder() const { return given; }
    // Why the game cannot be used, or empty.
    QString problem() const { return why; }
    // What a shortcut starts, in the class folder: the game's program, or
    // on Linux its launcher, which plays in the folder it is started in.
    QString program() const { return programPath; }
    // The folder that holds the game's own img and data.
    QDir files() const { return filesFolder; }
    // On Windows the file that holds the icon; elsewhere the icon's name in
    // the desktop's icon theme.
    QString icon() const;

    // Whether path lies in the installed game or in a folder of installed
    // programs (Program Files, /usr), where the tool writes nothing.
    bool protects(const QString &path) const;

private:
    QString given;
    QString programPath;
    QDir filesFolder;
    QStringList protectedFolders;
    QString why;
};

#endif // GAMEINSTALL_H
