// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameinstall.h"

#include <QFileInfo>

namespace {

#ifdef Q_OS_WIN
// Works out where the game's program and its own files lie, and which folders must stay untouched.
// find() fills one object in a fixed order: the paths, then the protected folders derived from
// them, then the reason the game cannot be used, so even an unusable game keeps its folders
// protected. protects() later resolves the links of a path it is asked about before comparing it
// with those folders.
const QString gameProgram = QStringLiteral("hoclaptrinh.exe");
constexpr Qt::CaseSensitivity fileNameCase = Qt::CaseInsensitive;
#else
const QString gameProgram = QStringLiteral("hoclaptrinh");
constexpr Qt::CaseSensitivity fileNameCase = Qt::CaseSensitive;
#endif

// The path with every link resolved; a path that does not exist yet is
// resolved as far as it exists, so that a folder about to be made inside a
// protected one is recognised.
QString resolved(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    // canonicalFilePath() gives nothing for a missing path, so the loop climbs to the nearest
    // existing parent. With only /usr present, /usr/new/class ends as existing "/usr" and rest
    // "/new/class".
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        // A root is its own parent; without this stop a missing drive would loop forever.
        if (info.path() == existing)
            break;
        rest = u'/' + info.fileName() + rest;
        existing = info.path();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return (canonical.isEmpty() ? existing : canonical) + rest;
}

bool isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // The slash keeps /usr2 from counting as inside /usr. A root already ends in one.
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    return path.compare(folder, fileNameCase) == 0 || path.startsWith(base, fileNameCase);
}

} // namespace

GameInstall GameInstall::find(const QString &folder)
{
    GameInstall game;
    const QDir here(QCoreApplication::applicationDirPath());
    if (!folder.isEmpty()) {
        game.given = QFileInfo(folder).absoluteFilePath();
        game.filesFolder = QDir(game.given);
        game.programPath = game.filesFolder.absoluteFilePath(gameProgram);
    } else {
#ifdef Q_OS_WIN
        game.filesFolder = here;
#else
        game.filesFolder = QDir(QDir::cleanPath(here.absoluteFilePath(QStringLiteral(GAME_DATA_FROM_BINDIR))));
#endif
        game.programPath = here.absoluteFilePath(gameProgram);
    }

    game.protectedFolders << resolved(game.filesFolder.path()) << resolved(QFileInfo(game.programPath).path());
#ifdef Q_OS_WIN
    for (const char *variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432", "SystemRoot"}) {
        const QString path = qEnvironmentVariable(variable);
        if (!path.isEmpty())
            game.protectedFolders << resolved(path);
    }
#else
    game.protectedFolders << QStringLiteral("/usr");
#endif

    // The program is tested first, so one reason is reported even when img and data are missing
    // too.
    if (!QFileInfo(game.programPath).isExecutable()) {
        game.why = tr("The game's program is not at %1.").arg(QDir::toNativeSeparators(game.programPath));
    } else if (!game.filesFolder.exists(QStringLiteral("img")) || !game.filesFolder.exists(QStringLiteral("data"))) {
        game.why = tr("The game's own pictures and hero are not in %1.")
                       .arg(QDir::toNativeSeparators(game.filesFolder.path()));
    }
    return game;
}

QString GameInstall::icon() const
{
#ifdef Q_OS_WIN
    return programPath;
#else
    return QStringLiteral("hoclaptrinh");
#endif
}

bool GameInstall::protects(const QString &path) const
{
    const QString target = resolved(path);
    for (const QString &folder : protectedFolders) {
        if (isInside(target, folder))
            return true;
    }
    return false;
}
