// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SCREENART_H
#define SCREENART_H

#include <QImage>
#include <QSize>

// The main window's full backgrounds before the menu: title and hero choice. The places of
// the picture button and the heroes come from the main window's description.
class ScreenArt
{
public:
    static QSize size();

    static QImage windowBackground();
    static QImage title();
    static QImage heroChoice();
};

#endif
