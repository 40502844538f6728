// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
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

using ControlOf = QWidget *(*)();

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

Q_DECLARE_METATYPE(ControlOf)

class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Application::prepare(); }
    void controls_data();
    void controls();
    void captionAsDrawn_data();
    void captionAsDrawn();
    void namesFollowThePlay();
    void windowsAndProgram();
};

void AccessibilityTest::controls_data()
{
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    const int button = QAccessible::Button;
    const int graphic = QAccessible::Graphic;
    const int text = QAccessible::StaticText;
    QTest::newRow("index batdau") << ControlOf([]() -> QWidget * { return main_window::index->batdau; })
                                  << "Chiến Thôi!" << button;
    QTest::newRow("index nhanvat") << ControlOf([]() -> QWidget * { return main_window::index->nhanvat; })
                                   << "Nhân vật" << button;
    QTest::newRow("index taonv") << ControlOf([]() -> QWidget * { return main_window::index->taonv; })
                                 << "Tạo nhân vật" << button;
    QTest::newRow("index nen") << ControlOf([]() -> QWidget * { return main_window::index->nen; })
                               << "Hình nền" << graphic;
    QTest::newRow("index ten") << ControlOf([]() -> QWidget * { return main_window::index->ten; })
                               << "Tên là" << text;
    QTest::newRow("index thoat") << ControlOf([]() -> QWidget * { return main_window::index->thoat; })
                                 << "Thoát Game" << button;
    QTest::newRow("index gioithieu") << ControlOf([]() -> QWidget * { return main_window::index->gioithieu; })
                                     << "Giới thiệu Pascal" << button;
    QTest::newRow("index bai2") << ControlOf([]() -> QWidget * { return main_window::index->bai2; })
                                << "Bài 1" << button;
    QTest::newRow("bai1 Image1") << ControlOf([]() -> QWidget * { return baihoc1::bai1->Image1; })
                                 << "Giới thiệu" << graphic;
    QTest::newRow("bai2 nen") << ControlOf([]() -> QWidget * { return baihoc2::bai2->nen; })
                              << "Hình nền" << graphic;
    QTest::newRow("bai2 choigame") << ControlOf([]() -> QWidget * { return baihoc2::bai2->choigame; })
                                   << "Chơi game" << button;
    QTest::newRow("bai2 bxh") << ControlOf([]() -> QWidget * { return baihoc2::bai2->bxh; })
                              << "bảng xếp hạng" << button;
    QTest::newRow("bai2 choi") << ControlOf([]() -> QWidget * { return baihoc2::bai2->choi; })
                               << "Chiến Thôi!" << button;
    QTest::newRow("bai2 nhapten") << ControlOf([]() -> QWidget * { return baihoc2::bai2->nhapten; })
                                  << "Nhập tên" << int(QAccessible::EditableText);
    QTest::newRow("bai2 tennv") << ControlOf([]() -> QWidget * { return baihoc2::bai2->tennv; })
                                << "kimobaravu" << text;
    QTest::newRow("bai2 diemnv") << ControlOf([]() -> QWidget * { return baihoc2::bai2->diemnv; })
                                 << "1919109" << text;
}

void AccessibilityTest::controls()
{
    QFETCH(ControlOf, control);
    QFETCH(QString, name);
    QFETCH(int, role);

    GameFixture game;
    game.start();
    QAccessibleInterface *interface = accessible(control());
    QCOMPARE(interface->text(QAccessible::Name), name);
    QCOMPARE(int(interface->role()), role);
    QVERIFY(game.reporter.messages.isEmpty());
}

void AccessibilityTest::captionAsDrawn_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // as the Text interface reads it

    QTest::newRow("plain") << "Bài học" << "Bài học" << "Bài học";
    QTest::newRow("mnemonic") << "&Chơi" << "Chơi" << "Chơi";
    QTest::newRow("doubled ampersand") << "Tôm && Cua" << "Tôm & Cua" << "Tôm & Cua";
    QTest::newRow("three ampersands") << "a&&&b" << "a&b" << "a&b";
    QTest::newRow("trailing ampersand") << "Chơi&" << "Chơi" << "Chơi";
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

    PlayerInput::click(index->batdau);
    PlayerInput::click(index->nhanvat);
    QCOMPARE(nameOf(index->ten), QStringLiteral("Tên Anh Hùng : Minh"));
    QCOMPARE(nameOf(index->lv), QStringLiteral("LIVỜ : 5"));
    QCOMPARE(nameOf(index->thongtin), QString());

    QTest::mouseMove(index, index->bai2->geometry().center());
    QCOMPARE(nameOf(index->thongtin), QStringLiteral("Bài học đầu tiên : cấu trúc chương trình PASCAL"));
    PlayerInput::click(index->bai2);

    Tbai2 *lesson = baihoc2::bai2;
    QVERIFY(QTest::qWaitForWindowExposed(lesson));
    // The headless platform hands the pointer to the first window under it,
    // and the first move into a window reaches only the window.
    index->hide();
    QTest::mouseMove(lesson, {10, 10});
    QTest::mouseMove(lesson, lesson->choigame->geometry().center());
    QCOMPARE(lesson->choigame->Picture().pixelColor(10, 10), GameFixture::colorOf("choigame_2.bmp"));
    QCOMPARE(nameOf(lesson->choigame), QStringLiteral("Chơi game"));
    PlayerInput::click(lesson->choigame);

    QTest::mouseClick(lesson->nhapten, Qt::LeftButton);
    QTest::keyClick(lesson->nhapten, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(lesson->nhapten, QStringLiteral("Lan"));
    QCOMPARE(accessible(lesson->nhapten)->text(QAccessible::Value), QStringLiteral("Lan"));
    QCOMPARE(nameOf(lesson->nhapten), QStringLiteral("Nhập tên"));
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
