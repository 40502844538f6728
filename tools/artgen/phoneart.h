// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PHONEART_H
#define PHONEART_H

#include <QImage>
#include <QRect>
#include <QSize>

// The landscape phone the lesson window turns into.
class PhoneArt
{
public:
    static constexpr QRect screen{110, 55, 600, 390};

    // Blank white screen with a dizzy face in its corner.
    static QImage dizzy(const QSize &size);
    // The name-entry screen; the game lays its text box, labels and go button over it.
    static QImage nameEntry(const QSize &size);
};

#endif
