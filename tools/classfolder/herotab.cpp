// SPDX-License-Identifier: GPL-3.0-or-later
#include "herotab.h"

#include "classfolder.h"
#include "herofile.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QValidator>
#include <QVBoxLayout>

namespace {

// A name the game cannot read back whole cannot be typed or pasted.
class NameValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // Invalid, unlike Intermediate, makes the line edit refuse the change at once. An empty name
    // passes, so the field can be cleared.
    State validate(QString &input, int &) const override
    {
        return HeroFile::nameProblem(input).isEmpty() ? Acceptable : Invalid;
    }
};

} // namespace

HeroTab::HeroTab(QWidget *parent)
    : QWidget(parent)
{
    name = new QLineEdit;
    name->setValidator(new NameValidator(name));
    boy = new QRadioButton(tr("&Boy (trai)"));
    girl = new QRadioButton(tr("G&irl (gai)"));
    auto *genders = new QButtonGroup(this);
    genders->addButton(boy);
    genders->addButton(girl);
    level = new QSpinBox;
    level->setRange(0, HeroFile::maxLevel);

    auto *form = new QFormLayout;
    form->addRow(tr("Hero's &name:"), name);
    auto *genderRow = new QHBoxLayout;
    genderRow->addWidget(boy);
    genderRow->addWidget(girl);
    genderRow->addStretch(1);
    form->addRow(tr("The hero is a:"), genderRow);
    form->addRow(tr("L&evel:"), level);

    warning = new QLabel;
    warning->setWordWrap(true);
    save = new QPushButton(tr("Sa&ve the hero"));

    picture = new QLabel;
    // The place keeps the size of the boy's picture whichever hero is chosen, so the layout does
    // not jump.
    picture->setFixedSize(GameFile::heroPicture(true).size);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setFrameShape(QFrame::StyledPanel);
    note = new QLabel;
    note->setWordWrap(true);

    auto *fields = new QVBoxLayout;
    fields->addLayout(form);
    fields->addWidget(warning);
    fields->addWidget(save, 0, Qt::AlignLeft);
    fields->addStretch(1);
    auto *shown = new QVBoxLayout;
    shown->addWidget(picture);
    shown->addWidget(note);
    shown->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(shown);

    connect(name, &QLineEdit::textChanged, this, &HeroTab::changed);
    // The two buttons exclude each other, so the boy's signal reports a switch in both directions.
    // Connecting the girl's as well would run changed() twice for one click.
    connect(boy, &QRadioButton::toggled, this, &HeroTab::changed);
    connect(level, &QSpinBox::valueChanged, this, &HeroTab::changed);
    // The tab only hands out the values and writes no file. The saved values stay as they were
    // until fill() runs again, so the hero still counts as unsaved until then.
    connect(save, &QPushButton::clicked, this,
            [this] { Q_EMIT saveRequested(name->text(), boy->isChecked(), level->value()); });
}

// Takes the hero read from the folder as the new saved state, puts it into the fields, and
// refreshes the warning, the pictures and the button last, when everything they depend on is set.
void HeroTab::fill(const ClassFolder &folder, bool canWrite)
{
    writable = canWrite;
    const ClassFolder::Hero read = folder.hero();
    readable = read.error.isEmpty();
    savedName = QString::fromStdString(read.hero.ten);
    savedBoy = read.hero.isBoy();
    savedLevel = read.hero.lv;
    {
        // Without the blockers, setting the name would run changed() while the gender and level
        // still belong to the previous hero. They end with this block, so later edits are noticed
        // again.
        const QSignalBlocker blockName(name);
        const QSignalBlocker blockBoy(boy);
        const QSignalBlocker blockLevel(level);
        // The validator does not stand between the file and the box: a name
        // it would refuse is shown as the game reads it.
        name->setText(savedName);
        (savedBoy ? boy : girl)->setChecked(true);
        level->setValue(savedLevel);
    }
    if (!readable) {
        warning->setText(tr("The game cannot read this hero file: %1. Saving writes a new one.").arg(read.error));
    } else if (read.foreign) {
        warning->setText(tr("This hero file was not written by this tool (another code page, other lines or another "
                            "way of writing them). It is shown as the game reads it, and is only replaced when you "
                            "save."));
    } else {
        warning->clear();
    }
    warning->setVisible(!warning->text().isEmpty());
    updatePicture(folder);
    // The blocked signals left the save button as it was, so it is brought up to date here.
    changed();
}

void HeroTab::updatePicture(const ClassFolder &folder)
{
    // Both pictures are kept, so switching between boy and girl does not go back to the folder.
    boyPicture = folder.picture(GameFile::heroPicture(true));
    girlPicture = folder.picture(GameFile::heroPicture(false));
    showPicture();
}

bool HeroTab::hasUnsavedChanges() const
{
    // Compares values instead of remembering that something was edited: a level changed from 3 to
    // 4 and back to 3 is no change.
    return name->text() != savedName || boy->isChecked() != savedBoy || level->value() != savedLevel;
}

void HeroTab::changed()
{
    // An unreadable file may be saved over without any edit. The name is checked again because
    // fill() can put one into the box that the validator would refuse.
    save->setEnabled(writable && (hasUnsavedChanges() || !readable)
                     && HeroFile::nameProblem(name->text()).isEmpty());
    showPicture();
}

// As the hero choice shows it: nothing without a name, else the boy's or
// the girl's picture at its size, cut to the hero's place.
void HeroTab::showPicture()
{
    const GameFile &file = GameFile::heroPicture(boy->isChecked());
    const QImage &image = boy->isChecked() ? boyPicture : girlPicture;
    // Tested before the picture, so a missing name is the reason given even when the picture
    // cannot be shown either.
    if (name->text().isEmpty()) {
        picture->clear();
        note->setText(tr("Without a name the game shows no hero."));
    } else if (image.isNull()) {
        picture->clear();
        note->setText(tr("The game cannot show %1.").arg(QString::fromLatin1(file.path)));
    } else {
        // The copy starts at the top left corner and never scales: a larger picture loses its
        // right and bottom edges, a smaller one is padded to the full size.
        picture->setPixmap(QPixmap::fromImage(image.copy(QRect(QPoint(), file.size))));
        note->setText(tr("The game shows %1.").arg(QString::fromLatin1(file.path)));
    }
    picture->setAccessibleName(tr("The hero's picture"));
    picture->setAccessibleDescription(note->text());
}
