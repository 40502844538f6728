// SPDX-License-Identifier: GPL-3.0-or-later
#include "startpage.h"

#include "gameinstall.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Builds the page that offers to make a class folder, open one or choose a recent one. It opens
// nothing itself: the two buttons and the list only emit signals, and recentChosen carries the
// path stored with the list's item. The constructor leaves both the list and the text that stands
// in for it visible, so setRecent() has to be called, with an empty list too, for the page to show
// just one of them.
constexpr int folderRole = Qt::UserRole;
}

StartPage::StartPage(const GameInstall &game, QWidget *parent)
    : QWidget(parent)
{
    auto *title = new QLabel(tr("A folder of pictures and a hero for each class"));
    QFont large = title->font();
    // Relative to the user's own font: 10 points become 14.
    large.setPointSizeF(large.pointSizeF() * 1.4);
    large.setBold(true);
    title->setFont(large);
    auto *explanation = new QLabel(
        tr("The game shows the pictures and the hero of the folder it starts in. Make a class folder, put your "
           "own pictures and hero in it, then make the shortcut that your pupils start the game with."));
    explanation->setWordWrap(true);

    auto *make = new QPushButton(tr("&Make a new class folder…"));
    auto *open = new QPushButton(tr("&Open a class folder…"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(make);
    buttons->addWidget(open);
    buttons->addStretch(1);

    recentLabel = new QLabel(tr("&Recent class folders:"));
    recent = new QListWidget;
    // The underlined letter of the label then moves the focus to the list, which has no text of
    // its own to carry one.
    recentLabel->setBuddy(recent);
    noRecent = new QLabel(tr("No class folder has been opened here yet. Click “Make a new class folder…” to make "
                             "one for a class, or “Open a class folder…” to open one made before, for example by "
                             "a colleague or on another computer."));
    noRecent->setObjectName(QStringLiteral("noRecent"));
    noRecent->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(explanation);
    // Asked only here, so the notice does not change during the page's life.
    if (!game.problem().isEmpty()) {
        auto *missing = new QLabel(tr("%1 Opening and checking a class folder works without the game; making one, "
                                      "putting the game's own pictures back, trying the game and making shortcuts "
                                      "need it.")
                                       .arg(game.problem()));
        missing->setWordWrap(true);
        layout->addWidget(missing);
    }
    layout->addLayout(buttons);
    layout->addSpacing(12);
    layout->addWidget(recentLabel);
    layout->addWidget(recent, 1);
    // The list and this text both have stretch 1 and take turns, so the buttons above keep their
    // place whichever is shown.
    layout->addWidget(noRecent, 1, Qt::AlignTop);

    connect(make, &QPushButton::clicked, this, &StartPage::newRequested);
    connect(open, &QPushButton::clicked, this, &StartPage::openRequested);
    connect(recent, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { Q_EMIT recentChosen(item->data(folderRole).toString()); });
}

void StartPage::setRecent(const QStringList &folders)
{
    recent->clear();
    for (const QString &folder : folders) {
        auto *item = new QListWidgetItem(QStringLiteral("%1 — %2").arg(QDir(folder).dirName(),
                                                                         QDir::toNativeSeparators(folder)));
        // The item's text is made for reading, with the folder's name and native separators, so
        // the path is kept apart, exactly as it was given.
        item->setData(folderRole, folder);
        recent->addItem(item);
    }
    // The first folder can then be opened from the keyboard at once. In an empty list this selects
    // nothing.
    recent->setCurrentRow(0);
    recentLabel->setVisible(!folders.isEmpty());
    recent->setVisible(!folders.isEmpty());
    noRecent->setVisible(folders.isEmpty());
}
