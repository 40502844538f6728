// SPDX-License-Identifier: GPL-3.0-or-later
#include "classfolderwindow.h"

#include "classfolder.h"
#include "classfoldererror.h"
#include "classpage.h"
#include "gameversion.h"
#include "newclassdialog.h"
#include "startpage.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QStackedWidget>

namespace {

// Runs the main window: a stack of two pages, the start page and the page of the open class
// folder, with menus above. Opening and creating folders pass through attempt, which turns any
// exception into a warning box, and first ask the class page whether its folder may be left. Each
// success updates the list of recent folders, kept in the teachers' shared settings and shown both
// on the start page and in the menu. Changing the language replaces the whole window.
const QString recentKey = QStringLiteral("recentFolders");
// Applied when the list is saved: opening a ninth folder drops the one used longest ago.
constexpr int recentCount = 8;

} // namespace

ClassFolderWindow::ClassFolderWindow(const GameInstall &game, QWidget *parent)
    : QMainWindow(parent)
    , game(game)
{
    setWindowTitle(tr("Học lập trình — Class folder"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon/hoclaptrinh-64.png")));

    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New class folder…"), QKeySequence::New, this, &ClassFolderWindow::newFolder);
    file->addAction(tr("&Open class folder…"), QKeySequence::Open, this, &ClassFolderWindow::chooseFolder);
    recentMenu = file->addMenu(tr("&Recent class folders"));
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu *language = menuBar()->addMenu(tr("&Language"));
    auto *languages = new QActionGroup(this);
    const TeacherLanguage::Language current = TeacherLanguage::remembered();
    // Each language is named in itself, so that a teacher who cannot read
    // the other finds their own.
    const std::pair<QString, TeacherLanguage::Language> choices[] = {
        {QStringLiteral("Tiếng &Việt"), TeacherLanguage::Language::Vietnamese},
        {QStringLiteral("&English"), TeacherLanguage::Language::English},
    };
    for (const auto &[name, choice] : choices) {
        QAction *action = language->addAction(name);
        action->setCheckable(true);
        action->setChecked(choice == current);
        // An action group is exclusive by default, so ticking one language clears the other.
        languages->addAction(action);
        // Connected to triggered, which setChecked does not send, so ticking the current language
        // while the menu is built does not start a change.
        connect(action, &QAction::triggered, this, [this, choice = choice] { chooseLanguage(choice); });
    }

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About"), this, &ClassFolderWindow::about);

    start = new StartPage(game);
    // The page gets the window's attempt as a function, so its own actions report failures in the
    // same warning box.
    classPage = new ClassPage(game, [this](const std::function<void()> &action) { return attempt(action); });
    pages = new QStackedWidget;
    pages->addWidget(start);
    pages->addWidget(classPage);
    // The stack owns both pages and the window owns the stack, so none of them is deleted by hand.
    setCentralWidget(pages);

    connect(start, &StartPage::newRequested, this, &ClassFolderWindow::newFolder);
    connect(start, &StartPage::openRequested, this, &ClassFolderWindow::chooseFolder);
    connect(start, &StartPage::recentChosen, this, &ClassFolderWindow::openFolder);
    // Fills both the start page and the recent menu, so it has to wait until both exist.
    updateRecent();
    resize(900, 640);
}

// The window deletes itself when closed, so callers must not delete the pointer. An invalid
// geometry keeps the constructor's 900 by 640. The folder is opened after show, so a failure warns
// over a visible window, which then stays on the start page.
ClassFolderWindow *ClassFolderWindow::open(const GameInstall &game, const QString &folder, const QRect &geometry)
{
    auto *window = new ClassFolderWindow(game);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (geometry.isValid())
        window->setGeometry(geometry);
    window->show();
    if (!folder.isEmpty())
        window->openFolder(folder);
    return window;
}

QStringList ClassFolderWindow::catalogues()
{
    // Qt's own texts too: its file and colour dialogs, question buttons and
    // the menu of a text box.
    return {QStringLiteral("classfolder"), QStringLiteral("qt")};
}

// Texts are translated while the widgets are built, so the translations are loaded first and a new
// window is then made in the same place with the same folder. Unsaved work is settled before
// anything changes, as the new window reads the folder afresh.
void ClassFolderWindow::chooseLanguage(TeacherLanguage::Language language)
{
    if (!confirmLeaving())
        return;
    TeacherLanguage::remember(language);
    TeacherLanguage::apply(language, catalogues());
    // The new window shows before this one hides, so the program goes on.
    open(game, currentFolder(), geometry());
    // Hidden rather than closed, since closing would ask about unsaved work a second time.
    hide();
    // This runs from an action that belongs to the window, so deletion has to wait until control
    // is back in the event loop.
    deleteLater();
}

// Returns false both when the teacher chooses to stay and when opening fails. ClassFolder::open
// throws before the page is touched, so a failure leaves the folder shown before in place.
bool ClassFolderWindow::openFolder(const QString &path)
{
    if (!classPage->confirmLeaving())
        return false;
    return attempt([&] {
        classPage->setFolder(ClassFolder::open(path, game));
        pages->setCurrentWidget(classPage);
        setWindowTitle(tr("Học lập trình — Class folder: %1").arg(QDir(path).dirName()));
        remember(classPage->folderPath());
    });
}

QString ClassFolderWindow::currentFolder() const
{
    return classPage->folderPath();
}

bool ClassFolderWindow::confirmLeaving()
{
    return classPage->confirmLeaving();
}

// The Quit entry comes through here too, as it calls close. Ignoring the event keeps the window
// open.
void ClassFolderWindow::closeEvent(QCloseEvent *event)
{
    if (classPage->confirmLeaving())
        event->accept();
    else
        event->ignore();
}

bool ClassFolderWindow::attempt(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (...) {
        // messageOfCurrent throws the current exception again to read it, so it has to be called
        // inside this catch block.
        QMessageBox::warning(this, tr("Học lập trình — Class folder"), ClassFolderError::messageOfCurrent());
        return false;
    }
}

void ClassFolderWindow::newFolder()
{
    NewClassDialog dialog(this);
    // The question about unsaved work comes after the dialog, so cancelling the dialog never
    // raises it, and before create, so staying leaves no new folder on disk.
    if (dialog.exec() != QDialog::Accepted || !classPage->confirmLeaving())
        return;
    attempt([&] {
        const ClassFolder made = ClassFolder::create(dialog.parentFolder(), dialog.name(), game);
        classPage->setFolder(made);
        pages->setCurrentWidget(classPage);
        setWindowTitle(tr("Học lập trình — Class folder: %1").arg(made.name()));
        remember(made.folder().path());
    });
}

void ClassFolderWindow::chooseFolder()
{
    const QString recent = recentFolders().value(0);
    // Starts beside the latest folder, not in it: after "D:/Classes/6A" the dialog opens in
    // "D:/Classes". Cancelling gives an empty path.
    const QString path = QFileDialog::getExistingDirectory(
        this, tr("Open a class folder"), recent.isEmpty() ? ClassFolder::defaultParent() : QFileInfo(recent).path());
    if (!path.isEmpty())
        openFolder(path);
}

void ClassFolderWindow::remember(const QString &path)
{
    QStringList folders = recentFolders();
    // Removing before prepending keeps each path once and moves it to the front: opening C from A,
    // B, C gives C, A, B.
    folders.removeAll(path);
    folders.prepend(path);
    TeacherLanguage::settings().setValue(recentKey, folders.mid(0, recentCount));
    updateRecent();
}

QStringList ClassFolderWindow::recentFolders() const
{
    QStringList folders = TeacherLanguage::settings().value(recentKey).toStringList();
    // Folders that are gone are only left out of the result here; the stored list loses them at
    // the next remember, which saves this filtered list.
    folders.removeIf([](const QString &folder) { return !QFileInfo(folder).isDir(); });
    return folders;
}

void ClassFolderWindow::updateRecent()
{
    const QStringList folders = recentFolders();
    start->setRecent(folders);
    recentMenu->clear();
    for (const QString &folder : folders) {
        // The path is captured by value, since the list it comes from ends with this function
        // while the action lives on.
        recentMenu->addAction(QDir::toNativeSeparators(folder), this, [this, folder] { openFolder(folder); });
    }
    recentMenu->setEnabled(!folders.isEmpty());
}

void ClassFolderWindow::about()
{
    QMessageBox::about(this, tr("About"),
                       tr("<p><b>Học lập trình — Class folder</b> %1</p>"
                          "<p>Makes the folders of pictures and heroes that the game Học lập trình shows to "
                          "each class, and the shortcuts that start it in them.</p>"
                          "<p>Free software under the GNU General Public License, version 3 or later.</p>")
                           .arg(QStringLiteral(GAME_VERSION_TEXT)));
}
