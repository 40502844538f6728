// SPDX-License-Identifier: GPL-3.0-or-later
#include "paintwatch.h"

#include "phaseclock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

PaintWatch::PaintWatch(QWidget *widget)
    : widget(widget)
{
    widget->installEventFilter(this);
    // The window's native counterpart may not exist yet: its expose event
    // is seen on its way through the application.
    QCoreApplication::instance()->installEventFilter(this);
}

PaintWatch::~PaintWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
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
    paintedAt = monotonicMilliseconds();
    widget->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget && event->type() == QEvent::Paint)
        painted = true;
    if (event->type() == QEvent::Expose && exposedAt == 0 && watched == widget->window()->windowHandle()
        && static_cast<QWindow *>(watched)->isExposed())
        exposedAt = monotonicMilliseconds();
    return false;
}
