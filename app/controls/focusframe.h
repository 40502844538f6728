// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FOCUSFRAME_H
#define FOCUSFRAME_H

#include <QPointer>
#include <QWidget>

// The keyboard focus ring: two pixels of black outside, two of white
// inside, drawn around a control rather than over it, so that it hides no
// letter of a caption and no pixel of a picture. One per window, above
// every control; it follows the control when it moves or changes size (a
// label that sizes itself to a new text), and the mouse goes through it.
// It is no part of what a screen reader is told about the window: the
// control itself has the focus.
class FocusFrame : public QWidget
{
    Q_OBJECT

public:
    static constexpr int width = 4;

    static void showAround(QWidget *control);
    static void hideFrom(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusFrame(QWidget *window);

    void follow(QWidget *control);
    void fitAround();

    QPointer<QWidget> target;
};

#endif // FOCUSFRAME_H
