// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a folder of the game's files before it is given to players:
//   hoclaptrinh-assetcheck [FOLDER]     (default: the working directory)
// On Windows a teacher double-clicks it, which checks the folder it sits
// in, or drops a folder on it, which checks that folder.
#include "assetchecker.h"
#include "assetreport.h"
#include "teacherlanguage.h"
#include "gameversion.h"
#include "utf8console.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Explorer starts a console program that is double-clicked, or has a folder
// dropped on it, in a console window of its own that closes when the
// program ends; a command prompt or a script shares its console with it.
bool startedByExplorer()
{
#ifdef Q_OS_WIN
    DWORD processes[2];
    DWORD mode = 0;
    return GetConsoleProcessList(processes, 2) == 1 && GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode);
#else
    return false;
#endif
}

int run(const QStringList &arguments, const QString &languageError, bool ownWindow)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The name a teacher types; on Windows Qt leaves out ".exe".
    const QString program = QCoreApplication::applicationName();
    if (!languageError.isEmpty()) {
        err << AssetReport::unknownLanguage(program, languageError) << "\n\n" << AssetReport::usage(program);
        return 2;
    }
    QStringList folders;
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"-h" || argument == u"--help") {
            out << AssetReport::usage(program);
            return 0;
        }
        if (argument == u"--version") {
            out << program << " " << GAME_VERSION_TEXT << "\n";
            return 0;
        }
        if (argument.startsWith(u'-') && argument.size() > 1) {
            err << AssetReport::unknownOption(program, argument) << "\n\n" << AssetReport::usage(program);
            return 2;
        }
        folders << argument;
    }
    if (folders.size() > 1) {
        err << AssetReport::tooManyFolders(program) << "\n\n" << AssetReport::usage(program);
        return 2;
    }

    // Double-clicked, it checks the game beside it, wherever Explorer
    // started it.
    QString path = folders.isEmpty() ? QDir::currentPath() : folders.first();
    if (folders.isEmpty() && ownWindow)
        path = QCoreApplication::applicationDirPath();
    const QDir folder(path);
    if (!QFileInfo(path).isDir()) {
        err << AssetReport::noFolder(program, path) << "\n";
        return 2;
    }
    return AssetReport::print(out, folder, AssetChecker::check(folder),
                              AssetChecker::misplacedFolderHint(folder, program));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    [[maybe_unused]] const Utf8Console console;
    QStringList arguments = QCoreApplication::arguments();
    QString languageError;
    TeacherLanguage::apply(TeacherLanguage::fromArguments(arguments, &languageError));

    // In a window of its own the report stays until the teacher has read it.
    const bool ownWindow = startedByExplorer();
    const int status = run(arguments, languageError, ownWindow);
    if (ownWindow) {
        QTextStream out(stdout);
        out << "\n" << AssetReport::pressEnter() << Qt::flush;
        QTextStream(stdin).readLine();
    }
    return status;
}
