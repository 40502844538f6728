// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the rows of the table of the game's files in the teachers' guide
// (tools/windows/HUONG-DAN.txt) from the game's file table: each file, what
// it is in the game in Vietnamese, as the teachers' programs say it, and a
// picture's size. The columns start where the words of the table's heading
// start, which is given as the one argument:
//   guidetable "Tệp        Ảnh gì trong trò chơi        Kích thước"
#include "gamefiles.h"
#include "teacherlanguage.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        err << "usage: guidetable HEADING\n";
        return 2;
    }
    const QString heading = arguments.at(1);
    QList<qsizetype> starts;
    for (const QRegularExpressionMatch &word : QRegularExpression(QStringLiteral("(?:^|  )(\\S)")).globalMatch(heading))
        starts << word.capturedStart(1);
    if (starts.size() != 3) {
        err << "guidetable: the heading names " << starts.size() << " columns, not 3: " << heading << '\n';
        return 2;
    }

    TeacherLanguage::apply(TeacherLanguage::Language::Vietnamese);
    QTextStream out(stdout);
    for (const GameFile &file : GameFile::all()) {
        QStringList cells{QString::fromLatin1(file.path), QCoreApplication::translate("GameFile", file.role)};
        if (!file.size.isEmpty())
            cells << QStringLiteral("%1 × %2").arg(file.size.width()).arg(file.size.height());
        QString row;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            if (row.size() > starts.at(column) - (column > 0 ? 2 : 0)) {
                err << "guidetable: " << cells.at(column - 1) << " is too wide for its column in " << heading << '\n';
                return 1;
            }
            row = row.leftJustified(starts.at(column)) + cells.at(column);
        }
        out << row << '\n';
    }
    out.flush();
    return out.status() == QTextStream::Ok ? 0 : 1;
}
