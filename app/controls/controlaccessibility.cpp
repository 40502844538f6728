// SPDX-License-Identifier: GPL-3.0-or-later
#include "controlaccessibility.h"

#include "focusframe.h"
#include "tform.h"
#include "tlabel.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>

namespace {

// A picture or label as screen readers see it. One that acts as a button
// offers the press action, which runs its click handler as a click does.
class ControlInterface : public QAccessibleWidget
{
public:
    explicit ControlInterface(TControl *control)
        : QAccessibleWidget(control)
    {
    }

    // Asked each time: the interface may be made before the builder gives
    // the control its role.
    QAccessible::Role role() const override { return control()->accessibleRole(); }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (control()->actsAsButton())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && control()->actsAsButton())
            control()->press();
        else
            QAccessibleWidget::doAction(actionName);
    }

    // Space and Enter press whatever button has the focus: the press has
    // no key of its own, neither a mnemonic nor a shortcut, and a screen
    // reader has nothing to add to the button's name.
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    TControl *control() const { return static_cast<TControl *>(widget()); }
};

// A label that is not a button is static text that a screen reader reads,
// and whose changes it hears (TLabel sends them).
class LabelInterface : public ControlInterface, public QAccessibleTextInterface
{
public:
    explicit LabelInterface(TLabel *label)
        : ControlInterface(label)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && label()->accessibleRole() == QAccessible::StaticText)
            return static_cast<QAccessibleTextInterface *>(this);
        return ControlInterface::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return label()->drawnText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(label()->drawnText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // Where each letter is drawn is the painter's business; a screen
    // reader that asks gets the whole label.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    TLabel *label() const { return static_cast<TLabel *>(widget()); }
};

// A window of the game is a frame, as a main window is. Its children are
// its controls and text boxes; the focus ring is none: what has the focus
// is the control inside it.
class FormInterface : public QAccessibleWidget
{
public:
    explicit FormInterface(TForm *form)
        : QAccessibleWidget(form, QAccessible::Window)
    {
    }

    int childCount() const override { return int(controls().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = controls();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(controls().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> controls() const
    {
        QList<QWidget *> found;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !qobject_cast<FocusFrame *>(child))
                found << child;
        }
        return found;
    }
};

// The program, by its main window's name rather than by its file name.
class ApplicationInterface : public QAccessibleApplication
{
public:
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const auto windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                auto *form = qobject_cast<TForm *>(window);
                if (form && form->isMainWindow() && !form->accessibleName().isEmpty())
                    return form->accessibleName();
            }
        }
        return QAccessibleApplication::text(t);
    }
};

} // namespace

void ControlAccessibility::install()
{
    QAccessible::installFactory(&ControlAccessibility::create);
}

QAccessibleInterface *ControlAccessibility::create(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<TLabel *>(object))
        return new LabelInterface(label);
    if (auto *control = qobject_cast<TControl *>(object))
        return new ControlInterface(control);
    if (auto *form = qobject_cast<TForm *>(object))
        return new FormInterface(form);
    if (object == qApp)
        return new ApplicationInterface;
    return nullptr;
}
