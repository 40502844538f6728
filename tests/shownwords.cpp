// SPDX-License-Identifier: GPL-3.0-or-later
#include "shownwords.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextDocumentFragment>

namespace {

// Collects the texts a window shows, compares them as words with the English ones, and finds
// controls laid out too small. shownTexts() walks the window's widgets, and englishLeft() takes
// two such lists and keeps the words they share. squeezedControls() works apart from them and
// shares only the test for scrolled contents. Texts of child widgets are found only while the
// window is on screen, since a hidden one has no visible region.
QString plain(const QString &text)
{
    QString shown = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    // A doubled & stands for a real one, so it is parked as \x01 while the mnemonic marks go:
    // "R&&D &File" becomes "R&D File".
    return shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// Shown, and not a part of a scroll area's contents other than a header.
bool isShown(const QWidget *widget, const QWidget *window)
{
    // The region is also empty for a control scrolled out of view or wholly covered by others.
    return widget->isVisibleTo(window) && !widget->visibleRegion().isEmpty();
}

// Climbs from the widget's parent up to the window, looking for a parent that is the viewport of a
// scroll area. Headers and scroll bars are children of the area and not of its viewport, so they
// do not count as contents.
bool insideScrolledContents(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()); area && area->viewport() == parent)
            return true;
    }
    return false;
}

QSet<QString> wordsOf(const QStringList &texts)
{
    // Takes out whole runs of non-space characters: "Open lesson.pas #FF0000" leaves "Open".
    static const QRegularExpression leftOut(QStringLiteral(R"(\S*[/\\.:*]\S*|#[0-9A-Fa-f]+)"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const QRegularExpression letters(QStringLiteral(R"(\p{L}+)"));
    QSet<QString> words;
    for (QString text : texts) {
        text.remove(leftOut);
        for (const QRegularExpressionMatch &match : letters.globalMatch(text)) {
            // The first run of plain letters must be the whole word. "giờ" yields only "gi" and is
            // dropped, where "Open" yields itself and is kept in lower case.
            if (word.match(match.captured()).captured() == match.captured())
                words.insert(match.captured().toLower());
        }
    }
    return words;
}

} // namespace

QStringList shownTexts(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    const auto addActions = [&texts](const QList<QAction *> &actions) {
        for (const QAction *action : actions) {
            if (action->isVisible() && !action->isSeparator())
                texts << plain(action->text()) << action->toolTip();
        }
    };
    // A menu's entries are actions and not child widgets, so the loop below would not meet them.
    if (auto *menu = qobject_cast<QMenu *>(window))
        addActions(menu->actions());
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!isShown(widget, window))
            continue;
        // Only tool tips and titles are skipped inside scrolled contents; the texts of labels,
        // buttons and the like there are still taken.
        if (!insideScrolledContents(widget, window))
            texts << widget->toolTip() << widget->windowTitle();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << plain(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << plain(button->text());
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->text() << edit->placeholderText();
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            texts << plain(group->title());
        // Every entry counts, though the closed box shows just one. In this chain the header must
        // be tested before the item view: QHeaderView is itself a QAbstractItemView and would
        // otherwise be read as a table of items.
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int item = 0; item < combo->count(); ++item)
                texts << combo->itemText(item);
        } else if (auto *header = qobject_cast<QHeaderView *>(widget); header && header->model()) {
            for (int section = 0; section < header->count(); ++section) {
                if (!header->isSectionHidden(section))
                    texts << header->model()->headerData(section, header->orientation()).toString();
            }
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            // Goes through all rows under the view's root, also those scrolled out of sight, but
            // not into the children of tree items.
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
                    texts << model->index(row, column, view->rootIndex()).data().toString();
            }
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                texts << plain(tabs->tabText(tab)) << tabs->tabToolTip(tab);
        }
    }
    texts.removeAll(QString());
    return texts;
}

// With "File Pascal" in both lists and "Pascal" allowed, "file" is left. The allowed words are put
// in lower case because wordsOf() returns its words so, and the result is sorted because a set has
// no fixed order.
QStringList englishLeft(const QStringList &shown, const QStringList &english, const QStringList &allowed)
{
    QSet<QString> left = wordsOf(shown) & wordsOf(english);
    for (const QString &word : allowed)
        left.remove(word.toLower());
    QStringList words(left.cbegin(), left.cend());
    words.sort();
    return words;
}

QStringList squeezedControls(QWidget *window)
{
    QStringList squeezed;
    const auto describe = [](const QWidget *widget, QSize size, QSize needed) {
        const QString text = qobject_cast<const QLabel *>(widget) ? qobject_cast<const QLabel *>(widget)->text()
                             : qobject_cast<const QAbstractButton *>(widget) ? qobject_cast<const QAbstractButton *>(widget)->text()
                             : widget->objectName();
        return QStringLiteral("%1 \"%2\": %3x%4 < %5x%6")
            .arg(QString::fromLatin1(widget->metaObject()->className()), text)
            .arg(size.width())
            .arg(size.height())
            .arg(needed.width())
            .arg(needed.height());
    };
    // findChildren() leaves out the window itself, which may be too small as well.
    const QList<QWidget *> widgets = QList<QWidget *>{window} + window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        // The parts of a control that the control itself sizes.
        if (insideScrolledContents(widget, window) || qobject_cast<QAbstractScrollArea *>(widget->parentWidget())
            || qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
            continue;
        const QSizePolicy policy = widget->sizePolicy();
        const QSize hint = widget->minimumSizeHint();
        // A minimum set on the control replaces its hint, as layouts take it.
        QSize needed(widget->minimumWidth() > 0 ? widget->minimumWidth() : hint.width(),
                     widget->minimumHeight() > 0 ? widget->minimumHeight() : hint.height());
        // Layouts disregard the hint of an ignored direction, so no size is asked for there.
        if (policy.horizontalPolicy() == QSizePolicy::Ignored)
            needed.setWidth(0);
        if (policy.verticalPolicy() == QSizePolicy::Ignored)
            needed.setHeight(0);
        // Comes after the policies, so a control that wraps its text still needs its full height
        // at the present width, even where the vertical policy is Ignored.
        if (widget->hasHeightForWidth())
            needed.setHeight(qMax(needed.height(), widget->heightForWidth(widget->width())));
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // A text box's size hint does not grow with its text, so the text is measured apart.
            // At 120 wide it does not fit contents of 130 with margins of 8 on both sides, which
            // leave 114.
            const int textWidth = edit->fontMetrics().horizontalAdvance(edit->text());
            if (textWidth > edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right())
                squeezed << describe(widget, widget->size(), QSize(textWidth, needed.height())) + QStringLiteral(" (text ") + edit->text() + u')';
        }
        // One direction too small is enough; a size equal to the need passes.
        if (widget->width() < needed.width() || widget->height() < needed.height())
            squeezed << describe(widget, widget->size(), needed);
    }
    return squeezed;
}
