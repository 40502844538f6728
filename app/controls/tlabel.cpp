// SPDX-License-Identifier: GPL-3.0-or-later
#include "tlabel.h"

#include <QPainter>

namespace {

// The text as the label draws it: "&&" is one "&", a single "&" is not drawn.
QString withoutMnemonics(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size())
            break;
        result += text[i];
    }
    return result;
}

} // namespace

TLabel::TLabel(QWidget *parent)
    : TControl(parent, QAccessible::StaticText)
{
}

// With the keyboard focus a label shows what it shows under the mouse:
// gaining it runs the mouse-enter handler, losing it the mouse-leave
// handler. A picture button does not: its hover picture is read from disk
// on every enter, and the focus ring already marks it.
void TLabel::focusInEvent(QFocusEvent *event)
{
    if (onMouseEnter)
        onMouseEnter();
    TControl::focusInEvent(event);
}

void TLabel::focusOutEvent(QFocusEvent *event)
{
    if (onMouseLeave)
        onMouseLeave();
    TControl::focusOutEvent(event);
}

void TLabel::setCaption(const QString &text)
{
    caption = text;
    setAccessibleName(withoutMnemonics(shownText()));
    if (AutoSize)
        resize(sizeHint());
    update();
}

void TLabel::setColor(TColor value)
{
    color = value;
    update();
}

QSize TLabel::sizeHint() const
{
    return fontMetrics().size(textFlags(), shownText());
}

QString TLabel::shownText() const
{
    QString text = caption.left(maxShownLength);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

int TLabel::textFlags() const
{
    int flags = Qt::TextShowMnemonic | Qt::AlignTop | int(Alignment);
    if (WordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!Transparent)
        painter.fillRect(rect(), toQColor(color));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), textFlags(), shownText());
    paintFocusRing(painter);
}
