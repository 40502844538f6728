// SPDX-License-Identifier: GPL-3.0-or-later
#include "newclassdialog.h"

#include "classfolder.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// Asks for a name and a parent folder, and can be confirmed only while the two make an acceptable
// new path. Edits to either field, and a folder picked with the button, go through check(), which
// sets the message and the button together. Nothing is made on disk here; name() and
// parentFolder() hand over the answers.
NewClassDialog::NewClassDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("New class folder"));
    auto *layout = new QVBoxLayout(this);
    auto *explanation = new QLabel(tr("The new folder starts as a copy of the game's own pictures and hero. "
                                      "Every pupil's account can read it where it is proposed."));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    auto *form = new QFormLayout;
    nameEdit = new QLineEdit;
    nameEdit->setPlaceholderText(tr("for example Lớp 6A"));
    form->addRow(tr("Class &name:"), nameEdit);
    parentEdit = new QLineEdit(QDir::toNativeSeparators(ClassFolder::defaultParent()));
    auto *choose = new QPushButton(tr("C&hoose…"));
    choose->setAccessibleName(tr("Choose the folder that holds the class folders"));
    auto *parentRow = new QHBoxLayout;
    parentRow->addWidget(parentEdit, 1);
    parentRow->addWidget(choose);
    form->addRow(tr("&In the folder:"), parentRow);
    // The buddy of the row's label is its first field.
    if (auto *label = qobject_cast<QLabel *>(form->labelForField(parentRow)))
        label->setBuddy(parentEdit);
    layout->addLayout(form);

    problem = new QLabel;
    problem->setWordWrap(true);
    layout->addWidget(problem);

    auto *buttons = new QDialogButtonBox;
    make = buttons->addButton(tr("&Make the folder"), QDialogButtonBox::AcceptRole);
    make->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    // The dialog takes the size its texts need, the reason for a bad name
    // included, which a window's layout otherwise ignores when text wraps.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(nameEdit, &QLineEdit::textChanged, this, &NewClassDialog::check);
    connect(parentEdit, &QLineEdit::textChanged, this, &NewClassDialog::check);
    connect(choose, &QPushButton::clicked, this, &NewClassDialog::chooseParent);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The proposed folder was filled in before the signals were connected, so the first check has
    // to be called. The name is still empty, which leaves the button disabled without a message.
    check();
}

QString NewClassDialog::name() const
{
    // Not trimmed, so it is exactly the text that check() tested.
    return nameEdit->text();
}

QString NewClassDialog::parentFolder() const
{
    // Text of spaces alone becomes empty here, which keeps the button disabled.
    return QDir::fromNativeSeparators(parentEdit->text().trimmed());
}

void NewClassDialog::check()
{
    // The whole parent folder can be read, as wide as the screen allows.
    const int pathWidth = parentEdit->fontMetrics().horizontalAdvance(parentEdit->text())
                          + parentEdit->minimumSizeHint().width();
    const QRect screenSpace = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // The path's width plus the room the field itself needs, limited to three quarters of the
    // screen: at most 1440 on a screen 1920 wide. The dialog's size follows its layout, so it
    // widens with the field.
    parentEdit->setMinimumWidth(qMin(pathWidth, screenSpace.width() * 3 / 4));

    // An empty name gives no message, since the teacher has simply not typed yet; it only keeps
    // the button disabled.
    QString why = nameEdit->text().isEmpty() ? QString() : ClassFolder::nameProblem(nameEdit->text());
    // The disk is asked only about a name that passed the check before. A plain file of that name
    // blocks it as well as a folder.
    if (why.isEmpty() && !nameEdit->text().isEmpty() && QFileInfo::exists(QDir(parentFolder()).filePath(name())))
        why = tr("There is already a folder of this name there.");
    problem->setText(why);
    // A hidden label takes no room, so the dialog shrinks again once the problem is gone.
    problem->setVisible(!why.isEmpty());
    make->setEnabled(why.isEmpty() && !nameEdit->text().isEmpty() && !parentFolder().isEmpty());
}

void NewClassDialog::chooseParent()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Where to make the class folder"), parentFolder());
    // Cancelling returns an empty path and leaves the typed folder alone. A chosen one reaches
    // check() through the field's change signal.
    if (!folder.isEmpty())
        parentEdit->setText(QDir::toNativeSeparators(folder));
}
