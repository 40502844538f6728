// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PAINTWATCH_H
#define PAINTWATCH_H

#include <QObject>

class QWidget;

// Waits until a widget has been painted and the window flushed. Create the
// watch before whatever makes the widget paint (show(), a click), then
// wait(). After ten seconds without a paint the program ends with status 1.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget);

    void wait();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *widget;
    bool painted = false;
};

#endif // PAINTWATCH_H
