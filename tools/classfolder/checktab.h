// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CHECKTAB_H
#define CHECKTAB_H

#include "assetchecker.h"
#include "assetreport.h"

#include <QTableWidget>

// The checker's verdict on every file of a class folder, as the asset
// checker prints it.
class CheckTab : public QTableWidget
{
    Q_OBJECT

public:
    explicit CheckTab(QWidget *parent = nullptr);
    void fill(const QList<AssetChecker::Row> &rows);
};

#endif // CHECKTAB_H
