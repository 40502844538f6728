// SPDX-License-Identifier: GPL-3.0-or-later
#include "controlaccessibility.h"

#include "tcontrol.h"

#include <QAccessibleWidget>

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
    QAccessible::Role role() const override { return control()->AccessibleRole(); }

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

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction() && control()->actsAsButton())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    TControl *control() const { return static_cast<TControl *>(widget()); }
};

} // namespace

void ControlAccessibility::install()
{
    QAccessible::installFactory(&ControlAccessibility::create);
}

QAccessibleInterface *ControlAccessibility::create(const QString &, QObject *object)
{
    if (auto *control = qobject_cast<TControl *>(object))
        return new ControlInterface(control);
    return nullptr;
}
