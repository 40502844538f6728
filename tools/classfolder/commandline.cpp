// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "assetreport.h"
#include "classfolder.h"
#include "classfoldererror.h"
#include "gameinstall.h"
#include "picturefit.h"
#include "shortcut.h"

#include <QColor>
#include <QDir>

namespace {

const QStringList commands = {QStringLiteral("create"), QStringLiteral("picture"), QStringLiteral("original"),
                              QStringLiteral("hero"),   QStringLiteral("check"),   QStringLiteral("shortcut")};

QString program()
{
    return QCoreApplication::applicationName();
}

// The arguments of a command, and its options.
struct Call
{
    QString command;
    QStringList operands;
    bool inside = false;
    QColor background = Qt::black;
};

// The teacher's folder, with the separators of the system.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

int finish(const ClassFolder &folder, QTextStream &out)
{
    const QList<AssetChecker::Row> rows = folder.check();
    out << ClassFolder::readiness(rows) << "\n";
    for (const AssetChecker::Row &row : rows) {
        if (row.status == AssetChecker::Status::Missing || row.status == AssetChecker::Status::Error)
            out << "  " << row.file << "  " << AssetChecker::statusName(row.status) << "  " << row.note << "\n";
    }
    return AssetChecker::count(rows).ready() ? CommandLine::Ready : CommandLine::NotReady;
}

} // namespace

bool CommandLine::wantsCommand(const QStringList &arguments)
{
    qsizetype operands = 0;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--lang" || argument == u"--game") {
            ++i;
        } else if (argument.startsWith(u"--lang=") || argument.startsWith(u"--game=")) {
            continue;
        } else if (argument.startsWith(u'-') || (operands == 0 && commands.contains(argument))) {
            return true;
        } else {
            ++operands;
        }
    }
    // A folder alone opens the window on it; anything more is a command.
    return operands > 1;
}

QString CommandLine::takeGameFolder(QStringList &arguments, bool *missing)
{
    *missing = false;
    QString folder;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == u"--game") {
            if (i + 1 >= arguments.size()) {
                *missing = true;
                arguments.remove(i);
                break;
            }
            folder = arguments.at(i + 1);
            arguments.remove(i, 2);
            --i;
        } else if (arguments.at(i).startsWith(u"--game=")) {
            folder = arguments.at(i).mid(7);
            arguments.remove(i);
            --i;
        }
    }
    return folder;
}

int CommandLine::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList rest = arguments;
    bool noGameFolder = false;
    const QString gameFolder = takeGameFolder(rest, &noGameFolder);
    const auto wrong = [&](const QString &message) {
        err << program() << ": " << message << "\n\n" << usage();
        return Failed;
    };
    if (noGameFolder)
        return wrong(tr("--game needs the folder of the game"));

    Call call;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QString argument = rest.at(i);
        if (argument == u"-h" || argument == u"--help") {
            out << usage();
            return Ready;
        }
        if (argument == u"--inside") {
            call.inside = true;
        } else if (argument == u"--background" || argument.startsWith(u"--background=")) {
            const QString colour = argument.contains(u'=') ? argument.section(u'=', 1)
                                                            : (i + 1 < rest.size() ? rest.at(++i) : QString());
            call.background = QColor::fromString(colour);
            if (!call.background.isValid())
                return wrong(tr("--background takes a colour such as #000000 or white, not \"%1\"").arg(colour));
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            return wrong(tr("unknown option %1").arg(argument));
        } else if (call.command.isEmpty()) {
            if (!commands.contains(argument))
                return wrong(tr("unknown command %1").arg(argument));
            call.command = argument;
        } else {
            call.operands << argument;
        }
    }

    static const QHash<QString, qsizetype> operandCount = {
        {QStringLiteral("create"), 2}, {QStringLiteral("picture"), 3}, {QStringLiteral("original"), 2},
        {QStringLiteral("hero"), 4},   {QStringLiteral("check"), 1},   {QStringLiteral("shortcut"), 1},
    };
    if (call.command.isEmpty())
        return wrong(tr("no command"));
    if (call.operands.size() != operandCount.value(call.command))
        return wrong(tr("wrong arguments for %1").arg(call.command));
    if ((call.inside || call.background != QColor(Qt::black)) && call.command != u"picture")
        return wrong(tr("--inside and --background go with the command picture"));

    const GameInstall game = GameInstall::find(gameFolder);
    const QStringList &operands = call.operands;
    try {
        if (call.command == u"create") {
            const ClassFolder folder = ClassFolder::create(operands.at(0), operands.at(1), game);
            out << tr("Made the class folder %1.").arg(shown(folder.folder().path())) << "\n";
            return finish(folder, out);
        }
        const ClassFolder folder = ClassFolder::open(operands.at(0), game);
        if (call.command == u"check") {
            return AssetReport::print(out, folder.folder(), folder.check(),
                                      AssetChecker::misplacedFolderHint(folder.folder(), program()));
        }
        if (call.command == u"picture" || call.command == u"original") {
            const GameFile &file = ClassFolder::gameFile(operands.at(1));
            if (file.kind == GameFile::Kind::Profile)
                throw ClassFolderError(tr("%1 is the hero, not a picture: use the command hero.").arg(operands.at(1)));
            if (call.command == u"original") {
                folder.restorePicture(file);
                out << tr("Put the game's own picture %1 back.").arg(QString::fromLatin1(file.path)) << "\n";
            } else {
                const QImage picture = PictureFit::read(operands.at(2));
                folder.setPicture(file, PictureFit::fit(picture, file.size,
                                                         call.inside ? PictureFit::Mode::Inside : PictureFit::Mode::Fill,
                                                         call.background));
                out << tr("Wrote %1 at %2 from %3.")
                           .arg(QString::fromLatin1(file.path), AssetChecker::sizeText(file.size), shown(operands.at(2)))
                    << "\n";
            }
        } else if (call.command == u"hero") {
            const QString gender = operands.at(2);
            if (gender != u"trai" && gender != u"gai")
                return wrong(tr("the hero is trai (a boy) or gai (a girl), not \"%1\"").arg(gender));
            bool number = false;
            const int level = operands.at(3).toInt(&number);
            if (!number || level < 0 || level > 65535)
                return wrong(tr("the level is a number from 0 to 65535, not \"%1\"").arg(operands.at(3)));
            folder.setHero(operands.at(1), gender == u"trai", level);
            out << tr("Wrote the hero \"%1\", %2, level %3.")
                       .arg(operands.at(1), AssetChecker::genderName(gender == u"trai"))
                       .arg(level)
                << "\n";
        } else if (call.command == u"shortcut") {
            for (const QString &path : Shortcut::make(folder.folder(), game))
                out << tr("Made the shortcut %1.").arg(shown(path)) << "\n";
        }
        return finish(folder, out);
    } catch (const ClassFolderError &error) {
        err << program() << ": " << error.message() << "\n";
        return Failed;
    }
}

QString CommandLine::usage()
{
    return tr("Usage: %1 [--lang en|vi] [--game FOLDER] [COMMAND ...]\n"
              "\n"
              "Without a command, opens the window of the class-folder tool of the game\n"
              "Học lập trình (on a FOLDER, when one is given). A class folder holds the\n"
              "pictures (img) and the hero (data) that the game shows to a class.\n"
              "\n"
              "Commands:\n"
              "  create PARENT NAME       make the class folder NAME in PARENT, a copy of\n"
              "                           the game's own pictures and hero\n"
              "  picture FOLDER FILE PICTURE [--inside] [--background COLOUR]\n"
              "                           fit PICTURE (PNG, JPEG, BMP, GIF) to the size of\n"
              "                           the game's FILE (img.bmp, dienthoai.png, ...) and\n"
              "                           write it as that file: filled and cut, centred;\n"
              "                           with --inside whole, on COLOUR (#RRGGBB, black if\n"
              "                           not given)\n"
              "  original FOLDER FILE     put the game's own picture FILE back\n"
              "  hero FOLDER NAME trai|gai LEVEL\n"
              "                           write the hero: a boy (trai) or a girl (gai),\n"
              "                           LEVEL from 0 to 65535\n"
              "  check FOLDER             check every file the game reads\n"
              "  shortcut FOLDER          make the shortcuts that start the game in FOLDER\n"
              "\n"
              "Options:\n"
              "  --lang en|vi    write in English or in Vietnamese; without it, in the\n"
              "                  language chosen in the window, else Vietnamese\n"
              "  --game FOLDER   the game whose program and own pictures to use, a folder\n"
              "                  that holds them all; the installed game when not given\n"
              "  -h, --help      show this help and exit\n"
              "\n"
              "Exit status: 0 when the folder is ready for pupils, 1 when the command was\n"
              "done but files are left to fix, 2 when nothing was changed (a wrong command\n"
              "line, folder or picture).\n")
        .arg(program());
}
