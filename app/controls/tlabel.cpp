// SPDX-License-Identifier: GPL-3.0-or-later
#include "tlabel.h"

#include <QAccessible>
#include <QPainter>

QString TLabel::withoutMnemonics(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A "&" steps on to the character after it, which is kept whatever it is: "&Save" gives
        // "Save", "A && B" gives "A & B", and a "&" at the very end is dropped.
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

// A picture does not do the same: its enter handler may read a file, which
// a Tab key held down would read over and over, and the focus ring marks it.
void TLabel::showFocus(bool shown)
{
    TControl::showFocus(shown);
    // These are the signals the mouse sends, so one pair of handlers serves both.
    if (shown)
        Q_EMIT entered();
    else
        Q_EMIT left();
}

void TLabel::setCaption(const QString &text)
{
    // Taken before written changes; comparing drawn text means that going from "Play" to "&Play"
    // is not announced.
    const QString before = drawnText();
    written = text;
    const QString after = drawnText();
    QString name = after;
    name.replace(u'\n', u' ');
    setAccessibleName(name);
    textChanged();
    if (after != before && isVisible() && accessibleRole() == QAccessible::StaticText && QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, before, after);
        QAccessible::updateAccessibility(&event);
    }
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

// Measuring text starts the font machinery, which a label that does not
// show yet does not need: it takes the size of its text when it shows.
void TLabel::textChanged()
{
    // A hidden label only notes that its size is due; showEvent settles it through
    // takePendingSize.
    if (sizedToText) {
        if (isVisible())
            resize(sizeHint());
        else
            sizePending = true;
    }
    update();
}

void TLabel::takePendingSize()
{
    // Automatic sizing may have been switched off since the size was put off; the label then keeps
    // the size it has.
    if (sizePending && sizedToText)
        resize(sizeHint());
    sizePending = false;
}

void TLabel::showEvent(QShowEvent *event)
{
    takePendingSize();
    TControl::showEvent(event);
}

QString TLabel::drawnText() const
{
    return withoutMnemonics(shownText());
}

void TLabel::setVisible(bool visible)
{
    // Worked out before the base class changes the visibility. A label that shows only because its
    // window opens is not announced here, as its parent is not visible yet.
    const bool appears = visible && !isVisible() && parentWidget() && parentWidget()->isVisible();
    TControl::setVisible(visible);
    if (appears && isVisible() && !written.isEmpty() && accessibleRole() == QAccessible::StaticText
        && QAccessible::isActive()) {
        QAccessibleTextInsertEvent event(this, 0, drawnText());
        QAccessible::updateAccessibility(&event);
    }
}

void TLabel::setColor(TColor value)
{
    background = value;
    update();
}

QSize TLabel::sizeHint() const
{
    // Measures with the same flags and text that paintEvent draws with; the two must stay in step.
    return fontMetrics().size(textFlags(), shownText());
}

QString TLabel::shownText() const
{
    // Cutting first keeps the work below small however long the caption is. The limit counts
    // characters as written, "&" marks included.
    QString text = written.left(maxShownLength);
    // The pair goes first: replacing a lone "\r" before it would turn "\r\n" into two line breaks.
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
        painter.fillRect(rect(), toQColor(background));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), textFlags(), shownText());
}
