// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef NEWCLASSDIALOG_H
#define NEWCLASSDIALOG_H

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name of a new class folder and where to make it.
class NewClassDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewClassDialog(QWidget *parent = nullptr);

    QString name() const;
    QString parentFolder() const;

private:
    void check();
    void chooseParent();

    QLineEdit *nameEdit;
    QLineEdit *parentEdit;
    QLabel *problem;
    QPushButton *make;
};

#endif // NEWCLASSDIALOG_H
