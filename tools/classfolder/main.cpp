// SPDX-License-Identifier: GPL-3.0-or-later
// The class-folder tool: a window for teachers, and the same actions from
// the command line for scripts.
//   hoclaptrinh-lop [--lang en|vi] [--game FOLDER] [CLASS-FOLDER]
//   hoclaptrinh-lop [--lang en|vi] [--game FOLDER] COMMAND ...   (see --help)
#include "assetreport.h"
#include "classfolderwindow.h"
#include "commandline.h"
#include "gameinstall.h"
#include "gameversion.h"
#include "teacherlanguage.h"
#include "utf8console.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("hoclaptrinh-lop"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GAME_VERSION_TEXT));
}

int runCommand(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    nameApplication();
    [[maybe_unused]] const Utf8Console console;
    QStringList arguments = QCoreApplication::arguments();
    QString languageError;
    TeacherLanguage::apply(TeacherLanguage::fromArguments(arguments, &languageError),
                           ClassFolderWindow::catalogues());
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!languageError.isEmpty()) {
        err << AssetReport::unknownLanguage(QCoreApplication::applicationName(), languageError) << "\n";
        return CommandLine::Failed;
    }
    return CommandLine::run(arguments.mid(1), out, err);
}

} // namespace

int main(int argc, char **argv)
{
    // Both ways take the language out first; a mistake in the rest, such as
    // a --game without its folder, is then told by the command line, which
    // needs no display.
    QStringList raw = {QString()};
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    QString ignored;
    TeacherLanguage::fromArguments(raw, &ignored);
    if (CommandLine::wantsCommand(raw.mid(1)))
        return runCommand(argc, argv);

    QApplication app(argc, argv);
    nameApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.hoclaptrinh.hoclaptrinh-lop"));
    QStringList arguments = QCoreApplication::arguments();
    QString languageError;
    TeacherLanguage::apply(TeacherLanguage::fromArguments(arguments, &languageError),
                           ClassFolderWindow::catalogues());
    if (!languageError.isEmpty())
        QTextStream(stderr) << AssetReport::unknownLanguage(QCoreApplication::applicationName(), languageError) << "\n";
    bool noGameFolder = false;
    const QString gameFolder = CommandLine::takeGameFolder(arguments, &noGameFolder);
    const GameInstall game = GameInstall::find(gameFolder);
    ClassFolderWindow::open(game, arguments.value(1));
    return app.exec();
}
