// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FORMDESCRIPTION_H
#define FORMDESCRIPTION_H

#include "deferred.h"
#include "tcolor.h"
#include "tfont.h"

#include <QAccessible>
#include <QRect>

#include <type_traits>
#include <variant>
#include <vector>

class TEdit;
class TImage;
class TLabel;

// A window as designed: its caption, place and client size, and its controls
// in paint order (the first is painted first; an edit box lies above all).
// Each row names the form's field that receives the control and the form's
// methods bound to its events. FormBuilder turns a description into controls.

template<class Form>
using Handler = void (Form::*)();

template<class Form>
struct ImageRow
{
    TImage *Form::*field;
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
    QRect bounds;
    bool visible = false;
    const char *text = "";
    TFont font = {};
    const char *accessibleName = nullptr;
};

template<class Form>
using ControlRow = std::variant<ImageRow<Form>, LabelRow<Form>, EditRow<Form>>;

template<class Form>
struct FormDescription
{
    const char *caption;
    const char *accessibleName = nullptr; // what the window is, for a screen reader
    QRect bounds; // outer top-left corner, client width and height
    Handler<Form> onCreate = nullptr;
    std::vector<ControlRow<Form>> controls;

    // The designed place and size of a control, for whatever else must fit
    // it: its pictures, the art drawn around it.
    template<class Field>
    QRect boundsOf(Field Form::*field) const
    {
        for (const ControlRow<Form> &row : controls) {
            const QRect *found = std::visit(
                [field](const auto &r) -> const QRect * {
                    if constexpr (std::is_same_v<decltype(r.field), Field Form::*>)
                        return r.field == field ? &r.bounds : nullptr;
                    return nullptr;
                },
                row);
            if (found)
                return *found;
        }
        return {};
    }

    // The built-in picture a picture control starts with, or nullptr.
    const char *pictureOf(TImage *Form::*field) const
    {
        for (const ControlRow<Form> &row : controls) {
            if (const auto *image = std::get_if<ImageRow<Form>>(&row); image && image->field == field)
                return image->picture;
        }
        return nullptr;
    }
};

#endif // FORMDESCRIPTION_H
