// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ARTWRITER_H
#define ARTWRITER_H

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Writes the pictures under a folder (the game's source folder, or another to compare with it)
// in the exact formats the game reads, making the subfolders it needs.
class ArtWriter
{
public:
    explicit ArtWriter(const QString &folder);

    bool saveBmp(const QString &relativePath, const QImage &image);
    // Opaque pictures still go out as 8-bit RGBA (PNG colour type 6), alpha 255 everywhere.
    bool savePng(const QString &relativePath, const QImage &image);
    // One PNG-compressed entry per image; PNG payloads are valid ICO entries at every size.
    bool saveIco(const QString &relativePath, const QList<QImage> &images);
    bool saveText(const QString &relativePath, const QByteArray &text);

    QStringList written() const { return files; }
    QString lastError() const { return error; }

private:
    QString prepare(const QString &relativePath);
    bool writeFile(const QString &relativePath, const QByteArray &bytes);
    bool fail(const QString &message);

    QDir root;
    QStringList files;
    QString error;
};

#endif
