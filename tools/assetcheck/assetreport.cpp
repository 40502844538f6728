// SPDX-License-Identifier: GPL-3.0-or-later
#include "assetreport.h"

int AssetReport::print(QTextStream &out, const QString &folder, const QList<AssetChecker::Row> &rows,
                       const QString &hint)
{
    const QString header[] = {tr("File"), tr("Status"), tr("Size")};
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

    out << tr("Checking the game's files in %1").arg(folder) << "\n\n";
    line(header[0], header[1], header[2], tr("Note"));
    int ok = 0;
    int warnings = 0;
    int missing = 0;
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
            ++missing;
            break;
        case AssetChecker::Status::Error:
            ++errors;
            break;
        }
    }

    out << "\n"
        << tr("%1 files: %2 ok, %3 with warnings, %4 missing, %5 with errors")
               .arg(rows.size())
               .arg(ok)
               .arg(warnings)
               .arg(missing)
               .arg(errors)
        << "\n";
    if (missing + errors > 0)
        out << tr("The game cannot use this folder: the files marked missing or error must be fixed.") << "\n";
    else if (warnings > 0)
        out << tr("The game can use this folder, but read the warnings: it may not look or behave as you expect.")
            << "\n";
    else
        out << tr("The game can use this folder.") << "\n";
    if (!hint.isEmpty())
        out << "\n" << hint << "\n";
    return missing + errors > 0 ? 1 : 0;
}

QString AssetReport::usage(const QString &program)
{
    return tr("Usage: %1 [FOLDER]\n"
              "\n"
              "Checks that FOLDER (by default the current folder) holds every file that\n"
              "the game Học lập trình reads, in a form the game can use: the pictures in\n"
              "img and the hero profile data\\nv.kimobaravu. The files are read the way the\n"
              "game reads them, and one line is printed for each.\n"
              "\n"
              "  -h, --help  show this help and exit\n"
              "\n"
              "Exit status: 0 when the game can use every file (warnings included), 1 when\n"
              "a file is missing or has an error, 2 when the command line or the folder is\n"
              "wrong.\n")
        .arg(program);
}

QString AssetReport::unknownOption(const QString &program, const QString &option)
{
    return tr("%1: unknown option %2").arg(program, option);
}

QString AssetReport::tooManyFolders(const QString &program)
{
    return tr("%1: give one folder at most").arg(program);
}

QString AssetReport::noFolder(const QString &program, const QString &folder)
{
    return tr("%1: no folder %2").arg(program, folder);
}

QString AssetReport::pressEnter()
{
    return tr("Press Enter to close this window.");
}
