// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TEDIT_H
#define TEDIT_H

#include <QLineEdit>

// A one-line text box. It always lies above the window's pictures and labels.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    QString Text() const { return text(); }
};

#endif // TEDIT_H
