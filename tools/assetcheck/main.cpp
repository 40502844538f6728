// Checks a folder of the game's files before it is given to players:
//   assetcheck [FOLDER]     (default: the working directory)
// Exits 1 when a file is missing or cannot be read; a picture of another
// size than designed is only a warning.
#include "assetchecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments.first().startsWith(u'-'))) {
        err << "usage: assetcheck [FOLDER]\n";
        return 2;
    }
    const QString folder = arguments.isEmpty() ? QDir::currentPath() : arguments.first();
    if (!QDir::setCurrent(folder)) {
        err << "assetcheck: no folder " << folder << "\n";
        return 2;
    }

    const QList<AssetChecker::Row> rows = AssetChecker::check();
    const QString header[] = {QStringLiteral("File"), QStringLiteral("Status"), QStringLiteral("Size")};
    qsizetype width[] = {header[0].size(), header[1].size(), header[2].size()};
    for (const AssetChecker::Row &row : rows) {
        width[0] = qMax(width[0], row.file.size());
        width[1] = qMax(width[1], AssetChecker::statusName(row.status).size());
        width[2] = qMax(width[2], row.size.size());
    }
    const auto line = [&](const QString &file, const QString &status, const QString &size, const QString &note) {
        const QString gap = QStringLiteral("  ");
        out << (file.leftJustified(width[0]) + gap + status.leftJustified(width[1]) + gap
                + size.leftJustified(width[2]) + gap + note).trimmed()
            << "\n";
    };

    out << "Checking the game's files in " << QDir::currentPath() << "\n\n";
    line(header[0], header[1], header[2], QStringLiteral("Note"));
    int ok = 0;
    int warnings = 0;
    int errors = 0;
    for (const AssetChecker::Row &row : rows) {
        line(row.file, AssetChecker::statusName(row.status), row.size, row.note);
        switch (row.status) {
        case AssetChecker::Status::Ok:
            ++ok;
            break;
        case AssetChecker::Status::Warning:
            ++warnings;
            break;
        case AssetChecker::Status::Missing:
        case AssetChecker::Status::Error:
            ++errors;
            break;
        }
    }
    out << "\n" << rows.size() << " files: " << ok << " ok, " << warnings << " warnings, " << errors << " errors\n";
    if (errors > 0)
        out << "The game cannot use this folder: the files marked missing or error must be fixed.\n";
    return errors > 0 ? 1 : 0;
}
