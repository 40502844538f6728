// SPDX-License-Identifier: GPL-3.0-or-later
#include "focusframe.h"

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
    frame->target = control;
    frame->setGeometry(control->geometry().adjusted(-width, -width, width, width));
    frame->raise();
    frame->show();
    frame->update();
}

void FocusFrame::hideFrom(QWidget *control)
{
    auto *frame = control->window()->findChild<FocusFrame *>(QString(), Qt::FindDirectChildrenOnly);
    if (frame && frame->target == control) {
        frame->target = nullptr;
        frame->hide();
    }
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const auto frame = [&painter](QRect area, QColor colour) {
        painter.fillRect(area.x(), area.y(), area.width(), 2, colour);
        painter.fillRect(area.x(), area.bottom() - 1, area.width(), 2, colour);
        painter.fillRect(area.x(), area.y(), 2, area.height(), colour);
        painter.fillRect(area.right() - 1, area.y(), 2, area.height(), colour);
    };
    frame(rect(), Qt::black);
    frame(rect().adjusted(2, 2, -2, -2), Qt::white);
}
