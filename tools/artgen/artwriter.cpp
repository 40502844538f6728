// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwriter.h"
#include "straightalpha.h"

#include <QBuffer>
#include <QDataStream>
#include <QFileInfo>
#include <QSaveFile>

// Writes generated pictures and text files below one root folder. Each save function builds the
// complete content in memory, then writeFile gets a path from prepare, writes it and notes the
// relative name in files. Failures go through fail, which stores the message in error. A later
// success does not clear it, so rely on the returned value.
ArtWriter::ArtWriter(const QString &folder)
    : root(folder)
{
}

// An empty result means failure, with error already set.
QString ArtWriter::prepare(const QString &relativePath)
{
    const QString path = root.filePath(relativePath);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        fail(QStringLiteral("cannot create the folder for %1").arg(path));
        return {};
    }
    return path;
}

bool ArtWriter::fail(const QString &message)
{
    error = message;
    return false;
}

bool ArtWriter::writeFile(const QString &relativePath, const QByteArray &bytes)
{
    const QString path = prepare(relativePath);
    if (path.isEmpty())
        return false;
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier file
    // intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    // Reached only after a successful commit.
    files << relativePath;
    return true;
}

bool ArtWriter::saveBmp(const QString &relativePath, const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB888 has no alpha channel, so transparency is not kept.
    if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        return fail(QStringLiteral("cannot encode %1 as BMP").arg(relativePath));
    return writeFile(relativePath, bytes);
}

bool ArtWriter::savePng(const QString &relativePath, const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG stores straight alpha.
    if (!StraightAlpha::toRgba8888(image).save(&buffer, "PNG"))
        return fail(QStringLiteral("cannot encode %1 as PNG").arg(relativePath));
    return writeFile(relativePath, bytes);
}

bool ArtWriter::saveIco(const QString &relativePath, const QList<QImage> &images)
{
    QList<QByteArray> payloads;
    for (const QImage &image : images) {
        if (image.width() != image.height() || image.width() > 256)
            return fail(QStringLiteral("icon images must be square, at most 256 pixels"));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!StraightAlpha::toRgba8888(image).save(&buffer, "PNG"))
            return fail(QStringLiteral("cannot encode a %1 pixel icon").arg(image.width()));
        payloads << png;
    }

    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const int count = int(payloads.size());
    out << quint16(0) << quint16(1) << quint16(count);
    // The first image follows the 6-byte header and one 16-byte entry per image: three images give
    // 54.
    quint32 offset = 6 + 16 * count;
    for (int i = 0; i < count; ++i) {
        const int side = images.at(i).width();
        // A width or height byte of 0 means 256.
        out << quint8(side % 256) << quint8(side % 256) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(payloads.at(i).size()) << offset;
        offset += quint32(payloads.at(i).size());
    }
    // Must keep the order of the entries, whose offsets were added up that way. Raw writing avoids
    // the length prefix QDataStream puts before a QByteArray.
    for (const QByteArray &png : payloads)
        out.writeRawData(png.constData(), int(png.size()));
    return writeFile(relativePath, ico);
}

bool ArtWriter::saveText(const QString &relativePath, const QByteArray &text)
{
    return writeFile(relativePath, text);
}
