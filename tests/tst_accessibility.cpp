// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "formdescription.h"
#include "gamefixture.h"
#include "playerinput.h"
#include "tbai1.h"
#include "tbai2.h"
#include "tedit.h"
#include "timage.h"
#include "tindex.h"
#include "tlabel.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

QAccessibleInterface *accessible(QWidget *control)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(control);
    if (!interface)
        qFatal("no accessible interface");
    return interface;
}

QString nameOf(QWidget *control)
{
    return accessible(control)->text(QAccessible::Name);
}

QString textOf(QWidget *control)
{
    QAccessibleTextInterface *text = accessible(control)->textInterface();
    if (!text)
        return QStringLiteral("no text interface");
    return text->text(0, text->characterCount());
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Application::prepare(); }
    void everyControlSaysWhatItIs();
    void captionAsDrawn_data();
    void captionAsDrawn();
    void namesFollowThePlay();
    void windowsAndProgram();
};

namespace {

// Builds the text boxes a window builds only when they are first used, so
// that they are there to be checked, and says how many controls of each
// kind the window's description lists.
struct Listed
{
    int controls = 0; // pictures and labels
    int edits = 0;
};

template<class Form>
Listed buildLateControls(Form *window)
{
    Listed listed;
    for (const ControlRow<Form> &row : Form::description.controls) {
        if (const auto *edit = std::get_if<EditRow<Form>>(&row)) {
            (window->*edit->field).get();
            ++listed.edits;
        } else {
            ++listed.controls;
        }
    }
    return listed;
}

// Whether the window's description binds a click handler to the control.
template<class Form>
bool takesClicks(const QObject *control)
{
    for (const ControlRow<Form> &row : Form::description.controls) {
        const bool clicks = std::visit(
            [control](const auto &r) {
                if constexpr (requires { r.onClick; })
                    return control->objectName() == QLatin1String(r.name) && r.onClick != nullptr;
                return false;
            },
            row);
        if (clicks)
            return true;
    }
    return false;
}

struct Checked
{
    int buttons = 0;
    int edits = 0;
};

// Every window has a name. Every control that takes a click is a named
// button, but for a window's background, whose click does nothing: it is a
// named picture, so that it is no Tab stop. Every other control is no
// button, and every text box is a named editable text.
template<class Form>
void checkWindow(Form *window, Checked &checked)
{
    const Listed listed = buildLateControls(window);
    const QString where = window->windowTitle();
    QVERIFY2(!nameOf(window).isEmpty(), qPrintable(where));
    int controls = 0;
    for (TControl *control : window->template findChildren<TControl *>(Qt::FindDirectChildrenOnly)) {
        const QString what = QStringLiteral("%1: %2 at %3,%4")
                                 .arg(where, QString::fromLatin1(control->metaObject()->className()))
                                 .arg(control->x()).arg(control->y());
        const QAccessible::Role role = accessible(control)->role();
        QVERIFY2(!nameOf(control).isEmpty(), qPrintable(what));
        const bool background = control->geometry().contains(window->rect());
        if (!takesClicks<Form>(control)) {
            QVERIFY2(role != QAccessible::Button, qPrintable(what));
        } else if (background) {
            QVERIFY2(role == QAccessible::Graphic, qPrintable(what));
        } else {
            QVERIFY2(role == QAccessible::Button, qPrintable(what));
            QVERIFY2(control->actsAsButton(), qPrintable(what));
            ++checked.buttons;
        }
        ++controls;
    }
    QCOMPARE(controls, listed.controls);
    int edits = 0;
    for (TEdit *edit : window->template findChildren<TEdit *>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(!nameOf(edit).isEmpty(), qPrintable(where));
        QCOMPARE(accessible(edit)->role(), QAccessible::EditableText);
        ++edits;
    }
    QCOMPARE(edits, listed.edits);
    checked.edits += edits;
}

} // namespace

void AccessibilityTest::everyControlSaysWhatItIs()
{
    GameFixture game;
    game.start();
    Checked checked;
    checkWindow(main_window::index, checked);
    checkWindow(baihoc1::bai1, checked);
    checkWindow(baihoc2::bai2, checked);
    if (QTest::currentTestFailed())
        return;
    // Not a count to keep: only that the rules met the game's buttons and
    // its text box at all.
    QVERIFY(checked.buttons > 0);
    QVERIFY(checked.edits > 0);
    QVERIFY(game.reporter.messages.isEmpty());
}

void AccessibilityTest::captionAsDrawn_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // as the Text interface reads it

    // What a "&" does to the name is the control layer's table (tst_controls).
    QTest::newRow("plain") << "Bài học" << "Bài học" << "Bài học";
    QTest::newRow("line breaks") << "dòng 1\r\ndòng 2\rdòng 3" << "dòng 1 dòng 2 dòng 3"
                                 << "dòng 1\ndòng 2\ndòng 3";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("longer than shown") << QString(TLabel::maxShownLength + 500, u'ơ')
                                       << QString(TLabel::maxShownLength, u'ơ')
                                       << QString(TLabel::maxShownLength, u'ơ');
}

void AccessibilityTest::captionAsDrawn()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, text);

    GameFixture game;
    game.start();
    TLabel *label = main_window::index->thongtin;
    label->setCaption(caption);
    QCOMPARE(nameOf(label), name);
    QCOMPARE(accessible(label)->role(), QAccessible::StaticText);
    QCOMPARE(textOf(label), text);
    QAccessibleTextInterface *interface = accessible(label)->textInterface();
    QCOMPARE(interface->text(1, 3), text.mid(1, 2));
}

// Through the game: the hero choice, the menu with the first lesson's entry
// under the pointer, then the lesson played with the name "Lan".
void AccessibilityTest::namesFollowThePlay()
{
    GameFixture game;
    game.start();
    Tindex *index = main_window::index;

    GameFixture::walk(GameFixture::Screen::Title, GameFixture::Screen::Menu);
    QCOMPARE(nameOf(index->ten), QStringLiteral("Tên Anh Hùng : Minh"));
    QCOMPARE(nameOf(index->lv), QStringLiteral("LIVỜ : 5"));
    QCOMPARE(nameOf(index->thongtin), QString());

    QTest::mouseMove(index, index->bai2->geometry().center());
    QCOMPARE(nameOf(index->thongtin), QStringLiteral("Bài học đầu tiên : cấu trúc chương trình PASCAL"));
    GameFixture::walk(GameFixture::Screen::Menu, GameFixture::Screen::Lesson);

    Tbai2 *lesson = baihoc2::bai2;
    // The headless platform hands the pointer to the first window under it,
    // and the first move into a window reaches only the window.
    index->hide();
    QTest::mouseMove(lesson, {10, 10});
    QTest::mouseMove(lesson, lesson->choigame->geometry().center());
    QCOMPARE(lesson->choigame->picture().pixelColor(10, 10), GameFixture::colorOf("choigame_2.bmp"));
    QCOMPARE(nameOf(lesson->choigame), QStringLiteral("Chơi game"));
    PlayerInput::click(lesson->choigame);

    QTest::mouseClick(lesson->nhapten.get(), Qt::LeftButton);
    QTest::keyClick(lesson->nhapten.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(lesson->nhapten.get(), QStringLiteral("Lan"));
    QCOMPARE(accessible(lesson->nhapten.get())->text(QAccessible::Value), QStringLiteral("Lan"));
    QCOMPARE(nameOf(lesson->nhapten.get()), QStringLiteral("Nhập tên"));
    PlayerInput::click(lesson->choi);
    QCOMPARE(nameOf(lesson->tennv), QStringLiteral("Tên bạn : Lan"));
    QCOMPARE(nameOf(lesson->diemnv), QStringLiteral("0"));
    QVERIFY(game.reporter.messages.isEmpty());
}

// Windows are frames, the program is named as its main window, and a
// button's press has no key binding of its own for a screen reader to add.
void AccessibilityTest::windowsAndProgram()
{
    GameFixture game;
    game.start();
    for (QWidget *window : {static_cast<QWidget *>(main_window::index), static_cast<QWidget *>(baihoc1::bai1),
                            static_cast<QWidget *>(baihoc2::bai2)})
        QCOMPARE(accessible(window)->role(), QAccessible::Window);
    QAccessibleInterface *program = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(program);
    QCOMPARE(program->text(QAccessible::Name), QStringLiteral("Học lập trình"));
    QCOMPARE(program->role(), QAccessible::Application);

    QAccessibleActionInterface *actions = accessible(main_window::index->batdau)->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
