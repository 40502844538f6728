// SPDX-License-Identifier: GPL-3.0-or-later
#include "classpage.h"

#include "checktab.h"
#include "fitdialog.h"
#include "herotab.h"
#include "picturestab.h"
#include "shortcut.h"
#include "teacherlanguage.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The page shows one class folder at a time and turns the teacher's clicks into changes on disk.
// setFolder() stores the folder and calls refresh(), which checks the files, hands the rows to the
// tabs and renews the file watches. Actions that may throw run through attempt(), and those that
// change the folder's files end in refresh(), whether they succeeded or not. Changes made by other
// programs reach the same refresh() through the watcher and a short timer. Until setFolder() has
// been called there is no folder, and the actions return at once.
const QString pictureFolderKey = QStringLiteral("pictureFolder");

// Where the teacher's pictures are: where the last one came from, else the
// account's Pictures folder.
QString pictureFolder()
{
    for (const QString &folder : {TeacherLanguage::settings().value(pictureFolderKey).toString(),
                                  QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)}) {
        // A remembered folder may be gone, for example on a drive that was unplugged, so each
        // candidate must still be a directory before it is offered.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

} // namespace

// The widgets are made without a parent and get one when their layout is set on the page. In this
// body the name attempt means the parameter, which has already been moved from; only the member
// functions may call the stored one.
ClassPage::ClassPage(const GameInstall &game, Attempt attempt, QWidget *parent)
    : QWidget(parent)
    , game(game)
    , attempt(std::move(attempt))
{
    path = new QLabel;
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *showFolder = new QPushButton(tr("Show the fol&der"));
    auto *header = new QHBoxLayout;
    header->addWidget(path, 1);
    header->addWidget(showFolder);

    readiness = new QLabel;
    readiness->setWordWrap(true);
    QFont bold = readiness->font();
    bold.setBold(true);
    readiness->setFont(bold);
    readOnly = new QLabel(tr("You may not change the files of this folder: you can look at it, and check it."));
    readOnly->setWordWrap(true);
    leftovers = new QLabel;
    leftovers->setObjectName(QStringLiteral("leftovers"));
    leftovers->setWordWrap(true);
    leftovers->hide();

    tabs = new QTabWidget;
    pictures = new PicturesTab;
    hero = new HeroTab;
    checks = new CheckTab;
    tabs->addTab(pictures, tr("Pictures"));
    tabs->addTab(hero, tr("Hero"));
    tabs->addTab(checks, tr("Check"));

    auto *playButton = new QPushButton(tr("&Try the game"));
    playButton->setToolTip(tr("Starts the game in this class folder, as a pupil's shortcut does."));
    auto *shortcutButton = new QPushButton(tr("Make the &shortcuts"));
    shortcutButton->setToolTip(tr("Puts a shortcut that starts the game in this class folder where every account "
                                  "finds it, asking for the administrator's right."));
    auto *footer = new QHBoxLayout;
    footer->addWidget(playButton);
    footer->addWidget(shortcutButton);
    footer->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(readiness);
    layout->addWidget(readOnly);
    layout->addWidget(leftovers);
    layout->addWidget(tabs, 1);
    layout->addLayout(footer);

    // Files written by other programs come in bursts: the folder is read
    // again once they have settled.
    refreshSoon.setSingleShot(true);
    // start() on a running timer begins the wait anew, so the 300 ms count from the last change:
    // with changes at 0, 100 and 250 ms, one refresh comes at about 550 ms.
    refreshSoon.setInterval(300);
    connect(&refreshSoon, &QTimer::timeout, this, &ClassPage::refresh);
    connect(&watcher, &QFileSystemWatcher::directoryChanged, &refreshSoon, qOverload<>(&QTimer::start));
    connect(&watcher, &QFileSystemWatcher::fileChanged, &refreshSoon, qOverload<>(&QTimer::start));

    connect(showFolder, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(folderPath())); });
    connect(pictures, &PicturesTab::replaceRequested, this, &ClassPage::replacePicture);
    connect(pictures, &PicturesTab::restoreRequested, this, &ClassPage::restorePicture);
    connect(hero, &HeroTab::saveRequested, this, &ClassPage::saveHero);
    connect(playButton, &QPushButton::clicked, this, &ClassPage::play);
    connect(shortcutButton, &QPushButton::clicked, this, &ClassPage::makeShortcuts);
}

// Does not ask about unsaved changes; a caller that wants to ask has to call confirmLeaving()
// before, while the former folder is still set.
void ClassPage::setFolder(const ClassFolder &opened)
{
    folder = opened;
    path->setText(tr("Class folder: %1").arg(QDir::toNativeSeparators(folder->folder().path())));
    const bool writable = folder->isWritable();
    readOnly->setVisible(!writable);
    // refresh() only ever sets this message, so it has to be emptied here, or the new folder would
    // show what was removed from the last one.
    leftovers->clear();
    leftovers->hide();
    // Must come before refresh(), which leaves a form with unsaved changes as it is: without this,
    // edits made for the former class would stay in the form of the new one.
    hero->fill(*folder, writable);
    refresh();
}

QString ClassPage::folderPath() const
{
    return folder ? folder->folder().path() : QString();
}

bool ClassPage::confirmLeaving()
{
    if (!folder || !hero->hasUnsavedChanges())
        return true;
    QMessageBox question(QMessageBox::Question, tr("The hero is not saved"),
                         tr("You changed the hero of %1 without saving it.").arg(folder->name()),
                         QMessageBox::NoButton, this);
    QPushButton *discard = question.addButton(tr("&Leave it unsaved"), QMessageBox::DestructiveRole);
    question.addButton(tr("&Stay"), QMessageBox::RejectRole);
    question.exec();
    // Only an explicit click on the discarding button lets the teacher leave. Closing the question
    // or pressing Escape counts as staying.
    return question.clickedButton() == discard;
}

void ClassPage::refresh()
{
    if (!folder)
        return;
    // Said until another folder is opened: the removal itself changes the
    // folder and brings the next refresh.
    QStringList removed;
    // Leftovers go before the check, so that the rows describe the folder as it is afterwards.
    for (const QString &file : folder->removeLeftovers())
        removed << ClassFolder::leftoverRemoved(file);
    if (!removed.isEmpty()) {
        leftovers->setText(removed.join(u' '));
        leftovers->show();
    }
    // One check feeds the readiness line and both tabs, so they cannot disagree with each other.
    const QList<AssetChecker::Row> rows = folder->check();
    readiness->setText(ClassFolder::readiness(rows));
    const bool writable = folder->isWritable();
    readOnly->setVisible(!writable);
    pictures->fill(*folder, rows, writable);
    checks->fill(rows);
    // A refresh may come at any moment from the watcher. Filling the form then would wipe out what
    // the teacher is typing, so with unsaved changes only the picture is brought up to date.
    if (hero->hasUnsavedChanges())
        hero->updatePicture(*folder);
    else
        hero->fill(*folder, writable);
    watch();
}

// The index is a position in GameFile::all(); a negative one means that nothing is chosen and is
// ignored.
void ClassPage::replacePicture(int index)
{
    if (!folder || index < 0)
        return;
    const GameFile &file = GameFile::all().at(std::size_t(index));
    const QString chosen = QFileDialog::getOpenFileName(
        this, tr("Choose a picture for %1").arg(QString::fromLatin1(file.path)), pictureFolder(),
        tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)"));
    if (chosen.isEmpty())
        return;
    // Stored before the picture is read, so the next dialog opens in this folder even when the
    // picture cannot be used or the teacher cancels the fitting.
    TeacherLanguage::settings().setValue(pictureFolderKey, QFileInfo(chosen).absolutePath());
    QImage picture;
    // Read before the dialog is made: a picture that cannot be read is reported by attempt() and
    // no dialog appears.
    if (!attempt([&] { picture = PictureFit::read(chosen); }))
        return;
    FitDialog dialog(file, picture, chosen, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    attempt([&] { folder->setPicture(file, dialog.fitted()); });
    refresh();
}

void ClassPage::restorePicture(int index)
{
    if (!folder || index < 0)
        return;
    const GameFile &file = GameFile::all().at(std::size_t(index));
    QMessageBox question(
        QMessageBox::Question, tr("The game's own picture"),
        tr("Put the game's own picture back in place of %1 of this class?").arg(QString::fromLatin1(file.path)),
        QMessageBox::NoButton, this);
    QPushButton *restoreIt = question.addButton(tr("&Restore the original"), QMessageBox::AcceptRole);
    question.addButton(tr("Cancel"), QMessageBox::RejectRole);
    question.setDefaultButton(restoreIt);
    question.exec();
    // Escape and Cancel both end here, with the files untouched.
    if (question.clickedButton() != restoreIt)
        return;
    attempt([&] { folder->restorePicture(file); });
    refresh();
}

void ClassPage::saveHero(const QString &name, bool boy, int level)
{
    if (!folder)
        return;
    // The form is filled again only after a successful save. When the save fails, the teacher's
    // entries stay, and refresh() keeps them too, so they can be corrected and saved again.
    if (attempt([&] { folder->setHero(name, boy, level); }))
        hero->fill(*folder, folder->isWritable());
    refresh();
}

void ClassPage::play()
{
    if (!folder)
        return;
    // Problems are thrown rather than shown here, so that attempt() words and displays them like
    // those of the other actions.
    attempt([&] {
        if (!game.problem().isEmpty())
            throw ClassFolderError(game.problem());
        // The class folder is passed as the working directory, which is what makes the game start
        // in it. The process is detached and goes on when this tool is closed.
        if (!QProcess::startDetached(game.program(), {}, folder->folder().path()))
            throw ClassFolderError(tr("Cannot start the game %1.").arg(QDir::toNativeSeparators(game.program())));
    });
}

void ClassPage::makeShortcuts()
{
    if (!folder)
        return;
    QString message;
    // The message is set only when make() returns; after an exception attempt() has already told
    // the teacher, and no second box appears.
    if (attempt([&] { message = Shortcut::make(folder->folder(), game).message; }))
        QMessageBox::information(this, Shortcut::title(folder->folder()), message);
}

// Builds the list of watches afresh after each refresh. QFileSystemWatcher drops a file that is
// deleted or replaced by a rename, so a list made once would go deaf after the first such write.
void ClassPage::watch()
{
    // removePaths() prints a warning when it is given an empty list, as it would be on the first
    // call.
    if (!watcher.files().isEmpty())
        watcher.removePaths(watcher.files());
    if (!watcher.directories().isEmpty())
        watcher.removePaths(watcher.directories());
    // Directories are watched for entries that come and go, files for changes of their contents;
    // neither kind of watch covers the other.
    QStringList paths{folder->folder().path()};
    for (const QString &sub : {QStringLiteral("img"), QStringLiteral("data")})
        paths << folder->folder().filePath(sub);
    for (const GameFile &file : GameFile::all())
        paths << folder->pathOf(file);
    for (const QString &watched : std::as_const(paths)) {
        // Paths that do not exist cannot be watched. A missing file that appears later is noticed
        // through its directory, and the refresh that follows adds it here.
        if (QFileInfo::exists(watched))
            watcher.addPath(watched);
    }
}
