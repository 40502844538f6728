// SPDX-License-Identifier: GPL-3.0-or-later
#include "assetchecker.h"

#include "gameerror.h"
#include "gamepath.h"
#include "picturefile.h"
#include "profilereader.h"
#include "tlabel.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStringDecoder>

namespace {

// The names are in lower case because contentReason() compares them with what QImageReader
// reports. Every kind but Png gives "bmp", so this is for pictures only; checkFile() sends
// profiles another way.
QByteArray formatName(GameFile::Kind kind)
{
    return kind == GameFile::Kind::Png ? "png" : "bmp";
}

bool isUtf8(const std::string &bytes)
{
    // Stateless: a sequence cut short at the end of the line is an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works only when its result is turned into a QString, so this assignment must
    // come before hasError() is asked.
    const QString text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !decoder.hasError();
}

// Where the game finds the file, below folder, with "/" between the parts.
QString relativePath(const GameFile &asset)
{
    return QString::fromStdString(GamePath::native(asset.path).generic_string());
}

// The path for Qt's own questions about the file. The loaders get asset.path and the folder
// separately instead.
QString nativePath(const QDir &folder, const GameFile &asset)
{
    return folder.filePath(relativePath(asset));
}

// The folder of the file as a teacher sees it in the folder: "img".
QString shownFolder(const GameFile &asset)
{
    return QDir::toNativeSeparators(QFileInfo(relativePath(asset)).path());
}

} // namespace

QList<AssetChecker::Row> AssetChecker::check(const QDir &folder)
{
    QList<Row> rows;
    for (const GameFile &asset : GameFile::all())
        rows << checkFile(folder, asset);
    return rows;
}

AssetChecker::Row AssetChecker::checkFile(const QDir &folder, const GameFile &asset)
{
    const QString native = nativePath(folder, asset);
    // A file in a folder that may not be opened cannot be seen either;
    // the game's own error then says more than "not found".
    const QFileInfo parent(QFileInfo(native).path());
    // Missing is reported only when the folder is absent or can be entered. With a closed folder
    // the check goes on, so that the loader fails and unopenableReason() can name the folder.
    if (!QFileInfo::exists(native) && !(parent.isDir() && !parent.isExecutable())) {
        return {QString::fromLatin1(asset.path), Status::Missing, QStringLiteral("-"), missingNote(folder, asset)};
    }
    if (asset.kind == GameFile::Kind::Profile)
        return checkProfile(folder, asset);
    return checkPicture(folder, asset);
}

AssetChecker::Counts AssetChecker::count(const QList<Row> &rows)
{
    Counts counts;
    for (const Row &row : rows) {
        // There is no default case: a new Status needs a counter here, or its rows appear in the
        // table but in none of the counts.
        switch (row.status) {
        case Status::Ok:
            ++counts.ok;
            break;
        case Status::Warning:
            ++counts.warnings;
            break;
        case Status::Missing:
            ++counts.missing;
            break;
        case Status::Error:
            ++counts.errors;
            break;
        }
    }
    return counts;
}

QString AssetChecker::statusName(Status status)
{
    switch (status) {
    case Status::Ok:
        return tr("ok");
    case Status::Warning:
        return tr("warning");
    case Status::Missing:
        return tr("missing");
    case Status::Error:
        // Error leaves the switch for the return at the end, so the function has a result for any
        // value.
        break;
    }
    return tr("error");
}

QString AssetChecker::genderName(bool boy)
{
    return boy ? tr("boy") : tr("girl");
}

QString AssetChecker::sizeText(QSize size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

// Tries img, then data, and returns the hint for the first name that fits. A name whose subfolder
// exists is passed over, since the folder then already holds what the game needs under that name.
QString AssetChecker::misplacedFolderHint(const QDir &folder, const QString &program)
{
    for (const QString &name : {QStringLiteral("img"), QStringLiteral("data")}) {
        if (folder.exists(name))
            continue;
        // One sign is enough: the folder bears the name itself, in any case, or one of the game's
        // files for that subfolder lies directly in it.
        bool looksLikeIt = folder.dirName().compare(name, Qt::CaseInsensitive) == 0;
        for (const GameFile &asset : GameFile::all()) {
            // The game's paths are written with a backslash on every platform, so the prefix is
            // compared in that form and not with the native separator.
            if (QString::fromLatin1(asset.path).startsWith(name + u'\\')
                && folder.exists(QString::fromLatin1(asset.fileName()))) {
                looksLikeIt = true;
            }
        }
        if (looksLikeIt) {
            // cleanPath() resolves the "..", so for /games/img the hint names /games.
            return tr("Hint: this looks like the %1 folder itself. Run %2 on the folder that holds img and data: %3")
                .arg(name, program,
                     QDir::toNativeSeparators(QDir::cleanPath(folder.absoluteFilePath(QStringLiteral("..")))));
        }
    }
    return QString();
}

AssetChecker::Row AssetChecker::checkPicture(const QDir &folder, const GameFile &asset)
{
    const QString file = QString::fromLatin1(asset.path);
    QImage picture;
    try {
        picture = PictureFile::load(asset.path, folder.filesystemAbsolutePath());
    } catch (const GameError &error) {
        QString note = QString::fromUtf8(error.what());
        // Access is looked at before content: a file that cannot be opened cannot be examined, and
        // contentReason() would then only guess at a cause.
        QString reason = unopenableReason(folder, asset);
        if (reason.isEmpty())
            reason = contentReason(folder, asset);
        if (!reason.isEmpty())
            note += QStringLiteral(" (%1)").arg(reason);
        note += QStringLiteral("; ") + tr("the game shows this picture at %1").arg(sizeText(asset.size));
        return {file, Status::Error, QStringLiteral("-"), note};
    }

    // The picture has loaded by now, so a different size is a warning and not an error, and the
    // folder still counts as ready.
    if (picture.size() != asset.size) {
        return {file, Status::Warning, sizeText(picture.size()),
                tr("the game shows this picture at %1").arg(sizeText(asset.size))};
    }
    return {file, Status::Ok, sizeText(picture.size()), QString()};
}

AssetChecker::Row AssetChecker::checkProfile(const QDir &folder, const GameFile &asset)
{
    const QString file = QString::fromLatin1(asset.path);
    nhanvat hero;
    std::uint32_t writtenLevel = 0;
    try {
        // The level as written is fetched beside the hero, because heroWarnings() must see a
        // number above 65535 that hero.lv no longer shows.
        hero = ProfileReader::read(asset.path, &writtenLevel, folder.filesystemAbsolutePath());
    } catch (const GameError &error) {
        QString note = QString::fromUtf8(error.what());
        QString reason = unopenableReason(folder, asset);
        // This depends on the exact text of the exception. If the reader's message changes, the
        // row still shows the error but loses the explanation about the level.
        if (reason.isEmpty() && note == u"Invalid input")
            reason = tr("the third line, the level, must be a number from 0 to 65535");
        if (!reason.isEmpty())
            note += QStringLiteral(" (%1)").arg(reason);
        return {file, Status::Error, QStringLiteral("-"), note};
    }

    const qint64 bytes = QFileInfo(nativePath(folder, asset)).size();
    const QString size = bytes == 1 ? tr("1 byte") : tr("%1 bytes").arg(bytes);
    const QString name = QString::fromStdString(hero.ten);
    const QString summary = tr("hero \"%1\", %2, level %3")
                                .arg(name, genderName(hero.isBoy()))
                                .arg(hero.lv);
    QStringList warnings = heroWarnings(hero, writtenLevel);
    // The game draws the name's bytes as UTF-8; Notepad on older Windows
    // saves in the code page of Windows' language, whose letters with
    // diacritics then show garbled.
    const std::string lines[] = {hero.ten, hero.gioitinh};
    for (int line = 0; line < 2; ++line) {
        if (!isUtf8(lines[line])) {
            warnings << tr("line %1 is not UTF-8 text, so the game shows its letters with diacritics garbled "
                           "(in Notepad, choose Save As and the Encoding UTF-8)")
                            .arg(line + 1);
        }
    }
    if (warnings.isEmpty())
        return {file, Status::Ok, size, summary};
    // The summary stays first, so a teacher sees which hero was read before what is odd about it.
    return {file, Status::Warning, size, (QStringList{summary} + warnings).join(QStringLiteral("; "))};
}

// Collects every remark that applies, in the order of the file's lines: name, gender, level. An
// empty list means nothing to report here; checkProfile() adds its own remarks on the encoding
// afterwards.
QStringList AssetChecker::heroWarnings(const nhanvat &hero, std::uint32_t writtenLevel)
{
    const QString name = QString::fromStdString(hero.ten);
    QStringList warnings;
    if (name.isEmpty())
        warnings << tr("no hero name on the first line: the hero choice shows no hero");
    if (name.contains(u'&')) {
        warnings << tr("the name shows as \"%1\" (a single & is not shown but underlines the next letter, "
                       "&& shows one &)")
                        .arg(TLabel::withoutMnemonics(name));
    }
    // For a hero who is not a boy, "gai" passes silently. Any other text gets the warning, since
    // the writer may have meant a boy.
    if (!hero.isBoy() && hero.gioitinh != "gai") {
        warnings << tr("the gender line is \"%1\", not exactly \"trai\", so the hero is a girl "
                       "(for a boy, write trai in lower case with no spaces)")
                        .arg(QString::fromStdString(hero.gioitinh));
    }
    // A level of 70000, for example, is reported as 70000 % 65536 = 4464, while 65535 still fits
    // and gives no warning.
    if (writtenLevel > 65535) {
        warnings << tr("the level in the file is %1, above 65535: the game keeps only the remainder "
                       "after dividing by 65536 and shows level %2")
                        .arg(writtenLevel)
                        .arg(writtenLevel % 65536);
    }
    return warnings;
}

// File names are taken exactly as written: a teacher who copied "IMG.BMP"
// from Windows learns why it is not found.
QString AssetChecker::missingNote(const QDir &folder, const GameFile &asset)
{
    const QFileInfo info(nativePath(folder, asset));
    QString note = tr("not found");
    const QDir parent = info.dir();
    if (!parent.exists()) {
        note = tr("not found: there is no folder %1").arg(shownFolder(asset));
    } else {
        // The exact name was not found, so a match here differs in case. Folders are listed too,
        // because one can bear the name of the file. If several entries match, the last one listed
        // is named.
        for (const QString &name : parent.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
                note = tr("not found; there is %1, but names must be written exactly, in lower case").arg(name);
        }
    }
    // A profile has no picture size to tell.
    if (asset.kind != GameFile::Kind::Profile)
        note += QStringLiteral("; ") + tr("the game shows this picture at %1").arg(sizeText(asset.size));
    return note;
}

// Goes from the outside in: the folder, the sort of entry, then the permission to read. An empty
// result means that none of these explains the failure, and the callers then look for a reason in
// the content.
QString AssetChecker::unopenableReason(const QDir &folder, const GameFile &asset)
{
    const QFileInfo info(nativePath(folder, asset));
    const QFileInfo parent(info.path());
    // This must come first. On Unix, a file in a folder without the execute permission cannot be
    // queried, so the tests below would give a misleading answer.
    if (!parent.isExecutable())
        return tr("you have no permission to open the folder %1").arg(shownFolder(asset));
    // A folder is not an ordinary file either, so it is tested before the more general case to get
    // the clearer message.
    if (info.isDir())
        return tr("there is a folder of this name, not a file");
    if (!info.isFile())
        return tr("it is not an ordinary file");
    if (!info.isReadable())
        return tr("you have no permission to read it");
    return QString();
}

// Explains why a picture that could be opened was not decoded, by comparing what the bytes hold
// with the format the game expects. Empty when nothing more can be said than the loader's own
// message.
QString AssetChecker::contentReason(const QDir &folder, const GameFile &asset)
{
    const QString native = nativePath(folder, asset);
    // An empty file has no content to recognise, so it is settled before any detection.
    if (QFileInfo(native).size() == 0)
        return tr("the file is empty");
    const QString expected = QString::fromLatin1(formatName(asset.kind).toUpper());
    const QByteArray content = QImageReader::imageFormat(native);
    if (!content.isEmpty()) {
        // The format is the expected one, so the failure has another cause, and naming the format
        // would not help.
        if (content == formatName(asset.kind))
            return QString();
        return tr("the file holds a %1 picture; the game reads it as %2")
            .arg(QString::fromLatin1(content.toUpper()), expected);
    }
    // Qt's image reader knows only the formats it has plugins for. The MIME database recognises
    // many more, and MatchContent makes it ignore the file's extension, which may be the very
    // thing that is wrong.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(native, QMimeDatabase::MatchContent);
    // The default type means that the content was not recognised. The expected type means that the
    // file starts like the right format but did not load. Neither gives the teacher a useful
    // reason.
    if (type.isDefault() || type.name() == QStringLiteral("image/") + QString::fromLatin1(formatName(asset.kind)))
        return QString();
    if (type.name().startsWith(u"image/")) {
        return tr("the file holds a %1 picture; the game reads it as %2")
            .arg(type.preferredSuffix().toUpper(), expected);
    }
    return tr("the file is not a picture; it holds: %1").arg(type.comment());
}
