/*
 * Turns Qt's mouse events into the optional callbacks, with pressed carrying a left press over to
 * its release.
 */
#include "tcontrol.h"

#include <QMouseEvent>

TControl::TControl(QWidget *parent)
    : QWidget(parent)
{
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
    // Cleared before the position test, so a release outside the control uses up the press without
    // a click.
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
