// SPDX-License-Identifier: GPL-3.0-or-later
#include "assetreport.h"

// Measures the columns first, then writes the heading and the rows through the same lambda, so
// that they line up. The counts, the verdict and the optional hint follow.
int AssetReport::print(QTextStream &out, const QDir &folder, const QList<AssetChecker::Row> &rows,
                       const QString &hint)
{
    const QStringList header = headings();
    // The widths start from the headings, so a column is never narrower than its title. The note
    // is the last column and needs no width.
    qsizetype width[] = {header[0].size(), header[1].size(), header[2].size()};
    for (const AssetChecker::Row &row : rows) {
        width[0] = qMax(width[0], row.file.size());
        // The translated name is measured, since its length depends on the language in use.
        width[1] = qMax(width[1], AssetChecker::statusName(row.status).size());
        width[2] = qMax(width[2], row.size.size());
    }
    const auto line = [&](const QString &file, const QString &status, const QString &size, const QString &note) {
        const QString gap = QStringLiteral("  ");
        // Trimming drops the padding that would otherwise end a line without a note, as for a
        // picture that is ok.
        out << (file.leftJustified(width[0]) + gap + status.leftJustified(width[1]) + gap
                + size.leftJustified(width[2]) + gap + note).trimmed()
            << "\n";
    };

    out << tr("Checking the game's files in %1").arg(QDir::toNativeSeparators(folder.absolutePath())) << "\n\n";
    line(header[0], header[1], header[2], header[3]);
    for (const AssetChecker::Row &row : rows)
        line(row.file, AssetChecker::statusName(row.status), row.size, row.note);

    const AssetChecker::Counts counts = AssetChecker::count(rows);
    out << "\n"
        << tr("%1 files: %2 ok, %3 with warnings, %4 missing, %5 with errors")
               .arg(rows.size())
               .arg(counts.ok)
               .arg(counts.warnings)
               .arg(counts.missing)
               .arg(counts.errors)
        << "\n"
        << verdict(counts) << "\n";
    if (!hint.isEmpty())
        out << "\n" << hint << "\n";
    // Warnings do not change the status: ten files ok and two with warnings still give 0, one
    // missing file gives 1.
    return counts.ready() ? 0 : 1;
}

QStringList AssetReport::headings()
{
    // print() takes these by index, so there must be four, in the order in which it writes the
    // fields of a row.
    return {tr("File"), tr("Status"), tr("Size"), tr("Note")};
}

QString AssetReport::verdict(const AssetChecker::Counts &counts)
{
    // Missing files and errors are judged before warnings, so a folder that has both gets the
    // sterner sentence.
    if (!counts.ready())
        return tr("The game cannot use this folder: the files marked missing or error must be fixed.");
    if (counts.warnings > 0)
        return tr("The game can use this folder, but read the warnings: it may not look or behave as you expect.");
    return tr("The game can use this folder.");
}

QString AssetReport::usage(const QString &program)
{
    // The exit statuses listed here are set elsewhere: 0 and 1 by print(), 2 by run() in main.cpp.
    // This text has to change along with them.
    return tr("Usage: %1 [--lang en|vi] [FOLDER]\n"
              "\n"
              "Checks that FOLDER (by default the current folder) holds every file that\n"
              "the game Học lập trình reads, in a form the game can use: the pictures in\n"
              "img and the hero profile data\\nv.kimobaravu. The files are read the way the\n"
              "game reads them, and one line is printed for each.\n"
              "\n"
              "  --lang en|vi  write in English or in Vietnamese; without it, in the\n"
              "                language chosen in the class-folder tool, else Vietnamese\n"
              "  -h, --help    show this help and exit\n"
              "  --version     show the version and exit\n"
              "\n"
              "Exit status: 0 when the game can use every file (warnings included), 1 when\n"
              "a file is missing or has an error, 2 when the command line or the folder is\n"
              "wrong.\n")
        .arg(program);
}

QString AssetReport::unknownOption(const QString &program, const QString &option)
{
    // Both values go into a single arg() call, which fills the places in one pass. An option typed
    // as "%1" is therefore shown as typed and not replaced.
    return tr("%1: unknown option %2").arg(program, option);
}

QString AssetReport::unknownLanguage(const QString &program, const QString &language)
{
    return tr("%1: --lang takes en or vi, not %2").arg(program, language);
}

QString AssetReport::tooManyFolders(const QString &program)
{
    return tr("%1: give one folder at most").arg(program);
}

QString AssetReport::noFolder(const QString &program, const QString &folder)
{
    // The path is shown with the platform's separators, so a/b appears as a\b on Windows.
    return tr("%1: no folder %2").arg(program, QDir::toNativeSeparators(folder));
}

QString AssetReport::pressEnter()
{
    // main() writes this after the report and then waits for a line of input.
    return tr("Press Enter to close this window.");
}
