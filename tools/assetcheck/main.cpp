// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a folder of the game's files before it is given to players:
//   hoclaptrinh-assetcheck [FOLDER]     (default: the working directory)
// On Windows a teacher double-clicks it, which checks the folder it sits
// in, or drops a folder on it, which checks that folder.
#include "assetchecker.h"
#include "assetreport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QScopeGuard>
#include <QTextStream>
#include <QTranslator>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// On Linux the language of messages follows LC_ALL, LC_MESSAGES, then LANG;
// the C and POSIX locales ask for the untranslated texts even where LANGUAGE
// names a language, as gettext does. Windows has no such variables: there
// the messages follow the language of Windows itself.
bool wantsUntranslated()
{
#ifdef Q_OS_WIN
    return false;
#else
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            const QString name = value.section(u'.', 0, 0).section(u'@', 0, 0);
            return name == u"C" || name == u"POSIX";
        }
    }
    return true;
#endif
}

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

int run(bool ownWindow)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The name a teacher types; on Windows Qt leaves out ".exe".
    const QString program = QCoreApplication::applicationName();
    QStringList folders;
    for (const QString &argument : QCoreApplication::arguments().mid(1)) {
        if (argument == u"-h" || argument == u"--help") {
            out << AssetReport::usage(program);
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
    QString folder = folders.isEmpty() ? QDir::currentPath() : folders.first();
    if (folders.isEmpty() && ownWindow)
        folder = QCoreApplication::applicationDirPath();
    if (!QDir::setCurrent(folder)) {
        err << AssetReport::noFolder(program, folder) << "\n";
        return 2;
    }
    return AssetReport::print(out, QDir::currentPath(), AssetChecker::check(),
                              AssetChecker::misplacedFolderHint(program));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
#ifdef Q_OS_WIN
    // The report is UTF-8; a Windows console shows it right only while its
    // output code page is UTF-8. The console's own setting comes back at exit.
    const UINT consoleCodePage = GetConsoleOutputCP();
    if (consoleCodePage != 0)
        SetConsoleOutputCP(CP_UTF8);
    const auto restoreCodePage = qScopeGuard([consoleCodePage] {
        if (consoleCodePage != 0)
            SetConsoleOutputCP(consoleCodePage);
    });
#endif
    QTranslator translator;
    if (!wantsUntranslated()
        && translator.load(QLocale(), QStringLiteral("assetcheck"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(&translator);
    }

    // In a window of its own the report stays until the teacher has read it.
    const bool ownWindow = startedByExplorer();
    const int status = run(ownWindow);
    if (ownWindow) {
        QTextStream out(stdout);
        out << "\n" << AssetReport::pressEnter() << Qt::flush;
        QTextStream(stdin).readLine();
    }
    return status;
}
