// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PICTURESTAB_H
#define PICTURESTAB_H

#include "assetchecker.h"

#include <QWidget>

class ClassFolder;
class QPushButton;
class QTableWidget;

// The eleven pictures of a class folder: what each is in the game, its
// file, the size the game shows it at, a thumbnail and the check's verdict,
// with the buttons that replace a picture or put the game's own back.
class PicturesTab : public QWidget
{
    Q_OBJECT

public:
    explicit PicturesTab(QWidget *parent = nullptr);

    // rows: the check of the whole folder, in the order of GameFile::all().
    void fill(const ClassFolder &folder, const QList<AssetChecker::Row> &rows, bool writable);
    // The chosen picture's place in GameFile::all(), or -1.
    int current() const;

Q_SIGNALS:
    void replaceRequested(int file);
    void restoreRequested(int file);

private:
    void updateButtons();

    QTableWidget *table;
    QPushButton *replace;
    QPushButton *restore;
    bool writable = false;
};

#endif // PICTURESTAB_H
