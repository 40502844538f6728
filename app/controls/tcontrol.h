// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TCONTROL_H
#define TCONTROL_H

#include <QAccessible>
#include <QWidget>

class QKeyEvent;

// What pictures and labels share: visibility and the click, mouse-enter and
// mouse-leave events, told by the signals clicked, entered and left. A click
// is a left press and release over the same control; a double click counts
// once.
//
// A control that acts as a button (its accessible role is Button) is also
// reached with Tab and pressed with Space or Enter, and screen readers may
// press it. A click never gives it the focus; where the focus goes, after a
// click or when the control hides, is the window's business. The focus
// ring, and a label's feedback from the focus, show only while the player
// uses the keyboard (TForm::keyboardInUse). A player who never touches the
// keyboard sees neither.
class TControl : public QWidget
{
    Q_OBJECT

public:
    explicit TControl(QWidget *parent, QAccessible::Role role);

    QAccessible::Role accessibleRole() const { return role; }
    void setAccessibleRole(QAccessible::Role value);
    bool actsAsButton() const { return role == QAccessible::Button; }

    // Tells of a click, as a click would: only on a visible, enabled
    // control.
    void press();

    // Gives the control the keyboard focus, with the ring only while the
    // keyboard is in use. On the control that has the focus already, shows
    // or hides the ring as the keyboard is in use or not.
    void takeFocus();

    // Space, Return or Enter, which press the button that has the focus.
    static bool pressesButton(const QKeyEvent *event);

Q_SIGNALS:
    void clicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    // What the control shows while it has the keyboard focus: the ring, and
    // a label's feedback.
    virtual void showFocus(bool shown);

private:
    void updateFocus();

    QAccessible::Role role;
    bool pressed = false;
    bool focusShown = false;
};

#endif // TCONTROL_H
