#include "assetchecker.h"

#include "gameerror.h"
#include "gamepath.h"
#include "picturefile.h"
#include "profilereader.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QByteArray formatName(GameFile::Kind kind)
{
    return kind == GameFile::Kind::Png ? "png" : "bmp";
}

} // namespace

QList<AssetChecker::Row> AssetChecker::check()
{
    QList<Row> rows;
    for (const GameFile &asset : GameFile::all()) {
        const QString file = QString::fromStdString(GamePath::native(asset.path).generic_string());
        if (!QFileInfo::exists(file))
            rows << Row{file, Status::Missing, QStringLiteral("-"), missingNote(file)};
        else if (asset.kind == GameFile::Kind::Profile)
            rows << checkProfile(asset, file);
        else
            rows << checkPicture(asset, file);
    }
    return rows;
}

QString AssetChecker::statusName(Status status)
{
    switch (status) {
    case Status::Ok:
        return QStringLiteral("ok");
    case Status::Warning:
        return QStringLiteral("warning");
    case Status::Missing:
        return QStringLiteral("missing");
    case Status::Error:
        break;
    }
    return QStringLiteral("error");
}

AssetChecker::Row AssetChecker::checkPicture(const GameFile &asset, const QString &file)
{
    QImage picture;
    try {
        picture = PictureFile::load(asset.path);
    } catch (const GameError &error) {
        QString note = QString::fromUtf8(error.what());
        const QByteArray content = QImageReader::imageFormat(file);
        if (!content.isEmpty() && content != formatName(asset.kind)) {
            note += QStringLiteral(" (the file holds a %1 picture; the game reads it as %2)")
                        .arg(QString::fromLatin1(content.toUpper()),
                             QString::fromLatin1(formatName(asset.kind).toUpper()));
        }
        return {file, Status::Error, QStringLiteral("-"), note};
    }

    if (picture.size() != asset.size) {
        return {file, Status::Warning, sizeText(picture.size()),
                QStringLiteral("the screen is designed for %1").arg(sizeText(asset.size))};
    }
    return {file, Status::Ok, sizeText(picture.size()), QString()};
}

AssetChecker::Row AssetChecker::checkProfile(const GameFile &asset, const QString &file)
{
    nhanvat hero;
    try {
        hero = ProfileReader::read(asset.path);
    } catch (const GameError &error) {
        QString note = QString::fromUtf8(error.what());
        if (note == u"Invalid input")
            note += QStringLiteral(" (the third line, the level, must be a number from 0 to 4294967295)");
        return {file, Status::Error, QStringLiteral("-"), note};
    }

    const QString size = QStringLiteral("%1 bytes").arg(QFileInfo(file).size());
    if (hero.ten.empty()) {
        return {file, Status::Warning, size,
                QStringLiteral("no hero name on the first line: the hero choice shows no hero")};
    }
    return {file, Status::Ok, size,
            QStringLiteral("hero \"%1\", %2, level %3")
                .arg(QString::fromStdString(hero.ten),
                     hero.gioitinh == "trai" ? QStringLiteral("boy") : QStringLiteral("girl"))
                .arg(hero.lv)};
}

// File names are taken exactly as written: a teacher who copied "IMG.BMP"
// from Windows learns why it is not found.
QString AssetChecker::missingNote(const QString &file)
{
    const QFileInfo info(file);
    const QDir folder = info.dir();
    if (!folder.exists())
        return QStringLiteral("not found: there is no folder %1").arg(folder.path());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return QStringLiteral("not found; there is %1, but names must be written exactly, in lower case").arg(name);
    }
    return QStringLiteral("not found");
}
