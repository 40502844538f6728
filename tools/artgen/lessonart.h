// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef LESSONART_H
#define LESSONART_H

#include <QImage>

// The first lesson's window: a chalkboard lesson and, on the right, the column behind the
// play and leaderboard buttons, whose places come from the lesson window's description.
class LessonArt
{
public:
    static QImage lesson();
};

#endif
