// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ASSETREPORT_H
#define ASSETREPORT_H

#include "assetchecker.h"

#include <QCoreApplication>
#include <QTextStream>

// What the checker prints: the table of files, the counts and what they
// mean for the game, and the texts of its command line.
class AssetReport
{
    Q_DECLARE_TR_FUNCTIONS(AssetReport)

public:
    // Returns the exit status: 1 when a file is missing or has an error.
    static int print(QTextStream &out, const QDir &folder, const QList<AssetChecker::Row> &rows,
                     const QString &hint);
    // The headings of the table's columns: file, status, size, note.
    static QStringList headings();
    // What the counts mean for the game, in one sentence.
    static QString verdict(const AssetChecker::Counts &counts);

    static QString usage(const QString &program);
    static QString unknownOption(const QString &program, const QString &option);
    static QString unknownLanguage(const QString &program, const QString &language);
    static QString tooManyFolders(const QString &program);
    static QString noFolder(const QString &program, const QString &folder);
    // Said last in a console window that closes when the checker ends.
    static QString pressEnter();
};

#endif // ASSETREPORT_H
