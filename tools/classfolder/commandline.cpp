// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "assetreport.h"
#include "classfolder.h"
#include "classfoldererror.h"
#include "gameinstall.h"
#include "herofile.h"
#include "picturefit.h"
#include "shortcut.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <string_view>

// Parses the arguments of the tool, picks a row of the command table and runs its function with a
// Call. run() first takes out the game's folder, then sorts the rest into options, command name
// and operands, and checks their number and fit before any command starts. The command functions
// do the work on the class folder and return the exit status; they report failures by throwing,
// which run() turns into a message and Failed. wantsCommand() looks at the same arguments earlier,
// to choose between this path and the window. The game and the output stream in a Call are
// borrowed, and live only as long as the run() that made it.
struct CommandLine::Call
{
    QStringList operands;
    bool inside;
    QColor background;
    bool allUsers;
    const GameInstall &game;
    QTextStream &out;
};

namespace {

using Call = CommandLine::Call;

// A mistake in the command line that a command finds: said as the others are.
struct Mistake
{
    // Already translated. run() prints it with the pointer to --help, which errors of the folder
    // or of a picture do not get.
    QString message;
};

QString program()
{
    return QCoreApplication::applicationName();
}

// The teacher's folder, with the separators of the system.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The common end of the commands that change something: prints the readiness and the rows that are
// missing or in error, and gives the exit status. Rows of another status are not listed. The
// folder is checked anew, so the result includes what the command has just written.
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

// The class folder of the first operand, without the leftovers of writes
// that were cut short.
ClassFolder openFolder(const Call &call)
{
    // The caller's operand count has been checked against the table by run(), so at(0) exists; the
    // same holds for the fixed positions that the commands read.
    const ClassFolder folder = ClassFolder::open(call.operands.at(0), call.game);
    for (const QString &path : folder.removeLeftovers())
        call.out << ClassFolder::leftoverRemoved(path) << "\n";
    return folder;
}

// The picture of the game's that a teacher names; the hero is none.
const GameFile &pictureFile(const QString &name)
{
    const GameFile &file = ClassFolder::gameFile(name);
    // The profile is in the same list of game files as the pictures, so its name is found there
    // too. Without this check a picture could be written over the hero.
    if (file.kind == GameFile::Kind::Profile)
        throw ClassFolderError(CommandLine::tr("%1 is the hero, not a picture: use the command hero.").arg(name));
    return file;
}

int create(const Call &call)
{
    // Here the operands are the parent folder and the new name, not an existing class folder, so
    // openFolder() does not apply.
    const ClassFolder folder = ClassFolder::create(call.operands.at(0), call.operands.at(1), call.game);
    call.out << CommandLine::tr("Made the class folder %1.").arg(shown(folder.folder().path())) << "\n";
    return finish(folder, call.out);
}

int picture(const Call &call)
{
    // The name and the picture are dealt with before openFolder(), which may delete leftovers:
    // when one of them is refused, the command ends with the class folder untouched.
    const GameFile &file = pictureFile(call.operands.at(1));
    const QImage picture = PictureFit::read(call.operands.at(2));
    const ClassFolder folder = openFolder(call);
    folder.setPicture(file, PictureFit::fit(picture, file.size,
                                             call.inside ? PictureFit::Mode::Inside : PictureFit::Mode::Fill,
                                             call.background));
    call.out << CommandLine::tr("Wrote %1 at %2 from %3.")
                    .arg(QString::fromLatin1(file.path), AssetChecker::sizeText(file.size), shown(call.operands.at(2)))
             << "\n";
    return finish(folder, call.out);
}

int original(const Call &call)
{
    const ClassFolder folder = openFolder(call);
    const GameFile &file = pictureFile(call.operands.at(1));
    folder.restorePicture(file);
    call.out << CommandLine::tr("Put the game's own picture %1 back.").arg(QString::fromLatin1(file.path)) << "\n";
    return finish(folder, call.out);
}

int hero(const Call &call)
{
    const QString &name = call.operands.at(1);
    const QString &gender = call.operands.at(2);
    // The two words are compared exactly, so "Trai" is refused. After this check, anything that is
    // not trai is gai, which the calls below rely on.
    if (gender != u"trai" && gender != u"gai")
        throw Mistake{CommandLine::tr("the hero is trai (a boy) or gai (a girl), not \"%1\"").arg(gender)};
    bool number = false;
    const int level = call.operands.at(3).toInt(&number);
    // toInt() returns 0 when it fails, and 0 is a valid level, so the flag has to be tested as
    // well: "5a" or a number too large for an int is refused here instead of being written as
    // level 0.
    if (!number || level < 0 || level > HeroFile::maxLevel) {
        throw Mistake{CommandLine::tr("the level is a number from 0 to %1, not \"%2\"")
                          .arg(QString::number(HeroFile::maxLevel), call.operands.at(3))};
    }
    // Opened only once gender and level are accepted, so a mistake in them leaves the folder as it
    // was.
    const ClassFolder folder = openFolder(call);
    folder.setHero(name, gender == u"trai", level);
    call.out << CommandLine::tr("Wrote the hero \"%1\", %2, level %3.")
                    .arg(name, AssetChecker::genderName(gender == u"trai"), QString::number(level))
             << "\n";
    return finish(folder, call.out);
}

int check(const Call &call)
{
    const ClassFolder folder = openFolder(call);
    // The exit status comes straight from the report, not from finish(), which would list the
    // files a second time.
    return AssetReport::print(call.out, folder.folder(), folder.check(),
                              AssetChecker::misplacedFolderHint(folder.folder(), program()));
}

int shortcut(const Call &call)
{
    const ClassFolder folder = openFolder(call);
    // The two ways differ in what they give back: the one for this account returns the paths it
    // made, which are listed one by one, while the one for every account is reported with a single
    // message.
    if (call.allUsers) {
        Shortcut::makeForEveryAccount(folder.folder(), call.game);
        call.out << Shortcut::madeForEveryAccount(folder.folder()) << "\n";
    } else {
        for (const QString &path : Shortcut::makeForThisAccount(folder.folder(), call.game))
            call.out << CommandLine::tr("Made the shortcut %1.").arg(shown(path)) << "\n";
    }
    return finish(folder, call.out);
}

// A new command needs only a row here to be parsed, dispatched and listed in the usage, which
// keeps this order. QT_TRANSLATE_NOOP merely marks the texts for translation; usage() translates
// them when it runs. The help texts are functions for the same reason: the table exists before a
// translation is loaded. Options are parsed in run(), so a new one needs code there too.
const CommandLine::Command table[] = {
    {QLatin1String("create"), QT_TRANSLATE_NOOP("CommandLine", "PARENT NAME"), nullptr, create,
     [] {
         return CommandLine::tr("make the class folder NAME in PARENT, a copy of\n"
                                "the game's own pictures and hero");
     }},
    {QLatin1String("picture"), QT_TRANSLATE_NOOP("CommandLine", "FOLDER FILE PICTURE"),
     QT_TRANSLATE_NOOP("CommandLine", "[--inside] [--background COLOUR]"), picture,
     [] {
         return CommandLine::tr("fit PICTURE (PNG, JPEG, BMP, GIF) to the size of\n"
                                "the game's FILE (img.bmp, dienthoai.png, ...) and\n"
                                "write it as that file: filled and cut, centred;\n"
                                "with --inside whole, on COLOUR (#RRGGBB, black if\n"
                                "not given)");
     }},
    {QLatin1String("original"), QT_TRANSLATE_NOOP("CommandLine", "FOLDER FILE"), nullptr, original,
     [] { return CommandLine::tr("put the game's own picture FILE back"); }},
    {QLatin1String("hero"), QT_TRANSLATE_NOOP("CommandLine", "FOLDER NAME trai|gai LEVEL"), nullptr, hero,
     [] {
         return CommandLine::tr("write the hero: a boy (trai) or a girl (gai),\n"
                                "LEVEL from 0 to %1")
             .arg(HeroFile::maxLevel);
     }},
    {QLatin1String("check"), QT_TRANSLATE_NOOP("CommandLine", "FOLDER"), nullptr, check,
     [] { return CommandLine::tr("check every file the game reads"); }},
    {QLatin1String("shortcut"), QT_TRANSLATE_NOOP("CommandLine", "FOLDER"), QT_TRANSLATE_NOOP("CommandLine", "[--all-users]"),
     shortcut,
     [] {
         return CommandLine::tr("make the shortcuts that start the game in FOLDER,\n"
                                "for this account; with --all-users for every\n"
                                "account, which only an administrator (root) may");
     }},
};

// Names are compared exactly. The pointer refers to the static table and stays valid for the whole
// program; null means that there is no such command.
const CommandLine::Command *commandNamed(const QString &name)
{
    for (const CommandLine::Command &command : table) {
        if (name == command.name)
            return &command;
    }
    return nullptr;
}

} // namespace

qsizetype CommandLine::Command::operandCount() const
{
    // Counts the words by their single spaces: "FOLDER NAME trai|gai LEVEL" has three, so four
    // operands. It reads the untranslated text, so a translation with more words cannot change how
    // many operands are accepted.
    return std::ranges::count(std::string_view(operands), ' ') + 1;
}

std::span<const CommandLine::Command> CommandLine::commands()
{
    return table;
}

bool CommandLine::wantsCommand(const QStringList &arguments)
{
    qsizetype operands = 0;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // A --game without its folder is a mistake that run() tells.
        if (argument == u"--game" && i + 1 == arguments.size())
            return true;
        if (argument == u"--lang" || argument == u"--game") {
            // Steps over the option's value, so that a folder or language is not taken for an
            // operand or a command.
            ++i;
        } else if (argument.startsWith(u"--lang=") || argument.startsWith(u"--game=")) {
            continue;
        } else if (argument.startsWith(u'-') || (operands == 0 && commandNamed(argument))) {
            // A command's name counts only as the first operand. "check" alone is therefore the
            // command, even if a folder of that name exists, and any other option, such as --help,
            // is left to run() as well.
            return true;
        } else {
            ++operands;
        }
    }
    // A folder alone opens the window on it; anything more is a command.
    return operands > 1;
}

// Alters the caller's list, so that the parsing after it never meets --game. When the option is
// given more than once, the last folder counts.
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
            // After the removal the next argument has moved into this place. Stepping back makes
            // the loop's increment land on it instead of skipping it.
            --i;
        } else if (arguments.at(i).startsWith(u"--game=")) {
            // "--game=" is 7 characters long; what follows is the folder.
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
    // The mistake alone, where a script's log or a small console window
    // shows it, and where to read the rest.
    const auto wrong = [&err](const QString &message) {
        // Mistakes go to the error stream and end with Failed, so a script can keep them apart
        // from the normal output.
        err << program() << ": " << message << "\n" << tr("see --help") << "\n";
        return Failed;
    };
    if (noGameFolder)
        return wrong(tr("--game needs the folder of the game"));

    const Command *command = nullptr;
    QStringList operands;
    bool inside = false;
    QColor background = Qt::black;
    bool allUsers = false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QString argument = rest.at(i);
        // Acted on as soon as it is met, so help needs no valid command or operands. A mistake
        // further to the left is still reported first.
        if (argument == u"-h" || argument == u"--help") {
            out << usage();
            return Ready;
        }
        if (argument == u"--version") {
            out << QCoreApplication::applicationName() << u' ' << QCoreApplication::applicationVersion() << u'\n';
            return Ready;
        }
        if (argument == u"--inside") {
            inside = true;
        } else if (argument == u"--all-users") {
            allUsers = true;
        } else if (argument == u"--background" || argument.startsWith(u"--background=")) {
            // With "=" the colour is everything after the first one; otherwise the next argument
            // is used up by ++i. When nothing follows, the colour is empty, which is not valid,
            // and the check below reports it.
            const QString colour = argument.contains(u'=') ? argument.section(u'=', 1)
                                                            : (i + 1 < rest.size() ? rest.at(++i) : QString());
            background = QColor::fromString(colour);
            if (!background.isValid())
                return wrong(tr("--background takes a colour such as #000000 or white, not \"%1\"").arg(colour));
        } else if (argument.startsWith(u'-') && argument.size() > 1 && !argument.at(1).isDigit()) {
            // A negative number is an operand, which its command refuses.
            return wrong(tr("unknown option %1").arg(argument));
        } else if (!command) {
            // The first argument that is not an option names the command, and the later ones are
            // its operands. Options may stand before, between or after them.
            command = commandNamed(argument);
            if (!command)
                return wrong(tr("unknown command %1").arg(argument));
        } else {
            operands << argument;
        }
    }

    if (!command)
        return wrong(tr("no command"));
    // Checked before the call, because the commands read their operands by position without
    // looking at the size of the list.
    if (operands.size() != command->operandCount())
        return wrong(tr("wrong arguments for %1").arg(command->name));
    // Commands are told apart by their function, so each row of the table needs a function of its
    // own for these checks to hold.
    if ((inside || background != QColor(Qt::black)) && command->run != picture)
        return wrong(tr("--inside and --background go with the command picture"));
    if (allUsers && command->run != shortcut)
        return wrong(tr("--all-users goes with the command shortcut"));

    const GameInstall game = GameInstall::find(gameFolder);
    try {
        // The values follow the order of the fields of Call and must change along with it.
        return command->run({operands, inside, background, allUsers, game, out});
    } catch (const Mistake &found) {
        // Caught before the general handler, which would otherwise take it and leave out the
        // pointer to --help.
        return wrong(found.message);
    } catch (...) {
        err << program() << ": " << ClassFolderError::messageOfCurrent() << "\n";
        return Failed;
    }
}

QString CommandLine::usage()
{
    // Where the second column, what each command does, starts.
    constexpr qsizetype helpColumn = 27;
    const QString indent(helpColumn, u' ');
    QString text = tr("Usage: %1 [--lang en|vi] [--game FOLDER] [COMMAND ...]\n"
                      "\n"
                      "Without a command, opens the window of the class-folder tool of the game\n"
                      "Học lập trình (on a FOLDER, when one is given). A class folder holds the\n"
                      "pictures (img) and the hero (data) that the game shows to a class.\n"
                      "\n"
                      "Commands:\n")
                       .arg(program());
    for (const Command &command : table) {
        QString synopsis = QStringLiteral("  ") + command.name + u' ' + tr(command.operands);
        if (command.options)
            synopsis += u' ' + tr(command.options);
        // A synopsis shorter than 27 characters is padded, and the help starts on the same line: "
        // check FOLDER" has 14 and gets 13 spaces. From 27 on no gap would be left, so the help
        // starts on the next line: "  hero FOLDER NAME trai|gai LEVEL" has 33.
        text += synopsis.size() < helpColumn ? synopsis.leftJustified(helpColumn) : QString(synopsis + u'\n' + indent);
        // The later lines of a help text are indented too, so that they stay in the second column.
        text += command.help().replace(u'\n', u'\n' + indent) + u'\n';
    }
    return text
        + tr("\n"
             "Options:\n"
             "  --lang en|vi    write in English or in Vietnamese; without it, in the\n"
             "                  language chosen in the window, else Vietnamese\n"
             "  --game FOLDER   the game whose program and own pictures to use, a folder\n"
             "                  that holds them all; the installed game when not given\n"
             "  -h, --help      show this help and exit\n"
             "  --version       show the version and exit\n"
             "\n"
             "Exit status: 0 when the folder is ready for pupils, 1 when the command was\n"
             "done but files are left to fix, 2 when nothing was changed (a wrong command\n"
             "line, folder or picture).\n");
}
