// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a folder of the game's files before it is given to players:
//   hoclaptrinh-assetcheck [FOLDER]     (default: the working directory)
#include "assetchecker.h"
#include "assetreport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

namespace {

// The language of messages follows LC_ALL, LC_MESSAGES, then LANG; the C
// and POSIX locales ask for the untranslated texts even where LANGUAGE
// names a language, as gettext does.
bool wantsUntranslated()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            const QString name = value.section(u'.', 0, 0).section(u'@', 0, 0);
            return name == u"C" || name == u"POSIX";
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTranslator translator;
    if (!wantsUntranslated()
        && translator.load(QLocale(), QStringLiteral("assetcheck"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(&translator);
    }

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString program = QFileInfo(QCoreApplication::arguments().constFirst()).fileName();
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

    const QString folder = folders.isEmpty() ? QDir::currentPath() : folders.first();
    if (!QDir::setCurrent(folder)) {
        err << AssetReport::noFolder(program, folder) << "\n";
        return 2;
    }
    return AssetReport::print(out, QDir::currentPath(), AssetChecker::check(),
                              AssetChecker::misplacedFolderHint(program));
}
