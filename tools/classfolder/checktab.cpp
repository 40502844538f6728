// SPDX-License-Identifier: GPL-3.0-or-later
#include "checktab.h"

#include <QHeaderView>

// Shows one row per checked file in a read-only, four-column table: the constructor sets the
// headings and layout once, and each fill replaces all the rows.
CheckTab::CheckTab(QWidget *parent)
    : QTableWidget(0, 4, parent)
{
    setObjectName(QStringLiteral("checks"));
    setHorizontalHeaderLabels(AssetReport::headings());
    setAccessibleName(tr("Check of every file"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(true);
    // Tab leaves the table for the next widget instead of stepping from cell to cell.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    for (int column = 0; column < 3; ++column)
        horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
}

void CheckTab::fill(const QList<AssetChecker::Row> &rows)
{
    setRowCount(0);
    for (const AssetChecker::Row &row : rows) {
        const int line = rowCount();
        insertRow(line);
        setItem(line, 0, new QTableWidgetItem(row.file));
        setItem(line, 1, new QTableWidgetItem(AssetChecker::statusName(row.status)));
        setItem(line, 2, new QTableWidgetItem(row.size));
        setItem(line, 3, new QTableWidgetItem(row.note));
    }
    // Row heights depend on how the notes wrap, so they are fitted once all the text is in.
    resizeRowsToContents();
}
