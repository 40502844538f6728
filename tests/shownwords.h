// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SHOWNWORDS_H
#define SHOWNWORDS_H

#include <QString>
#include <QStringList>

class QWidget;

// What a person sees of a window or menu, to find the English left in a
// Vietnamese one: its title, and of every control shown in it the texts,
// tool tips, placeholders, combo box entries, header sections, the items
// of lists and tables, tab names and menu entries, without the & of mnemonics.
QStringList shownTexts(QWidget *window);

// The words of `shown` that are also words of `english`, the same window in
// English, but for those allowed. Only words of two or more plain Latin
// letters count (a Vietnamese word with its marks cannot be English), and
// paths, file names, file patterns and colour codes are left out.
QStringList englishLeft(const QStringList &shown, const QStringList &english, const QStringList &allowed);

// The controls of the window shown smaller than they need: narrower or
// lower than their minimum size hint (or lower than their text needs at
// their width, for wrapped text), or a text box narrower than its text.
// Each as "class name: size < needed".
QStringList squeezedControls(QWidget *window);

#endif // SHOWNWORDS_H
