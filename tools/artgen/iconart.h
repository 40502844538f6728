// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ICONART_H
#define ICONART_H

#include <QImage>
#include <QList>

// The program icon: a red badge with a golden "</>".
class IconArt
{
public:
    static const QList<int> &sizes();
    static QImage icon(int side);
};

#endif
