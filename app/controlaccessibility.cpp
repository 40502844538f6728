/*
 * Gives Qt a factory for accessible interfaces: a label becomes static text, an image takes the
 * role it holds at that moment, and for other objects nullptr leaves the choice to Qt.
 */
#include "controlaccessibility.h"

#include "timage.h"
#include "tlabel.h"

#include <QAccessibleWidget>

void ControlAccessibility::install()
{
    QAccessible::installFactory(&ControlAccessibility::create);
}

QAccessibleInterface *ControlAccessibility::create(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<TLabel *>(object))
        return new QAccessibleWidget(label, QAccessible::StaticText);
    if (auto *image = qobject_cast<TImage *>(object))
        return new QAccessibleWidget(image, image->AccessibleRole);
    return nullptr;
}
