// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TLABEL_H
#define TLABEL_H

#include "tcolor.h"
#include "tcontrol.h"

// A plain-text caption. A single "&" is not drawn and underlines the next
// character; "&&" draws one "&". With autoSize the label takes the size of
// its text, growing from its top-left corner; otherwise its size is fixed
// and, with wordWrap, words wrap within it. A transparent label paints no
// background. Each setter takes effect at once, except that a label that
// does not show yet takes the size of its text when it shows.
//
// The keyboard focus tells of the mouse entering a label as it arrives and
// of the mouse leaving as it goes, so that what the label shows under the
// mouse shows for the keyboard too.
class TLabel : public TControl
{
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent);

    const QString &caption() const { return written; }
    void setCaption(const QString &text);

    // The caption as it is drawn: "&" marks gone, line breaks kept. Screen
    // readers read it as the label's text; its name has spaces for the
    // line breaks.
    QString drawnText() const;

    // A text label (not a button) that appears, or whose text changes while
    // it shows, tells screen readers what it now says.
    void setVisible(bool visible) override;

    TColor color() const { return background; }
    void setColor(TColor value);

    void setTransparent(bool value);
    void setAutoSize(bool value);
    void setWordWrap(bool value);
    void setAlignment(Qt::Alignment value);

    // The text as a label draws it: "&&" is one "&", a single "&" is not
    // drawn.
    static QString withoutMnemonics(const QString &text);

    // Captions longer than this are drawn cut short: nothing beyond it could
    // fit on any screen, and laying out megabytes of text would freeze the
    // window.
    static constexpr int maxShownLength = 1000;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void showFocus(bool shown) override;

private:
    QString shownText() const;
    int textFlags() const;
    void textChanged();
    void takePendingSize();

    QString written; // as set, "&" marks and all
    TColor background = clSilver;
    bool transparent = true;
    bool sizedToText = true;
    bool sizePending = false;
    bool wrapped = false;
    Qt::Alignment aligned = Qt::AlignLeft;
};

#endif // TLABEL_H
