// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ASSETCHECKER_H
#define ASSETCHECKER_H

#include "gamefiles.h"
#include "nhanvat.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// Checks the game's files in a folder the way the game reads them from its
// working directory: the same path mapping, picture decoding and profile
// reading. Files are named the way the game writes them and shows them in
// its error dialog, "img\nen1.bmp", so that a teacher finds the same name in
// both.
class AssetChecker
{
    Q_DECLARE_TR_FUNCTIONS(AssetChecker)

public:
    enum class Status { Ok, Warning, Missing, Error };

    struct Row
    {
        QString file;
        Status status;
        QString size;
        QString note;
    };

    struct Counts
    {
        int ok = 0;
        int warnings = 0;
        int missing = 0;
        int errors = 0;
        // The game can play with the folder: nothing missing, no errors.
        bool ready() const { return missing + errors == 0; }
    };

    // One row for each file of GameFile::all(), in its order.
    static QList<Row> check(const QDir &folder);
    static Row checkFile(const QDir &folder, const GameFile &file);
    static Counts count(const QList<Row> &rows);
    static QString statusName(Status status);
    // "boy" or "girl", as the checker writes a hero.
    static QString genderName(bool boy);
    // The size the game shows a picture at, as the checker writes sizes.
    static QString sizeText(QSize size);
    // A hint when folder looks like the img or the data folder itself
    // rather than the folder that holds them; else empty.
    static QString misplacedFolderHint(const QDir &folder, const QString &program);

private:
    static Row checkPicture(const QDir &folder, const GameFile &asset);
    static Row checkProfile(const QDir &folder, const GameFile &asset);
    static QString missingNote(const QDir &folder, const GameFile &asset);
    static QString unopenableReason(const QDir &folder, const GameFile &asset);
    static QString contentReason(const QDir &folder, const GameFile &asset);
    static QStringList heroWarnings(const nhanvat &hero, std::uint32_t writtenLevel);
};

#endif // ASSETCHECKER_H
