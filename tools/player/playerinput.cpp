// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerinput.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

void PlayerInput::click(QWidget *control, QPoint inControl)
{
    QWidget *window = control->window();
    QTest::mouseMove(window, control->mapTo(window, inControl));
    // QTest moves the pointer itself. On a real display the window system
    // reports the move when it gets round to it, and on a busy machine that
    // can be in the middle of what the click starts: wait for the report,
    // that is, for the widget there to know the pointer is over it. Where
    // it never comes, the click still goes ahead.
    if (QWidget *under = QApplication::widgetAt(control->mapToGlobal(inControl)))
        static_cast<void>(QTest::qWaitFor([under] { return under->underMouse(); }, 5000));
    QTest::mouseClick(control, Qt::LeftButton, {}, inControl);
}

void PlayerInput::click(QWidget *control)
{
    click(control, control->rect().center());
}

void PlayerInput::type(QWidget *box, const QString &text)
{
    for (QChar character : text) {
        if (character.unicode() < 0x80)
            QTest::keyClicks(box, QString(character));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}
