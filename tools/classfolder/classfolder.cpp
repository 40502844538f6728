// SPDX-License-Identifier: GPL-3.0-or-later
#include "classfolder.h"

#include "classfoldererror.h"
#include "gameerror.h"
#include "gamepath.h"
#include "herofile.h"
#include "picturefile.h"
#include "profilereader.h"
#include "safefile.h"

#include <QBuffer>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
#endif

namespace {

// Opens, creates, checks and changes a class's copy of the game's files. The two factories, open
// and create, refuse the installed game's folder and give an object bound to one absolute path.
// The table GameFile::all() says which files exist, and pathOf turns its entries into paths in
// this folder. The three methods that change a picture or the hero check their input first, then
// hand SafeFile::replace the new bytes with a callback that reads the temporary file back and
// throws if it differs. Errors meant for the teacher leave as ClassFolderError.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Where a file of the game's table lies below a folder: "img/img.bmp".
QString relativePath(const GameFile &file)
{
    return QString::fromStdString(GamePath::native(file.path).generic_string());
}

// A file beside a file of the game's table, named as the game writes paths:
// "img\.~img-abc123.bmp" beside "img\img.bmp".
std::string writtenBeside(const GameFile &file, const QString &name)
{
    // With no backslash lastIndexOf gives -1, so left(0) leaves the name alone; for "img\img.bmp"
    // it gives 3, and left(4) keeps "img\".
    const QString path = QString::fromLatin1(file.path);
    return (path.left(path.lastIndexOf(u'\\') + 1) + name).toStdString();
}

// The owner may do everything; group and others may read and enter, but not write. A folder needs
// the execute bits as well as the read bits before the files in it can be opened.
constexpr QFileDevice::Permissions sharedFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser
    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

} // namespace

// Checks nothing, which is why it is private: open and create are the ways in, and both call
// refuseProtected before they return the object.
ClassFolder::ClassFolder(const QDir &folder, const GameInstall &game)
    : dir(folder)
    , game(game)
{
}

ClassFolder ClassFolder::open(const QString &path, const GameInstall &game)
{
    const QFileInfo info(path);
    if (!info.isDir())
        throw ClassFolderError(tr("There is no folder %1.").arg(shown(path)));
    // Made absolute here, so a later change of the working directory cannot move the folder under
    // the object.
    ClassFolder folder(QDir(info.absoluteFilePath()), game);
    // Comes before the look for img and data, so a protected folder is refused as such whether or
    // not it holds them.
    folder.refuseProtected();
    // Only the two folders are required. Files missing from them do not stop the opening, so a
    // damaged class folder can still be opened, checked and mended.
    if (!folder.dir.exists(QStringLiteral("img")) || !folder.dir.exists(QStringLiteral("data"))) {
        throw ClassFolderError(tr("%1 does not hold the game's img and data folders. Open a class folder, "
                                  "or make a new one.")
                                   .arg(shown(folder.dir.path())));
    }
    return folder;
}

ClassFolder ClassFolder::create(const QString &parent, const QString &name, const GameInstall &game)
{
    // Comes before the name is joined to the parent path: a name holding a slash or a backslash
    // would otherwise point somewhere other than directly below parent.
    const QString problem = nameProblem(name);
    if (!problem.isEmpty())
        throw ClassFolderError(problem);
    if (!game.problem().isEmpty())
        throw ClassFolderError(tr("Cannot copy the game's own files: %1").arg(game.problem()));

    const QDir parentDir(QFileInfo(parent).absoluteFilePath());
    // The object already bears the final path, though nothing is there yet; it is returned only
    // after the rename has put the copy in place.
    ClassFolder folder(QDir(parentDir.filePath(name)), game);
    folder.refuseProtected();
    if (QFileInfo::exists(folder.dir.path())) {
        throw ClassFolderError(tr("There is already a folder %1. Open it, or choose another name.")
                                   .arg(shown(folder.dir.path())));
    }
    // Makes the parent too, with any folders missing above it; succeeds at once when it is already
    // there.
    if (!parentDir.mkpath(QStringLiteral(".")))
        throw ClassFolderError(tr("Cannot make the folder %1.").arg(shown(parentDir.path())));

    // Made under a temporary name and renamed when whole.
    QTemporaryDir building(parentDir.filePath(QStringLiteral(".~%1-XXXXXX").arg(name)));
    // The temporary folder lies in the parent itself, so the rename at the end stays within one
    // place and need not copy. Until then, any throw lets the destructor of building delete what
    // was copied.
    if (!building.isValid()) {
        throw ClassFolderError(tr("Cannot write in the folder %1: %2")
                                   .arg(shown(parentDir.path()), building.errorString()));
    }
    const QDir made(building.path());
    for (const GameFile &file : GameFile::all()) {
        const QString relative = relativePath(file);
        const QString target = made.filePath(relative);
        const QString source = game.files().filePath(relative);
        // For "img/img.bmp" this makes "img". It runs for each file, and mkpath also succeeds when
        // the folder exists.
        if (!made.mkpath(QFileInfo(relative).path())) {
            throw ClassFolderError(
                tr("Cannot make the folder %1.").arg(shown(QFileInfo(target).path())));
        }
        // An object rather than the static QFile::copy, because errorString is needed for the
        // message.
        QFile copy(source);
        if (!copy.copy(target)) {
            throw ClassFolderError(tr("Cannot copy %1 to %2: %3")
                                       .arg(shown(source), shown(target), copy.errorString()));
        }
        // A copy of a read-only installed file is read-only too.
        QFile::setPermissions(target, QFileInfo(target).permissions() | QFileDevice::WriteOwner
                                          | QFileDevice::WriteUser | QFileDevice::ReadGroup
                                          | QFileDevice::ReadOther);
    }
    // Every pupil's account reads the folder; a temporary folder is private.
    for (const QString &path : {made.path(), made.filePath(QStringLiteral("img")), made.filePath(QStringLiteral("data"))})
        QFile::setPermissions(path, sharedFolder);
    if (!QDir().rename(made.path(), folder.dir.path())) {
        throw ClassFolderError(tr("Cannot make the folder %1.").arg(shown(folder.dir.path())));
    }
    // The folder now lives under its final name, so the destructor has nothing left to remove and
    // is told not to try.
    building.setAutoRemove(false);
    return folder;
}

// Applies the Windows rules on every system, so a folder named on Linux can be carried to a
// Windows lab. The first rule broken gives the message, and an empty string means the name will
// do.
QString ClassFolder::nameProblem(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return tr("Give the class folder a name, for example Lớp 6A.");
    // Trimming must leave the name as it was, so "6A " is turned down rather than quietly changed
    // to "6A".
    if (trimmed != name || name.endsWith(u'.'))
        return tr("A folder name cannot start or end with a space, nor end with a full stop.");
    if (name == u"." || name == u"..")
        return tr("A folder name cannot be . or ..");
    // Counted in UTF-16 units, as QString does: exactly 100 still passes.
    if (name.size() > 100)
        return tr("The name is too long: 100 characters at most.");
    for (const QChar character : name) {
        if (character.category() == QChar::Other_Control)
            return tr("A folder name cannot hold control characters.");
        if (QStringLiteral("\\/:*?\"<>|").contains(character))
            return tr("A folder name cannot hold any of these characters: \\ / : * ? \" < > |");
    }
    // Names that Windows keeps for devices, with or without an extension.
    const QString device = name.section(u'.', 0, 0).trimmed().toUpper();
    // Compared with the part before the first full stop, trimmed and in capitals: "con.lop6"
    // becomes "CON" and is refused, while "console" stays "CONSOLE" and passes.
    static const QStringList devices = {QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),
                                        QStringLiteral("NUL"),  QStringLiteral("COM1"), QStringLiteral("COM2"),
                                        QStringLiteral("COM3"), QStringLiteral("COM4"), QStringLiteral("COM5"),
                                        QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
                                        QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
                                        QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("LPT5"),
                                        QStringLiteral("LPT6"), QStringLiteral("LPT7"), QStringLiteral("LPT8"),
                                        QStringLiteral("LPT9")};
    if (devices.contains(device))
        return tr("Windows keeps the name %1 for itself: choose another.").arg(name);
    return QString();
}

// Asks about the folders, not the files in them: a replacement is first written as a temporary
// file beside the old one, so the right to make files there is what counts.
bool ClassFolder::isWritable() const
{
    return QFileInfo(dir.filePath(QStringLiteral("img"))).isWritable()
        && QFileInfo(dir.filePath(QStringLiteral("data"))).isWritable();
}

QList<AssetChecker::Row> ClassFolder::check() const
{
    return AssetChecker::check(dir);
}

// Goes through the game's table rather than over whole folders, so only names built from a game
// file's own name can match. A file that cannot be removed is left out of the result and raises no
// error.
QStringList ClassFolder::removeLeftovers() const
{
    // A write takes a second or two; a leftover stays until the next time
    // the folder is opened or checked.
    constexpr qint64 settled = 10 * 60;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QStringList removed;
    for (const GameFile &file : GameFile::all()) {
        const QFileInfo info(pathOf(file));
        // For "img.bmp" the base is "img" and the suffix ".bmp", so ".~img-Ab12Cd.bmp" matches and
        // ".~img-Ab12.bmp", with four characters, does not. Both parts are escaped, since a full
        // stop would otherwise match any character.
        const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
        // The name SafeFile gives its temporary files, and no other.
        const QRegularExpression temporary(QRegularExpression::anchoredPattern(
            QStringLiteral("\\.~%1-[A-Za-z0-9]{6}%2")
                .arg(QRegularExpression::escape(info.completeBaseName()), QRegularExpression::escape(suffix))));
        const QDir beside = info.dir();
        // Hidden is needed because on Linux a name that starts with a full stop is a hidden file,
        // which the listing would otherwise pass over.
        for (const QFileInfo &found : beside.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
            // A file 599 seconds old stays and one of 600 goes. A time in the future gives a
            // negative age, so that file stays too.
            if (temporary.match(found.fileName()).hasMatch() && found.lastModified().secsTo(now) >= settled
                && QFile::remove(found.filePath())) {
                removed << QString::fromStdString(writtenBeside(file, found.fileName()));
            }
        }
    }
    return removed;
}

QString ClassFolder::leftoverRemoved(const QString &path)
{
    return tr("Removed %1, left by a write that was cut short.").arg(path);
}

// Warnings do not make a folder unready; they only change the sentence. When it is not ready, the
// files named are those with status Missing or Error, and files with mere warnings are not listed.
QString ClassFolder::readiness(const QList<AssetChecker::Row> &rows)
{
    const AssetChecker::Counts counts = AssetChecker::count(rows);
    if (counts.ready() && counts.warnings == 0)
        return tr("Ready for pupils.");
    if (counts.ready())
        return tr("Ready for pupils; read the warnings of %n file(s).", nullptr, counts.warnings);
    QStringList files;
    for (const AssetChecker::Row &row : rows) {
        if (row.status == AssetChecker::Status::Missing || row.status == AssetChecker::Status::Error)
            files << QStringLiteral("%1 (%2)").arg(row.file, AssetChecker::statusName(row.status));
    }
    return tr("Not ready for pupils: fix %1.").arg(files.join(QStringLiteral(", ")));
}

QString ClassFolder::defaultParent()
{
#ifdef Q_OS_WIN
    PWSTR path = nullptr;
    QString documents;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_PublicDocuments, KF_FLAG_DEFAULT, nullptr, &path)))
        documents = QString::fromWCharArray(path);
    // The Windows call wants its buffer freed whether it succeeded or not, and freeing a null
    // pointer does nothing.
    CoTaskMemFree(path);
    if (!documents.isEmpty())
        return QDir(documents).filePath(QStringLiteral("Học lập trình"));
#endif
    // Reached on Windows only when the public documents folder cannot be found; elsewhere it is
    // the usual answer.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Turns only a GameError into the null picture; any other exception goes on to the caller.
QImage ClassFolder::picture(const GameFile &file) const
{
    try {
        return PictureFile::load(file.path, dir.filesystemAbsolutePath());
    } catch (const GameError &) {
        return QImage();
    }
}

void ClassFolder::setPicture(const GameFile &file, const QImage &picture) const
{
    refuseProtected();
    // Nothing is scaled here: the caller must bring the picture to the exact size in the table.
    // The profile is refused as well, so below this point every kind but Png is written as BMP.
    if (file.kind == GameFile::Kind::Profile || picture.size() != file.size)
        throw ClassFolderError(tr("The picture does not have the size of %1.").arg(QString::fromLatin1(file.path)));

    // Dropping transparency first gives the comparison below a fixed form: both sides are
    // Format_RGB32, so a difference means different pixels and not another storage format.
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes an opaque picture as a 24-bit bitmap.
    if (!opaque.save(&buffer, file.kind == GameFile::Kind::Png ? "PNG" : "BMP"))
        throw ClassFolderError(tr("Cannot make the picture %1.").arg(QString::fromLatin1(file.path)));

    // The callback sees the new file while it still has its temporary name. A throw from it gives
    // up the replacement, and the old picture stays.
    SafeFile::replace(pathOf(file), bytes, [&](const QString &temporary) {
        QImage read;
        try {
            // PictureFile takes paths as the table writes them, so only the temporary file's name
            // is used and the table's folder is put before it. This relies on the temporary file
            // lying beside its target.
            read = PictureFile::load(writtenBeside(file, QFileInfo(temporary).fileName()),
                                     dir.filesystemAbsolutePath());
        } catch (const GameError &error) {
            throw ClassFolderError(tr("The game cannot read the picture written: %1")
                                       .arg(QString::fromUtf8(error.what())));
        }
        if (read.convertToFormat(QImage::Format_RGB32) != opaque)
            throw ClassFolderError(tr("The picture written reads back differently; nothing was changed."));
    });
}

void ClassFolder::restorePicture(const GameFile &file) const
{
    refuseProtected();
    if (!game.problem().isEmpty())
        throw ClassFolderError(tr("Cannot copy the game's own files: %1").arg(game.problem()));
    const QString source = game.files().filePath(relativePath(file));
    QFile original(source);
    if (!original.open(QIODevice::ReadOnly))
        throw ClassFolderError(tr("Cannot read %1: %2").arg(shown(source), original.errorString()));
    const QByteArray bytes = original.readAll();
    // Compares bytes instead of decoding the picture: the aim is an exact copy of the installed
    // file, whatever its format.
    SafeFile::replace(pathOf(file), bytes, [&](const QString &temporary) {
        QFile written(temporary);
        if (!written.open(QIODevice::ReadOnly) || written.readAll() != bytes)
            throw ClassFolderError(tr("The copy of %1 reads back differently; nothing was changed.").arg(shown(source)));
    });
}

// Reads the file twice: first as the game does, for the hero, then as raw bytes, to tell whether
// this tool wrote it. When the first reading fails, error is set and foreign stays false.
ClassFolder::Hero ClassFolder::hero() const
{
    const GameFile &profile = profileFile();
    Hero result;
    try {
        result.hero = ProfileReader::read(profile.path, nullptr, dir.filesystemAbsolutePath());
    } catch (const GameError &error) {
        result.error = QString::fromUtf8(error.what());
        return result;
    }
    // A file the tool wrote is a few bytes; anything longer is not one.
    QFile file(pathOf(profile));
    constexpr qint64 longest = 64 * 1024;
    // One byte past the limit is enough to keep a longer file from passing for one of exactly
    // 65536 bytes, without loading a huge file. A file that cannot be opened counts as empty
    // bytes.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(longest + 1) : QByteArray();
    result.foreign = !HeroFile::isToolWritten(bytes, result.hero);
    return result;
}

void ClassFolder::setHero(const QString &name, bool boy, int level) const
{
    refuseProtected();
    const QString problem = HeroFile::nameProblem(name);
    if (!problem.isEmpty())
        throw ClassFolderError(problem);
    // Both ends are allowed: 0 and maxLevel pass.
    if (level < 0 || level > HeroFile::maxLevel)
        throw ClassFolderError(tr("The level must be a number from 0 to %1.").arg(HeroFile::maxLevel));
    const nhanvat hero = HeroFile::hero(name, boy, level);
    const GameFile &profile = profileFile();
    SafeFile::replace(pathOf(profile), HeroFile::bytes(hero), [&](const QString &temporary) {
        nhanvat read;
        try {
            read = ProfileReader::read(writtenBeside(profile, QFileInfo(temporary).fileName()), nullptr,
                                       dir.filesystemAbsolutePath());
        } catch (const GameError &error) {
            throw ClassFolderError(tr("The game cannot read the hero written: %1").arg(QString::fromUtf8(error.what())));
        }
        // The reader may accept a file and still understand it differently, so each of the three
        // values given is compared, not just the success of the reading.
        if (read.ten != hero.ten || read.gioitinh != hero.gioitinh || read.lv != hero.lv)
            throw ClassFolderError(tr("The hero written reads back differently; nothing was changed."));
    });
}

// Slashes become backslashes in a copy, so "img/img.bmp" is compared as "img\img.bmp". Capitals
// count: "IMG.BMP" does not match "img.bmp". The error lists every file name in the table, to show
// the teacher what may be typed.
const GameFile &ClassFolder::gameFile(const QString &name)
{
    const QString written = QString(name).replace(u'/', u'\\');
    for (const GameFile &file : GameFile::all()) {
        const QString path = QString::fromLatin1(file.path);
        if (written == path || written == QString::fromLatin1(file.fileName()))
            return file;
    }
    QStringList names;
    for (const GameFile &file : GameFile::all())
        names << QString::fromLatin1(file.fileName());
    throw ClassFolderError(tr("The game reads no file %1. Its files are: %2").arg(name, names.join(QStringLiteral(", "))));
}

const GameFile &ClassFolder::profileFile()
{
    for (const GameFile &file : GameFile::all()) {
        if (file.kind == GameFile::Kind::Profile)
            return file;
    }
    // The table must hold a Profile entry. Taking it out would make this line undefined behaviour,
    // not an error message.
    Q_UNREACHABLE();
}

QString ClassFolder::pathOf(const GameFile &file) const
{
    return dir.filePath(relativePath(file));
}

// Called by both factories and again before each change of a picture or the hero, so the rule does
// not rest only on how the object was made.
void ClassFolder::refuseProtected() const
{
    if (game.protects(dir.path())) {
        throw ClassFolderError(tr("%1 belongs to the installed game, which this tool never changes: pupils "
                                  "and other classes play with it, and an update replaces it. Make a class "
                                  "folder instead, a copy of the game's files that is yours to change.")
                                   .arg(shown(dir.path())));
    }
}
