// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TFONT_H
#define TFONT_H

#include "tcolor.h"

#include <QFont>

// A control's font: face, character height in pixels and colour. A control
// whose face is empty uses the window's default font.
struct TFont
{
    const char *name = nullptr;
    int height = 0;
    TColor color = clBlack;

    bool isWindowDefault() const { return name == nullptr; }

    QFont toQFont() const
    {
        QFont font{QString::fromUtf8(name)};
        font.setPixelSize(height);
        font.setStyleStrategy(QFont::PreferAntialias);
        return font;
    }
};

#endif // TFONT_H
