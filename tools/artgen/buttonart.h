// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BUTTONART_H
#define BUTTONART_H

#include <QImage>
#include <QString>

// The picture buttons. BMP has no transparency, so each button is drawn over a copy of
// whatever lies behind it on screen.
class ButtonArt
{
public:
    enum class Icon { Play, Trophy };

    static QImage start(const QSize &size, const QString &text);
    static QImage lessonButton(const QImage &background, const QString &text, Icon icon, bool hover);
};

#endif
