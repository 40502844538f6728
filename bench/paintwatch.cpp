// SPDX-License-Identifier: GPL-3.0-or-later
#include "paintwatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

PaintWatch::PaintWatch(QWidget *widget)
    : widget(widget)
{
    widget->installEventFilter(this);
}

void PaintWatch::wait()
{
    QDeadlineTimer deadline(10000);
    while (!painted) {
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "no paint within ten seconds\n");
            std::_Exit(1);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    }
    // Qt paints every widget of the window and flushes it within the one
    // event that painted this widget, so the window is on screen now.
    widget->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget && event->type() == QEvent::Paint)
        painted = true;
    return false;
}
