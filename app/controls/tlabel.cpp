// SPDX-License-Identifier: GPL-3.0-or-later
#include "tlabel.h"

#include <QPainter>

QString TLabel::withoutMnemonics(const QString &text)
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

TLabel::TLabel(QWidget *parent)
    : TControl(parent, QAccessible::StaticText)
{
}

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
    textChanged();
}

void TLabel::setTransparent(bool value)
{
    transparent = value;
    update();
}

void TLabel::setAutoSize(bool value)
{
    sizedToText = value;
    textChanged();
}

void TLabel::setWordWrap(bool value)
{
    wrapped = value;
    textChanged();
}

void TLabel::setAlignment(Qt::Alignment value)
{
    aligned = value;
    textChanged();
}

void TLabel::textChanged()
{
    if (sizedToText)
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
    int flags = Qt::TextShowMnemonic | Qt::AlignTop | int(aligned);
    if (wrapped)
        flags |= Qt::TextWordWrap;
    return flags;
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!transparent)
        painter.fillRect(rect(), toQColor(color));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), textFlags(), shownText());
    paintFocusRing(painter);
}
