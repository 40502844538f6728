// SPDX-License-Identifier: GPL-3.0-or-later
#include "tcontrol.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TControl::TControl(QWidget *parent, QAccessible::Role role)
    : QWidget(parent)
    , role(role)
{
}

void TControl::setAccessibleRole(QAccessible::Role value)
{
    role = value;
    // Tab only: a click must not give a control the focus, or a mouse player
    // would see its focus ring and its focus feedback.
    setFocusPolicy(actsAsButton() ? Qt::TabFocus : Qt::NoFocus);
}

void TControl::press()
{
    if (isVisible() && isEnabled() && onClick)
        onClick();
}

void TControl::mousePressEvent(QMouseEvent *event)
{
    // The mouse takes over from the keyboard: the focus ring goes, and with
    // it the focus feedback of a menu entry.
    if (qobject_cast<TControl *>(window()->focusWidget()))
        window()->setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
        pressed = true;
}

void TControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    pressed = false;
    if (rect().contains(event->position().toPoint()) && onClick)
        onClick();
}

void TControl::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click is not a new click.
}

void TControl::enterEvent(QEnterEvent *)
{
    if (onMouseEnter)
        onMouseEnter();
}

void TControl::leaveEvent(QEvent *)
{
    if (onMouseLeave)
        onMouseLeave();
}

void TControl::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        // A held key is one press, as a held mouse button is one click.
        if (!event->isAutoRepeat())
            press();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void TControl::focusInEvent(QFocusEvent *)
{
    update();
}

void TControl::focusOutEvent(QFocusEvent *)
{
    update();
}

void TControl::hideEvent(QHideEvent *)
{
    // Qt would pass the focus of a hidden control on to the next one in the
    // chain; the game never moves the focus by itself, so it goes back to
    // the window and the next Tab starts again from the first control.
    if (hasFocus() && window()->isVisible())
        window()->setFocus(Qt::OtherFocusReason);
}

void TControl::paintFocusRing(QPainter &painter) const
{
    if (!hasFocus())
        return;
    // Two pixels of black outside, two of white inside: clear on every
    // picture and colour.
    const auto frame = [&painter](QRect area, QColor colour) {
        painter.fillRect(area.x(), area.y(), area.width(), 2, colour);
        painter.fillRect(area.x(), area.bottom() - 1, area.width(), 2, colour);
        painter.fillRect(area.x(), area.y(), 2, area.height(), colour);
        painter.fillRect(area.right() - 1, area.y(), 2, area.height(), colour);
    };
    frame(rect(), Qt::black);
    frame(rect().adjusted(2, 2, -2, -2), Qt::white);
}
