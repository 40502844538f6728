#ifndef TCONTROL_H
#define TCONTROL_H

#include <QWidget>

#include <functional>

// What pictures and labels share: visibility and the click, mouse-enter and
// mouse-leave events. A click is a left press and release over the same
// control; a double click counts once.
class TControl : public QWidget
{
    Q_OBJECT

public:
    explicit TControl(QWidget *parent);

    bool Visible() const { return !isHidden(); }

    std::function<void()> onClick;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseLeave;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool pressed = false;
};

#endif // TCONTROL_H
