// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <QCoreApplication>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <span>

// Every action of the class-folder tool from the command line, for a lab
// administrator who prepares many classes with a script:
//   hoclaptrinh-lop [--lang en|vi] [--game FOLDER] COMMAND OPERAND... [OPTION...]
// The commands are the rows of commands(), which the parsing, the dispatch
// and the usage all read.
// Exit status: 0 when the folder is ready for pupils, 1 when the action was
// done but files are left to fix, 2 when nothing was changed.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum Status { Ready = 0, NotReady = 1, Failed = 2 };

    // What a command is given: its operands, its options, the
    // game and where to write what was done.
    struct Call;

    struct Command
    {
        QLatin1String name;
        // The operands as the usage names them, one word each; translated.
        const char *operands;
        // The options it takes, as the usage shows them, or none.
        const char *options;
        int (*run)(const Call &call);
        // What it does, in the lines of the usage's second column.
        QString (*help)();

        qsizetype operandCount() const;
    };

    static std::span<const Command> commands();

    // Whether the arguments (without the program and the language) ask for
    // a command or for help rather than the window, or hold a mistake that
    // run() tells: a folder alone opens the window on it.
    static bool wantsCommand(const QStringList &arguments);
    static int run(const QStringList &arguments, QTextStream &out, QTextStream &err);
    static QString usage();
    // Takes "--game FOLDER" out of arguments and returns the folder, or an
    // empty string. Sets missing when the option has no folder after it.
    static QString takeGameFolder(QStringList &arguments, bool *missing);
};

#endif // COMMANDLINE_H
