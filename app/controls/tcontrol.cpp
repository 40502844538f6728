// SPDX-License-Identifier: GPL-3.0-or-later
#include "tcontrol.h"

#include "focusframe.h"

#include <QKeyEvent>
#include <QMouseEvent>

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
    if (isVisible() && isEnabled())
        click();
}

void TControl::takeFocus()
{
    setFocus(Qt::OtherFocusReason);
    updateFocus();
}

void TControl::click()
{
    if (onClick)
        onClick();
}

void TControl::mousePressEvent(QMouseEvent *event)
{
    // The mouse takes over from the keyboard: the focus ring goes, and with
    // it the focus feedback of a menu entry.
    keyboard = false;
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
    if (rect().contains(event->position().toPoint()))
        click();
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
        keyboard = true;
        updateFocus();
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
    updateFocus();
}

void TControl::focusOutEvent(QFocusEvent *)
{
    updateFocus();
}

// Tab on the only control of a screen keeps the focus where it is, but the
// player now uses the keyboard and sees where the focus is.
bool TControl::focusNextPrevChild(bool next)
{
    // Qt moves the focus on this way from a control being hidden too.
    if (isVisible()) {
        keyboard = true;
        updateFocus();
    }
    return QWidget::focusNextPrevChild(next);
}

void TControl::updateFocus()
{
    const bool shown = hasFocus() && keyboard;
    if (shown != focusShown) {
        focusShown = shown;
        showFocus(shown);
    }
}

void TControl::showFocus(bool shown)
{
    if (shown)
        FocusFrame::showAround(this);
    else
        FocusFrame::hideFrom(this);
}

void TControl::hideEvent(QHideEvent *)
{
    // Qt would pass the focus of a hidden control on to the next one in the
    // chain, whatever the screen shows next; the window takes it back, and
    // gives it to the new screen once the click's handler has run.
    if (hasFocus() && window()->isVisible())
        window()->setFocus(Qt::OtherFocusReason);
}
