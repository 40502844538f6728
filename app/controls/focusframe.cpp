// SPDX-License-Identifier: GPL-3.0-or-later
#include "focusframe.h"

#include <QEvent>
#include <QPainter>

FocusFrame::FocusFrame(QWidget *window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusFrame::showAround(QWidget *control)
{
    QWidget *window = control->window();
    auto *frame = window->findChild<FocusFrame *>(QString(), Qt::FindDirectChildrenOnly);
    if (!frame)
        frame = new FocusFrame(window);
    frame->follow(control);
    // Controls raised since the last call would otherwise cover the ring.
    frame->raise();
    frame->show();
    frame->update();
}

void FocusFrame::hideFrom(QWidget *control)
{
    auto *frame = control->window()->findChild<FocusFrame *>(QString(), Qt::FindDirectChildrenOnly);
    // Only the control that the ring surrounds can hide it: if the ring has already moved to
    // another control, this call leaves it there.
    if (frame && frame->target == control) {
        frame->follow(nullptr);
        frame->hide();
    }
}

void FocusFrame::follow(QWidget *control)
{
    if (target)
        target->removeEventFilter(this);
    target = control;
    if (!target)
        return;
    target->installEventFilter(this);
    fitAround();
}

void FocusFrame::fitAround()
{
    // A control at (10, 20) sized 100 by 30 gets a ring at (6, 16) sized 108 by 38. Both are in
    // parent coordinates, so the control must be a direct child of the window.
    setGeometry(target->geometry().adjusted(-width, -width, width, width));
}

bool FocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == target && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        fitAround();
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const auto frame = [&painter](QRect area, QColor colour) {
        painter.fillRect(area.x(), area.y(), area.width(), 2, colour);
        // QRect::bottom() is the last row inside the area, so for rows 0 to 37 this strip covers
        // 36 and 37.
        painter.fillRect(area.x(), area.bottom() - 1, area.width(), 2, colour);
        painter.fillRect(area.x(), area.y(), 2, area.height(), colour);
        painter.fillRect(area.right() - 1, area.y(), 2, area.height(), colour);
    };
    frame(rect(), Qt::black);
    frame(rect().adjusted(2, 2, -2, -2), Qt::white);
}
