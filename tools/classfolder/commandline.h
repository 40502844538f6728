// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>

// Every action of the class-folder tool from the command line, for a lab
// administrator who prepares many classes with a script:
//   hoclaptrinh-lop create PARENT NAME
//   hoclaptrinh-lop picture FOLDER FILE PICTURE [--inside] [--background #RRGGBB]
//   hoclaptrinh-lop original FOLDER FILE
//   hoclaptrinh-lop hero FOLDER NAME trai|gai LEVEL
//   hoclaptrinh-lop check FOLDER
//   hoclaptrinh-lop shortcut FOLDER
// Exit status: 0 when the folder is ready for pupils, 1 when the action was
// done but files are left to fix, 2 when nothing was changed.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum Status { Ready = 0, NotReady = 1, Failed = 2 };

    // Whether the arguments (without the program) ask for a command or for
    // help rather than the window: a folder alone opens the window on it.
    static bool wantsCommand(const QStringList &arguments);
    static int run(const QStringList &arguments, QTextStream &out, QTextStream &err);
    static QString usage();
    // Takes "--game FOLDER" out of arguments and returns the folder, or an
    // empty string. Sets missing when the option has no folder after it.
    static QString takeGameFolder(QStringList &arguments, bool *missing);
};

#endif // COMMANDLINE_H
