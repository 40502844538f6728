// SPDX-License-Identifier: GPL-3.0-or-later
#include "tcontrol.h"

#include "focusframe.h"
#include "tform.h"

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
        Q_EMIT clicked();
}

void TControl::takeFocus()
{
    setFocus(Qt::OtherFocusReason);
    updateFocus();
}

void TControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressed = true;
}

void TControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    pressed = false;
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void TControl::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click is not a new click.
}

void TControl::enterEvent(QEnterEvent *)
{
    Q_EMIT entered();
}

void TControl::leaveEvent(QEvent *)
{
    Q_EMIT left();
}

bool TControl::pressesButton(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return !(event->modifiers() & ~Qt::KeypadModifier);
    default:
        return false;
    }
}

void TControl::keyPressEvent(QKeyEvent *event)
{
    if (!pressesButton(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key is one press, as a held mouse button is one click.
    if (!event->isAutoRepeat())
        press();
}

void TControl::focusInEvent(QFocusEvent *)
{
    updateFocus();
}

void TControl::focusOutEvent(QFocusEvent *)
{
    updateFocus();
}

void TControl::updateFocus()
{
    const bool shown = hasFocus() && TForm::keyboardInUse();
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
