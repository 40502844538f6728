// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PAINTWATCH_H
#define PAINTWATCH_H

#include <QObject>

class QWidget;

// Waits until a widget has been painted and the window flushed. Create the
// watch before whatever makes the widget paint (show(), a click), then
// wait(). After ten seconds without a paint the program ends with status 1.
// The moments its window was first exposed (on X11: mapped) and painted are
// kept for the start-up benchmark.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget);
    ~PaintWatch() override;

    void wait();

    double exposedAt = 0; // CLOCK_MONOTONIC, milliseconds
    double paintedAt = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *widget;
    bool painted = false;
};

#endif // PAINTWATCH_H
