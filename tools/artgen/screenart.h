// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SCREENART_H
#define SCREENART_H

#include <QImage>
#include <QRectF>
#include <QSize>

// The main window's full backgrounds before the menu: title and hero choice. The places of
// the picture button and the heroes come from the main window's description.
class ScreenArt
{
public:
    static QSize size();
    // A band across the whole width, for hills and centred lines of text.
    static QRectF band(qreal top, qreal height);
    // The middle of the width, in whole pixels, where headings stand.
    static qreal centreX();

    static QImage windowBackground();
    static QImage title();
    static QImage heroChoice();
};

#endif
