// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturestab.h"

#include "classfolder.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Shows the pictures of a class folder in a table and asks for changes to them through signals,
// without changing a file itself. fill() rebuilds every row from the folder and the check's
// results, and each row keeps its picture's index in GameFile::all(). current() reads that index
// back from the table's current row, and both signals carry it. The buttons follow the selection
// and the writable flag that fill() last set, so they stay disabled until the first fill().
constexpr QSize thumbnailSize{96, 54};
constexpr int fileRole = Qt::UserRole;

// The order is that of the header labels in the constructor. Columns stays last, because its value
// is the number of columns the table is made with.
enum Column { Role, File, Size, Verdict, Columns };

// A picture that could not be had gives an empty icon and the row is still shown. The proportions
// are kept within 96 by 54: a 1920×1080 picture fills it, a 200×200 one becomes 54×54.
QIcon thumbnail(const QImage &picture)
{
    if (picture.isNull())
        return QIcon();
    return QIcon(QPixmap::fromImage(picture.scaled(thumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

PicturesTab::PicturesTab(QWidget *parent)
    : QWidget(parent)
{
    table = new QTableWidget(0, Columns);
    table->setObjectName(QStringLiteral("pictures"));
    table->setHorizontalHeaderLabels({tr("Picture in the game"), tr("File"), tr("Size the game shows"), tr("Check")});
    table->setAccessibleName(tr("Pictures of the class folder"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setIconSize(thumbnailSize);
    table->setWordWrap(true);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(Role, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(File, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(Size, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    // Tab then leaves the table for the buttons instead of going from cell to cell.
    table->setTabKeyNavigation(false);

    replace = new QPushButton(tr("&Replace the picture…"));
    restore = new QPushButton(tr("The &game's own picture"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(replace);
    buttons->addWidget(restore);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table, 1);
    layout->addLayout(buttons);

    connect(table, &QTableWidget::itemSelectionChanged, this, &PicturesTab::updateButtons);
    // A row can be activated in a folder that may not be written too, so the button's state is
    // asked first.
    connect(table, &QTableWidget::itemActivated, this, [this] {
        if (replace->isEnabled())
            Q_EMIT replaceRequested(current());
    });
    connect(replace, &QPushButton::clicked, this, [this] { Q_EMIT replaceRequested(current()); });
    connect(restore, &QPushButton::clicked, this, [this] { Q_EMIT restoreRequested(current()); });
    updateButtons();
}

void PicturesTab::fill(const ClassFolder &folder, const QList<AssetChecker::Row> &rows, bool canWrite)
{
    writable = canWrite;
    // Read before the rows go: current() looks in the table, and would give -1 afterwards.
    const int chosen = current();
    // Without this, updateButtons() would run on selection changes while the table is half built.
    // It is called once at the end instead.
    const QSignalBlocker blocker(table);
    table->setRowCount(0);
    const auto &files = GameFile::all();
    for (int index = 0; index < int(files.size()); ++index) {
        const GameFile &file = files.at(std::size_t(index));
        if (file.kind == GameFile::Kind::Profile)
            continue;
        // rows counts the profile as well, so it is read by index and not by the table's line,
        // which falls behind once a profile is skipped.
        const AssetChecker::Row &row = rows.at(index);
        const int line = table->rowCount();
        table->insertRow(line);
        auto *role = new QTableWidgetItem(thumbnail(folder.picture(file)), QCoreApplication::translate("GameFile", file.role));
        role->setData(fileRole, index);
        table->setItem(line, Role, role);
        table->setItem(line, File, new QTableWidgetItem(QString::fromLatin1(file.path)));
        table->setItem(line, Size, new QTableWidgetItem(AssetChecker::sizeText(file.size)));
        const QString verdict = row.note.isEmpty() ? AssetChecker::statusName(row.status)
                                                   : AssetChecker::statusName(row.status) + QStringLiteral(": ") + row.note;
        table->setItem(line, Verdict, new QTableWidgetItem(verdict));
        if (index == chosen)
            table->selectRow(line);
    }
    table->resizeRowsToContents();
    if (table->currentRow() < 0)
        table->setCurrentCell(0, Role);
    updateButtons();
}

int PicturesTab::current() const
{
    // With no current row, currentRow() is -1 and item() gives null.
    const QTableWidgetItem *item = table->item(table->currentRow(), Role);
    return item ? item->data(fileRole).toInt() : -1;
}

void PicturesTab::updateButtons()
{
    replace->setEnabled(writable && current() >= 0);
    restore->setEnabled(writable && current() >= 0);
}
