// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TCONTROL_H
#define TCONTROL_H

#include <QAccessible>
#include <QWidget>

#include <functional>

class QPainter;

// What pictures and labels share: visibility and the click, mouse-enter and
// mouse-leave events. A click is a left press and release over the same
// control; a double click counts once.
//
// A control that acts as a button (its accessible role is Button) is also
// reached with Tab and pressed with Space or Enter, and screen readers may
// press it. A click never gives it the focus, and the window holds the focus
// itself until the player first presses Tab, so a player who never touches
// the keyboard sees no focus ring and no feedback from the focus.
class TControl : public QWidget
{
    Q_OBJECT

public:
    explicit TControl(QWidget *parent, QAccessible::Role role);

    bool Visible() const { return !isHidden(); }

    QAccessible::Role AccessibleRole() const { return role; }
    void setAccessibleRole(QAccessible::Role value);
    bool actsAsButton() const { return role == QAccessible::Button; }

    // Runs the click handler, as a click would: only on a visible, enabled
    // control.
    void press();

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

    // Drawn last, over the control, while it has the keyboard focus.
    void paintFocusRing(QPainter &painter) const;

private:
    QAccessible::Role role;
    bool pressed = false;
};

#endif // TCONTROL_H
