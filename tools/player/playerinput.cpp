// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerinput.h"

#include <QString>
#include <QTest>
#include <QWidget>

void PlayerInput::click(QWidget *control, QPoint inControl)
{
    QWidget *window = control->window();
    QTest::mouseMove(window, control->mapTo(window, inControl));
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
