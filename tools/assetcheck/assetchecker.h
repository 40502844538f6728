// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ASSETCHECKER_H
#define ASSETCHECKER_H

#include "gamefiles.h"
#include "nhanvat.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// Checks the game's files in the working directory the way the game reads
// them: the same path mapping, picture decoding and profile reading. Files
// are named the way the game writes them and shows them in its error
// dialog, "img\nen1.bmp", so that a teacher finds the same name in both.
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

    static QList<Row> check();
    static QString statusName(Status status);
    // A hint when the working directory looks like the img or the data
    // folder itself rather than the folder that holds them; else empty.
    static QString misplacedFolderHint(const QString &program);

private:
    static Row checkPicture(const GameFile &asset, const QString &file, const QString &native);
    static Row checkProfile(const GameFile &asset, const QString &file, const QString &native);
    static QString missingNote(const QString &native);
    static QString unopenableReason(const QString &native);
    static QString contentReason(const GameFile &asset, const QString &native);
    static QStringList heroWarnings(const nhanvat &hero, std::uint32_t writtenLevel);
};

#endif // ASSETCHECKER_H
