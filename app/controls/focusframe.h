// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FOCUSFRAME_H
#define FOCUSFRAME_H

#include <QWidget>

// The keyboard focus ring: two pixels of black outside, two of white
// inside, drawn around a control rather than over it, so that it hides no
// letter of a caption and no pixel of a picture. One per window, above
// every control, and the mouse goes through it.
class FocusFrame : public QWidget
{
    Q_OBJECT

public:
    static constexpr int width = 4;

    static void showAround(QWidget *control);
    static void hideFrom(QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusFrame(QWidget *window);

    QWidget *target = nullptr;
};

#endif // FOCUSFRAME_H
