// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLAYERINPUT_H
#define PLAYERINPUT_H

#include <QPoint>

class QString;
class QWidget;

// Mouse and keyboard as a player uses them, through Qt's real event paths.
class PlayerInput
{
public:
    // Points at a place of the control and clicks there. The pointer moves
    // over the window first, so that Qt sends leave and enter as for a
    // person; a click alone does not.
    static void click(QWidget *control, QPoint inControl);
    // The same at the control's middle.
    static void click(QWidget *control);

    // QTest::keyClicks knows only ASCII keys; other letters arrive as text
    // alone, as from an input method.
    static void type(QWidget *box, const QString &text);
};

#endif // PLAYERINPUT_H
