// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FORMDESCRIPTION_H
#define FORMDESCRIPTION_H

#include "deferred.h"
#include "tcolor.h"
#include "tfont.h"

#include <QAccessible>
#include <QRect>

#include <variant>
#include <vector>

class TEdit;
class TImage;
class TLabel;

// A window as designed: its caption, place and client size, and its controls
// in paint order (the first is painted first; an edit box lies above all).
// Each row names the form's field that receives the control, the control's
// name (its objectName, the field's name) and the form's methods bound to
// its events. FormBuilder turns a description into controls.

template<class Form>
using Handler = void (Form::*)();

template<class Form>
struct ImageRow
{
    TImage *Form::*field;
    const char *name;
    QRect bounds;
    bool visible = false;
    const char *picture = nullptr; // an embedded picture, or none
    bool autoSize = false;
    Handler<Form> onClick = nullptr;
    Handler<Form> onMouseEnter = nullptr;
    Handler<Form> onMouseLeave = nullptr;
    const char *accessibleName = nullptr; // what a screen reader says
    QAccessible::Role accessibleRole = QAccessible::Graphic; // Button: also for the keyboard
};

template<class Form>
struct LabelRow
{
    TLabel *Form::*field;
    const char *name;
    QRect bounds;
    bool visible = false;
    const char *caption = "";
    TFont font = {};
    bool transparent = true;
    TColor color = clSilver;
    bool autoSize = true;
    bool wordWrap = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    Handler<Form> onClick = nullptr;
    Handler<Form> onMouseEnter = nullptr;
    Handler<Form> onMouseLeave = nullptr;
    QAccessible::Role accessibleRole = QAccessible::StaticText; // Button: also for the keyboard
    const char *accessibleDescription = nullptr; // what a screen reader adds to the name
};

// A text box is built when it is first used, unless it shows from the start.
template<class Form>
struct EditRow
{
    Deferred<TEdit> Form::*field;
    const char *name;
    QRect bounds;
    bool visible = false;
    const char *text = "";
    TFont font = {};
    const char *accessibleName = nullptr;
};

template<class Form>
using ControlRow = std::variant<ImageRow<Form>, LabelRow<Form>, EditRow<Form>>;

// The kind of row that describes a control held in a field of type Field.
template<class Form, class Field>
struct RowKind;
template<class Form>
struct RowKind<Form, TImage *> { using type = ImageRow<Form>; };
template<class Form>
struct RowKind<Form, TLabel *> { using type = LabelRow<Form>; };
template<class Form>
struct RowKind<Form, Deferred<TEdit>> { using type = EditRow<Form>; };
template<class Form, class Field>
using RowOf = typename RowKind<Form, Field>::type;

template<class Form>
struct FormDescription
{
    const char *caption;
    const char *accessibleName = nullptr; // what the window is, for a screen reader
    QRect bounds; // outer top-left corner, client width and height
    Handler<Form> onCreate = nullptr;
    std::vector<ControlRow<Form>> controls;

    // The row that describes the control in `field`, or nullptr.
    template<class Field>
    const RowOf<Form, Field> *rowOf(Field Form::*field) const
    {
        for (const ControlRow<Form> &row : controls) {
            if (const auto *found = std::get_if<RowOf<Form, Field>>(&row); found && found->field == field)
                return found;
        }
        return nullptr;
    }

    // The designed place and size of a control, for whatever else must fit
    // it: its pictures, the art drawn around it.
    template<class Field>
    QRect boundsOf(Field Form::*field) const
    {
        const auto *row = rowOf(field);
        return row ? row->bounds : QRect();
    }

    // The built-in picture a picture control starts with, or nullptr.
    const char *pictureOf(TImage *Form::*field) const
    {
        const auto *row = rowOf(field);
        return row ? row->picture : nullptr;
    }
};

#endif // FORMDESCRIPTION_H
