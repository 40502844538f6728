#ifndef ASSETCHECKER_H
#define ASSETCHECKER_H

#include "gamefiles.h"

#include <QList>
#include <QString>

// Checks the game's files in the working directory the way the game reads
// them: the same path mapping, picture decoding and profile reading.
class AssetChecker
{
public:
    enum class Status { Ok, Warning, Missing, Error };

    struct Row
    {
        QString file; // the native path, relative to the folder
        Status status;
        QString size;
        QString note;
    };

    static QList<Row> check();
    static QString statusName(Status status);

private:
    // For a file that is there; file is its native path.
    static Row checkPicture(const GameFile &asset, const QString &file);
    static Row checkProfile(const GameFile &asset, const QString &file);
    static QString missingNote(const QString &file);
};

#endif // ASSETCHECKER_H
