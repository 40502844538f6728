// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TCONTROL_H
#define TCONTROL_H

#include <QAccessible>
#include <QWidget>

#include <functional>

// What pictures and labels share: visibility and the click, mouse-enter and
// mouse-leave events. A click is a left press and release over the same
// control; a double click counts once.
//
// A control that acts as a button (its accessible role is Button) is also
// reached with Tab and pressed with Space or Enter, and screen readers may
// press it. A click never gives it the focus; where the focus goes after a
// click has changed the screen is the window's business. The focus ring,
// and a label's feedback from the focus, show only while the player uses
// the keyboard: from a Tab, Space or Enter to the next mouse press. A
// player who never touches the keyboard sees neither.
class TControl : public QWidget
{
    Q_OBJECT

public:
    explicit TControl(QWidget *parent, QAccessible::Role role);

    QAccessible::Role accessibleRole() const { return role; }
    void setAccessibleRole(QAccessible::Role value);
    bool actsAsButton() const { return role == QAccessible::Button; }

    // Runs the click handler, as a click would: only on a visible, enabled
    // control.
    void press();

    // Gives the control the keyboard focus, with the ring only while the
    // keyboard is in use.
    void takeFocus();
    // The player has used the keyboard since the last mouse press.
    static bool keyboardInUse() { return keyboard; }
    static void setKeyboardInUse(bool value) { keyboard = value; }

    std::function<void()> onClick;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseLeave;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool focusNextPrevChild(bool next) override;

    // What the control shows while it has the keyboard focus: the ring, and
    // a label's feedback.
    virtual void showFocus(bool shown);

private:
    void click();
    void updateFocus();

    QAccessible::Role role;
    bool pressed = false;
    bool focusShown = false;
    static inline bool keyboard = false;
};

#endif // TCONTROL_H
