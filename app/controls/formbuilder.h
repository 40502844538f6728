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
// their events to the form's handlers through the dispatcher.
class FormBuilder
{
public:
    template<class Form>
    static void build(Form *form, const FormDescription<Form> &description)
    {
        if (description.accessibleName)
            form->setAccessibleName(QString::fromUtf8(description.accessibleName));
        std::vector<TEdit *> edits;
        for (const ControlRow<Form> &row : description.controls) {
            std::visit([&](const auto &r) { buildRow(form, r, edits); }, row);
        }
        for (TEdit *edit : edits)
            edit->raise();
        setTabOrder(form, edits);
    }

    template<class Form>
    static std::function<void()> bind(Form *form, Handler<Form> handler)
    {
        if (!handler)
            return {};
        return [form, handler] { Dispatcher::run([form, handler] { (form->*handler)(); }); };
    }

private:
    template<class Form>
    static void buildRow(Form *form, const ImageRow<Form> &row, std::vector<TEdit *> &)
    {
        auto *image = new TImage(form);
        form->*row.field = image;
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
    static void buildRow(Form *form, const LabelRow<Form> &row, std::vector<TEdit *> &)
    {
        auto *label = new TLabel(form);
        form->*row.field = label;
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
    static void buildRow(Form *form, const EditRow<Form> &row, std::vector<TEdit *> &edits)
    {
        auto *edit = new TEdit(form);
        form->*row.field = edit;
        edit->setGeometry(row.bounds);
        applyFont(edit, row.font);
        edit->setText(QString::fromUtf8(row.text));
        edit->setCursorPosition(0); // show the start of the text, as a text box does
        if (row.accessibleName)
            edit->setAccessibleName(QString::fromUtf8(row.accessibleName));
        edit->setVisible(row.visible);
        edits.push_back(edit);
    }

    template<class Form, class Row>
    static void bindEvents(Form *form, TControl *control, const Row &row)
    {
        control->onClick = bind(form, row.onClick);
        control->onMouseEnter = bind(form, row.onMouseEnter);
        control->onMouseLeave = bind(form, row.onMouseLeave);
    }

    // The edit boxes come first, as designed; then the controls that act as
    // buttons, in paint order. Tab skips whatever is hidden.
    static void setTabOrder(QWidget *form, const std::vector<TEdit *> &edits)
    {
        std::vector<QWidget *> chain(edits.begin(), edits.end());
        const auto controls = form->findChildren<TControl *>(Qt::FindDirectChildrenOnly);
        for (TControl *control : controls) {
            if (control->actsAsButton())
                chain.push_back(control);
        }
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
