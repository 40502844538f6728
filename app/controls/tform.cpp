// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform.h"

#include "focusframe.h"
#include "tcontrol.h"
#include "tlabel.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// What a window shows: its visible controls and text boxes.
QList<QWidget *> shownControls(const QWidget *window)
{
    QList<QWidget *> shown;
    const auto children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isVisible() && !qobject_cast<FocusFrame *>(child))
            shown << child;
    }
    return shown;
}

} // namespace

TForm::TForm(const char *caption, const QRect &designed, Kind kind)
    : kind(kind)
{
    setWindowTitle(QString::fromUtf8(caption));
    QFont windowDefault(QStringLiteral("Tahoma"));
    windowDefault.setPixelSize(11);
    setFont(windowDefault);
    move(designed.topLeft());
    resize(designed.size());
    // Until it shows, the window holds the focus itself: Qt would hand it
    // to the first widget in the chain, text box or not.
    setFocus(Qt::OtherFocusReason);
}

TForm::~TForm()
{
    // The window's own class is gone by now, but Qt ends the bindings of its
    // controls only as its QObject goes, after the controls themselves: the
    // focus and the pointer leaving them while the window closes must reach
    // neither its handlers nor this class.
    const auto controls = findChildren<TControl *>();
    for (TControl *control : controls) {
        control->disconnect(this);
        control->removeEventFilter(this);
    }
    // The next game starts as the first: with the mouse.
    keyboard = false;
}

void TForm::Show()
{
    if (isHidden())
        show();
    raise();
    if (!isMinimized())
        activateWindow();
}

void TForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (isMainWindow())
        QCoreApplication::quit();
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window opened again keeps the focus where the player left it.
    const QWidget *focused = focusWidget();
    if (!event->spontaneous() && !(focused && focused != this && focused->isVisible()))
        focusFirstControl();
}

void TForm::focusFirstControl()
{
    for (QWidget *widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (auto *control = qobject_cast<TControl *>(widget)) {
            control->takeFocus();
            return;
        }
        if (qobject_cast<QLineEdit *>(widget) && keyboard) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    const auto labels = findChildren<TLabel *>(Qt::FindDirectChildrenOnly);
    for (TLabel *label : labels) {
        if (label->isVisible() && !label->caption().isEmpty()) {
            label->takeFocus();
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

// A click that changes the screen hides, most of the time, the control
// that had the focus.
void TForm::runClickHandler(const std::function<void()> &handler)
{
    const QList<QWidget *> before = shownControls(this);
    handler();
    if (!isVisible())
        return; // the game ended, or the handler closed the window
    const QWidget *focused = focusWidget();
    if (focused && focused != this && focused->isVisible())
        return;
    if (shownControls(this) != before)
        focusFirstControl();
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !isMainWindow()) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Tab and Shift+Tab, from a control, a text box or the window itself, start
// the keyboard's focus ring; Qt's own move away from a control or a box
// being hidden does not. Tab on the only control of a screen keeps the
// focus where it is, but the player now sees where it is.
bool TForm::focusNextPrevChild(bool next)
{
    const QWidget *focused = focusWidget();
    if (!focused || focused->isVisible())
        startKeyboard();
    return QWidget::focusNextPrevChild(next);
}

void TForm::startKeyboard()
{
    keyboard = true;
    if (auto *control = qobject_cast<TControl *>(focusWidget()))
        control->takeFocus();
}

// The window sees what happens to its controls before they do.
void TForm::childEvent(QChildEvent *event)
{
    if (event->added())
        event->child()->installEventFilter(this);
    else if (event->removed())
        event->child()->removeEventFilter(this);
    QWidget::childEvent(event);
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    const auto *control = qobject_cast<TControl *>(watched);
    if (!control)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The mouse takes over from the keyboard: the focus ring goes, and
        // with it the focus feedback of a menu entry.
        keyboard = false;
        if (qobject_cast<TControl *>(focusWidget()))
            setFocus(Qt::MouseFocusReason);
        break;
    case QEvent::KeyPress:
        if (TControl::pressesButton(static_cast<QKeyEvent *>(event)))
            startKeyboard();
        break;
    case QEvent::Hide:
        // Qt would pass the focus of a hidden control on to the next one in
        // the chain, whatever the screen shows next; the window takes it
        // back, and gives it to the new screen once the click's handler has
        // run.
        if (control->hasFocus() && isVisible())
            setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
    return false;
}
