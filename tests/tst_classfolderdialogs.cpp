// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog and menu of the class-folder tool, Qt's own included, in the
// teacher's language and at the size its contents need.
#include "classfolder.h"
#include "classfoldererror.h"
#include "classfolderwindow.h"
#include "gamefiles.h"
#include "shownwords.h"
#include "teacherlanguage.h"
#include "testkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <functional>

using Language = TeacherLanguage::Language;

namespace {

// What a test does with a dialog or menu while it is up: look at it and
// open what it opens.
using Visit = std::function<void(QWidget *)>;
// What a test finds in a dialog or menu: its texts, or its squeezed controls.
using Look = std::function<QStringList(QWidget *)>;
// Opens a dialog or menu of the window, and what that opens, and adds what
// the look finds in each.
using Open = std::function<void(QWidget *window, const Look &look, QStringList &found)>;

QWidget *topPopupOrDialog()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

void closeUp(QWidget *widget)
{
    if (auto *dialog = qobject_cast<QDialog *>(widget))
        dialog->reject();
    else
        widget->close();
}

// What waits for the next menu or dialog belongs to this, so that nothing
// still waiting outlives the window that was to open it.
QPointer<QObject> waiting;

// Visits the next menu or modal dialog that comes up over what is up now,
// then closes it. Gives up after ten seconds.
void visitNext(const Visit &visit)
{
    QPointer<QWidget> before = topPopupOrDialog();
    auto *timer = new QTimer(waiting);
    timer->setInterval(20);
    const QDeadlineTimer deadline(10000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, visit, before, deadline] {
        QWidget *up = topPopupOrDialog();
        if (up && up != before && up->isVisible()) {
            timer->stop();
            timer->deleteLater();
            if (qobject_cast<QDialog *>(up) && !QTest::qWaitForWindowExposed(up))
                qWarning("%s was not shown", up->metaObject()->className());
            const QPointer<QWidget> shown = up;
            visit(up);
            // Unless the visit answered it.
            if (shown && shown->isVisible())
                closeUp(shown);
        } else if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// What the look finds in the menu that a right click on the widget opens.
QStringList contextMenu(QWidget *widget, const Look &look)
{
    QStringList texts;
    bool opened = false;
    visitNext([&texts, &look, &opened](QWidget *menu) {
        opened = true;
        texts << look(menu);
    });
    const QPoint inside(widget->width() / 2, widget->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &event);
    // A menu that pops up without blocking is still up here.
    if (!QTest::qWaitFor([&opened] { return opened; }, 10000))
        return {QStringLiteral("no menu opened on %1").arg(QString::fromLatin1(widget->metaObject()->className()))};
    return texts;
}

QAction *menuAction(QMainWindow *window, const QKeySequence &key)
{
    for (QAction *menu : window->menuBar()->actions()) {
        for (QAction *action : menu->menu()->actions()) {
            if (action->shortcut() == key)
                return action;
        }
    }
    return nullptr;
}

QAction *helpAbout(QMainWindow *window)
{
    return window->menuBar()->actions().last()->menu()->actions().first();
}

// Qt's own file dialog, as the tool shows it where the desktop has none:
// both views, the menu of its list and of its header, and its buttons'
// tool tips.
void visitFileDialog(QWidget *up, const Look &look, QStringList &texts)
{
    auto *dialog = qobject_cast<QFileDialog *>(up);
    QVERIFY(dialog);
    auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
    auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *detail = dialog->findChild<QToolButton *>(QStringLiteral("detailModeButton"));
    QVERIFY(list && tree && detail);
    QTRY_VERIFY_WITH_TIMEOUT(list->model()->rowCount(list->rootIndex()) > 0, 10000);
    texts << look(dialog) << contextMenu(list->viewport(), look);
    detail->click();
    QTRY_VERIFY(tree->isVisible());
    texts << look(dialog) << contextMenu(tree->header()->viewport(), look);
}

// The buttons of the pictures tab: replace, then the game's own picture.
QPushButton *picturesButton(QWidget *window, int index)
{
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("pictures"));
    table->setCurrentCell(0, 0);
    return table->parentWidget()->findChildren<QPushButton *>().value(index);
}

} // namespace

Q_DECLARE_METATYPE(Open)

class ClassFolderDialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void vietnamese_data();
    void vietnamese();
    void sizes_data();
    void sizes();
    void restoreQuestion_data();
    void restoreQuestion();

private:
    // What the look finds in what the row opens from the window, in the
    // language.
    QStringList found(Language language, const Open &open, const Look &look);

    QTemporaryDir home;
    QTemporaryDir work;
    QString gamePath;
    QString folder;
    QString picture;
    QString proposedPicture; // in the Documents folder, which Windows does not take from HOME
};

void ClassFolderDialogsTest::initTestCase()
{
    QVERIFY(home.isValid() && work.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_DATA_HOME");
    gamePath = work.filePath(QStringLiteral("trò chơi"));
    QVERIFY(QDir().mkpath(gamePath));
    layOutGame(gamePath, QStringLiteral(GAME_ASSETS), "#!/bin/sh\n");
    ClassFolder::create(work.path(), QStringLiteral("Lớp 6A"), GameInstall::find(gamePath));
    folder = work.filePath(QStringLiteral("Lớp 6A"));
    // Larger than 1 KiB: the file dialog names a smaller size in the
    // system's words, not in the tool's.
    picture = work.filePath(QStringLiteral("trường.png"));
    QImage drawing(400, 300, QImage::Format_RGB32);
    drawing.fill(Qt::darkCyan);
    QPainter(&drawing).drawEllipse(20, 20, 360, 260);
    QVERIFY(drawing.save(picture, "PNG"));
    // Where the tool proposes to make class folders and look for pictures:
    // a folder and a picture in it.
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QVERIFY(documents.mkpath(QStringLiteral("Năm học")));
    proposedPicture = documents.filePath(QStringLiteral("trường.png"));
    QFile::remove(proposedPicture);
    QVERIFY(QFile::copy(picture, proposedPicture));
}

void ClassFolderDialogsTest::cleanupTestCase()
{
    QFile::remove(proposedPicture);
    QDir(QFileInfo(proposedPicture).path()).rmdir(QStringLiteral("Năm học"));
}

void ClassFolderDialogsTest::cleanup()
{
    TeacherLanguage::apply(Language::Vietnamese, ClassFolderWindow::catalogues());
}

QStringList ClassFolderDialogsTest::found(Language language, const Open &open, const Look &look)
{
    TeacherLanguage::apply(language, ClassFolderWindow::catalogues());
    QObject owner;
    waiting = &owner;
    ClassFolderWindow window(GameInstall::find(gamePath));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !window.openFolder(folder))
        return {QStringLiteral("the window did not open")};
    if (const QByteArray scale = qgetenv("EXPECTED_SCALE"); !scale.isEmpty() && window.devicePixelRatio() != scale.toDouble())
        return {QStringLiteral("shown at scale %1").arg(window.devicePixelRatio())};
    QStringList texts;
    open(&window, look, texts);
    return texts;
}

// Windows gives the tool its own file dialogs, in the language of Windows;
// Qt's, which these rows open, are for desktops that have none.
static bool opensQtFileDialogOnWindows()
{
#ifdef Q_OS_WIN
    return QByteArray(QTest::currentDataTag()).endsWith("chooser");
#else
    return false;
#endif
}

void ClassFolderDialogsTest::vietnamese_data()
{
    QTest::addColumn<Open>("open");

    QTest::newRow("window and its menus") << Open([](QWidget *window, const Look &look, QStringList &found) {
        auto *tabs = window->findChild<QTabWidget *>();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            found << look(window);
        }
        for (QAction *menu : qobject_cast<QMainWindow *>(window)->menuBar()->actions())
            found << look(menu->menu());
    });
    QTest::newRow("new class folder: a bad name, a long path, the name box menu")
        << Open([](QWidget *window, const Look &look, QStringList &found) {
               visitNext([&look, &found](QWidget *dialog) {
                   const QList<QLineEdit *> edits = dialog->findChildren<QLineEdit *>();
                   QCOMPARE(edits.size(), 2);
                   edits.at(0)->setText(QStringLiteral("6A/B"));
                   edits.at(1)->setText(QStringLiteral("/home/nguyenthithu/Tài liệu/Giáo viên/Năm học 2026-2027/Lớp học"));
                   // Laid out as it will be shown, before the next paint.
                   dialog->layout()->activate();
                   found << look(dialog) << contextMenu(edits.at(0), look);
               });
               menuAction(qobject_cast<QMainWindow *>(window), QKeySequence::New)->trigger();
           });
    QTest::newRow("folder chooser") << Open([](QWidget *window, const Look &look, QStringList &found) {
        visitNext([&look, &found](QWidget *dialog) {
            visitNext([&look, &found](QWidget *chooser) { visitFileDialog(chooser, look, found); });
            // Choosing the folder is the first button, before the dialog's own.
            dialog->findChildren<QPushButton *>().value(0)->click();
        });
        menuAction(qobject_cast<QMainWindow *>(window), QKeySequence::New)->trigger();
    });
    QTest::newRow("picture chooser") << Open([](QWidget *window, const Look &look, QStringList &found) {
        visitNext([&look, &found](QWidget *chooser) { visitFileDialog(chooser, look, found); });
        picturesButton(window, 0)->click();
    });
    QTest::newRow("picture fit and its colour dialog") << Open([this](QWidget *window, const Look &look, QStringList &found) {
        visitNext([&look, &found, this](QWidget *chooser) {
            auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            visitNext([&look, &found](QWidget *fit) {
                found << look(fit);
                visitNext([&look, &found](QWidget *colours) {
                    QVERIFY(qobject_cast<QColorDialog *>(colours));
                    found << look(colours);
                });
                // The background colour is the first button, before the dialog's own.
                fit->findChildren<QPushButton *>().value(0)->click();
            });
            name->setText(picture);
            QTest::keyClick(name, Qt::Key_Return);
        });
        picturesButton(window, 0)->click();
    });
    QTest::newRow("the game's own picture, asked") << Open([](QWidget *window, const Look &look, QStringList &found) {
        visitNext([&look, &found](QWidget *question) { found << look(question); });
        picturesButton(window, 1)->click();
    });
    QTest::newRow("hero not saved, and the hero name box menu")
        << Open([](QWidget *window, const Look &look, QStringList &found) {
               window->findChild<QTabWidget *>()->setCurrentIndex(1);
               auto *name = window->findChild<QLineEdit *>();
               name->setText(name->text() + QStringLiteral("x"));
               found << contextMenu(name, look);
               visitNext([&look, &found](QWidget *question) { found << look(question); });
               QVERIFY(!qobject_cast<ClassFolderWindow *>(window)->confirmLeaving());
           });
    QTest::newRow("about") << Open([](QWidget *window, const Look &look, QStringList &found) {
        visitNext([&look, &found](QWidget *box) { found << look(box); });
        helpAbout(qobject_cast<QMainWindow *>(window))->trigger();
    });
    QTest::newRow("error") << Open([](QWidget *window, const Look &look, QStringList &found) {
        visitNext([&look, &found](QWidget *box) { found << look(box); });
        qobject_cast<ClassFolderWindow *>(window)->attempt(
            [] { throw ClassFolderError(QStringLiteral("Đĩa đã đầy.")); });
    });
}

// Qt draws some texts itself, which a Vietnamese tool must give in
// Vietnamese too. A word shown both in English and in Vietnamese is English
// left over.
void ClassFolderDialogsTest::vietnamese()
{
    QFETCH(Open, open);
    if (opensQtFileDialogOnWindows())
        QSKIP("Windows shows its own file dialogs");

    const QStringList english = found(Language::English, open, shownTexts);
    const QStringList vietnamese = found(Language::Vietnamese, open, shownTexts);
    QVERIFY2(english.size() >= 3, qPrintable(english.join(u'|')));
    QVERIFY2(vietnamese.size() >= 3, qPrintable(vietnamese.join(u'|')));

    // Names that stay in every language: English in the language menu, the
    // words of the hero file and the hero's name, the words Vietnamese takes
    // from English as the game does ("Chơi game", "menu Start" as Windows
    // names it), key names, names of formats and licences, the months and
    // size units as the system's locale writes them, and the names of the
    // folders and files the test made.
    QStringList allowed{QStringLiteral("English"), QStringLiteral("trai"), QStringLiteral("gai"),
                        QString::fromUtf8(contents(folder + QStringLiteral("/data/nv.kimobaravu"))).section(u'\n', 0, 0),
                        QStringLiteral("game"), QStringLiteral("menu"), QStringLiteral("Start"),
                        QStringLiteral("Ctrl"), QStringLiteral("Shift"), QStringLiteral("Alt"),
                        QStringLiteral("Del"), QStringLiteral("HTML"), QStringLiteral("GNU"), QStringLiteral("KiB")};
    for (int month = 1; month <= 12; ++month)
        allowed << QLocale::system().monthName(month, QLocale::ShortFormat);
    QStringList names{home.path(), work.path()};
    for (const QString &folder : {home.path(), work.path(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
        names << QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : std::as_const(names))
        allowed << name.split(QRegularExpression(QStringLiteral(R"([/\-_. ]+)")), Qt::SkipEmptyParts);
    const QStringList left = englishLeft(vietnamese, english, allowed);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ') + QStringLiteral("\nshown: ") + vietnamese.join(u'|')));
}

void ClassFolderDialogsTest::sizes_data()
{
    vietnamese_data();
}

// No dialog or menu is shown smaller than its contents need, in either
// language; run at scale 1 and 2.
void ClassFolderDialogsTest::sizes()
{
    QFETCH(Open, open);
    if (opensQtFileDialogOnWindows())
        QSKIP("Windows shows its own file dialogs");

    // Each language opens as many dialogs and menus as the other.
    QList<int> looked;
    for (const Language language : {Language::Vietnamese, Language::English}) {
        looked << 0;
        const Look squeezed = [&looked](QWidget *widget) {
            ++looked.last();
            return squeezedControls(widget);
        };
        const QStringList found = this->found(language, open, squeezed);
        QVERIFY2(found.isEmpty(), qPrintable(TeacherLanguage::code(language) + QStringLiteral(": ") + found.join(u'\n')));
    }
    QVERIFY(looked.first() >= 1);
    QCOMPARE(looked.first(), looked.last());
}

void ClassFolderDialogsTest::restoreQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("restored");

    QTest::newRow("restore") << "Đặt lại ảnh gốc" << true;
    QTest::newRow("cancel") << "Hủy" << false;
}

// The question about the game's own picture answers with buttons that say
// what they do.
void ClassFolderDialogsTest::restoreQuestion()
{
    QFETCH(QString, button);
    QFETCH(bool, restored);

    const QString titleName = QStringLiteral("img.bmp");
    const GameFile &title = ClassFolder::gameFile(titleName);
    const ClassFolder classFolder = ClassFolder::open(folder, GameInstall::find(gamePath));
    QImage changed(title.size, QImage::Format_RGB32);
    changed.fill(Qt::magenta);
    classFolder.setPicture(title, changed);
    const QByteArray teachers = contents(classFolder.pathOf(title));

    QStringList buttons;
    const Open ask = [&buttons, &button](QWidget *window, const Look &, QStringList &) {
        visitNext([&buttons, &button](QWidget *question) {
            for (QAbstractButton *shown : question->findChildren<QAbstractButton *>())
                buttons << shown->text().remove(u'&');
            for (QAbstractButton *shown : question->findChildren<QAbstractButton *>()) {
                if (shown->text().remove(u'&') == button)
                    shown->click();
            }
        });
        picturesButton(window, 1)->click();
    };
    const QStringList problems = found(Language::Vietnamese, ask, shownTexts);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'|')));
    buttons.sort();
    QCOMPARE(buttons, QStringList({QStringLiteral("Hủy"), QStringLiteral("Đặt lại ảnh gốc")}));
    const QByteArray now = contents(classFolder.pathOf(title));
    QCOMPARE(now == contents(gamePath + QStringLiteral("/img/img.bmp")), restored);
    QCOMPARE(now == teachers, !restored);
    classFolder.restorePicture(title);
}

QTEST_MAIN(ClassFolderDialogsTest)
#include "tst_classfolderdialogs.moc"
