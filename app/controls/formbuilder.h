// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FORMBUILDER_H
#define FORMBUILDER_H

#include "dispatcher.h"
#include "formdescription.h"
#include "tedit.h"
#include "timage.h"
#include "tlabel.h"

#include <QImage>

// Builds a form's controls from its description, in paint order, and binds
// their events to the form's handlers through the dispatcher. The form is
// the context of every binding: Qt ends them with the form.
class FormBuilder
{
public:
    template<class Form>
    static void build(Form *form, const FormDescription<Form> &description)
    {
        if (description.accessibleName)
            form->setAccessibleName(QString::fromUtf8(description.accessibleName));
        for (const ControlRow<Form> &row : description.controls) {
            std::visit([&](const auto &r) { buildRow(form, r); }, row);
        }
        orderTabStops(form);
        // A text box that shows from the start is built at once.
        for (const ControlRow<Form> &row : description.controls) {
            if (const auto *edit = std::get_if<EditRow<Form>>(&row); edit && edit->visible)
                (form->*edit->field).get();
        }
    }

    template<class Form>
    static std::function<void()> bind(Form *form, Handler<Form> handler)
    {
        if (!handler)
            return {};
        return [form, handler] { Dispatcher::run([form, handler] { (form->*handler)(); }); };
    }

private:
    // A text box lies above the pictures and labels, and comes first in the
    // tab order, however late it is built.
    template<class Form>
    static TEdit *buildEdit(Form *form, const EditRow<Form> &row)
    {
        auto *edit = new TEdit(form);
        edit->setObjectName(QLatin1String(row.name));
        edit->setGeometry(row.bounds);
        applyFont(edit, row.font);
        edit->setText(QString::fromUtf8(row.text));
        edit->setCursorPosition(0); // show the start of the text, as a text box does
        if (row.accessibleName)
            edit->setAccessibleName(QString::fromUtf8(row.accessibleName));
        edit->setVisible(row.visible);
        edit->raise();
        orderTabStops(form);
        return edit;
    }

    template<class Form>
    static void buildRow(Form *form, const ImageRow<Form> &row)
    {
        auto *image = new TImage(form);
        form->*row.field = image;
        image->setObjectName(QLatin1String(row.name));
        image->setGeometry(row.bounds);
        if (row.picture)
            image->setEmbeddedPicture(QString::fromUtf8(row.picture));
        image->setAutoSize(row.autoSize);
        image->setAccessibleRole(row.accessibleRole);
        if (row.accessibleName)
            image->setAccessibleName(QString::fromUtf8(row.accessibleName));
        bindEvents(form, image, row);
        image->setVisible(row.visible);
    }

    template<class Form>
    static void buildRow(Form *form, const LabelRow<Form> &row)
    {
        auto *label = new TLabel(form);
        form->*row.field = label;
        label->setObjectName(QLatin1String(row.name));
        label->setGeometry(row.bounds);
        applyFont(label, row.font);
        label->setTransparent(row.transparent);
        label->setColor(row.color);
        label->setAutoSize(row.autoSize);
        label->setWordWrap(row.wordWrap);
        label->setAlignment(row.alignment);
        label->setAccessibleRole(row.accessibleRole);
        label->setCaption(QString::fromUtf8(row.caption));
        if (row.accessibleDescription)
            label->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));
        bindEvents(form, label, row);
        label->setVisible(row.visible);
    }

    template<class Form>
    static void buildRow(Form *form, const EditRow<Form> &row)
    {
        (form->*row.field).setBuilder([form, row] { return buildEdit(form, row); });
    }

    template<class Form, class Row>
    static void bindEvents(Form *form, TControl *control, const Row &row)
    {
        if (auto handler = bind(form, row.onClick))
            QObject::connect(control, &TControl::clicked, form, [form, handler] { form->runClickHandler(handler); });
        if (auto handler = bind(form, row.onMouseEnter))
            QObject::connect(control, &TControl::entered, form, handler);
        if (auto handler = bind(form, row.onMouseLeave))
            QObject::connect(control, &TControl::left, form, handler);
    }

    // The text boxes built so far come first, as designed; then the controls
    // that act as buttons, in paint order. Tab skips whatever is hidden.
    static void orderTabStops(QWidget *form)
    {
        const auto edits = form->findChildren<TEdit *>(Qt::FindDirectChildrenOnly);
        std::vector<QWidget *> chain(edits.begin(), edits.end());
        const auto controls = form->findChildren<TControl *>(Qt::FindDirectChildrenOnly);
        for (TControl *control : controls) {
            if (control->actsAsButton())
                chain.push_back(control);
        }
        if (chain.empty())
            return;
        // Qt takes the chain as a ring in which the window is no stop, and
        // the window's first control is the one after the window: for a
        // moment the window takes part.
        const Qt::FocusPolicy policy = form->focusPolicy();
        form->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(form, chain.front());
        form->setFocusPolicy(policy);
        for (size_t i = 1; i < chain.size(); ++i)
            QWidget::setTabOrder(chain[i - 1], chain[i]);
    }

    static void applyFont(QWidget *control, const TFont &font)
    {
        if (font.isWindowDefault())
            return;
        control->setFont(font.toQFont());
        QPalette palette = control->palette();
        palette.setColor(QPalette::WindowText, toQColor(font.color));
        palette.setColor(QPalette::Text, toQColor(font.color));
        control->setPalette(palette);
    }
};

#endif // FORMBUILDER_H
