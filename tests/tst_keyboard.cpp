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

using Screen = GameFixture::Screen;

QString nameOf(QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    if (widget->isWindow())
        return QStringLiteral("window");
    if (widget->parentWidget() != widget->window()
        || !GameFixture::controlNames(widget->window()).contains(widget->objectName()))
        return QStringLiteral("unknown");
    return widget->objectName();
}

// The window in front, its visible controls in alphabetical order, and
// where the keyboard focus is: "index: nen nhanvat taonv; focus nhanvat".
QString screen()
{
    QWidget *active = QApplication::activeWindow();
    if (!active)
        return QStringLiteral("no window");
    return active->windowTitle() + QStringLiteral(": ") + GameFixture::shownControls(active).join(u' ')
        + QStringLiteral("; focus ") + nameOf(QApplication::focusWidget());
}

QString colourOf(const TLabel *entry)
{
    if (entry->color() == clSilver)
        return QStringLiteral("silver");
    if (entry->color() == clOlive)
        return QStringLiteral("olive");
    return QString::number(entry->color(), 16);
}

// The menu entries' colours and the information text.
QString menuFeedback()
{
    const Tindex *w = main_window::index;
    QString info = w->thongtin->caption();
    if (info == GameFixture::describedBy(&Tindex::gioithieu))
        info = QStringLiteral("introduction text");
    else if (info == GameFixture::describedBy(&Tindex::bai2))
        info = QStringLiteral("lesson text");
    else if (info.isEmpty())
        info = QStringLiteral("no text");
    return QStringLiteral("gioithieu %1, bai2 %2, %3").arg(colourOf(w->gioithieu), colourOf(w->bai2), info);
}

// Keys as a player presses them, to whatever has the keyboard focus: the
// names of keys, or text in quotes, typed.
void pressKeys(const QString &keys)
{
    static const QHash<QString, Qt::Key> named = {
        {"Tab", Qt::Key_Tab}, {"Backtab", Qt::Key_Backtab}, {"Space", Qt::Key_Space},
        {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Escape", Qt::Key_Escape},
    };
    const QStringList tokens = keys.split(u' ', Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        QVERIFY2(target, "no window takes the keys");
        if (token.startsWith(u'"')) {
            PlayerInput::type(target, token.mid(1, token.size() - 2));
            continue;
        }
        QVERIFY2(named.contains(token), qPrintable(token));
        QWidget *const others[] = {baihoc1::bai1, baihoc2::bai2};
        const bool hidden[] = {others[0]->isHidden(), others[1]->isHidden()};
        QTest::keyClick(target, named.value(token), token == QLatin1String("Backtab") ? Qt::ShiftModifier
                                                                                      : Qt::NoModifier);
        // A window opened by the key comes to the front.
        for (int i = 0; i < 2; ++i) {
            if (hidden[i] && others[i]->isVisible())
                QVERIFY(QTest::qWaitForWindowActive(others[i]));
        }
    }
}

QImage shot(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The focus ring: black around the control, white just inside that, and
// nothing of it over the control itself.
bool ringAround(const QImage &window, const QRect &control)
{
    const QRect outer = control.adjusted(-4, -4, 3, 3);
    const QRect inner = control.adjusted(-2, -2, 1, 1);
    // A label sized to its text may reach past the window's edge (it does on
    // Windows, whose font is wider), and so does its ring: only the part of
    // the ring inside the window is looked at.
    for (const QPoint point : {outer.topLeft(), outer.bottomRight(), QPoint(outer.center().x(), outer.top() + 1)}) {
        if (window.rect().contains(point) && window.pixelColor(point) != QColor(Qt::black))
            return false;
    }
    for (const QPoint point : {inner.topLeft(), inner.bottomRight(), QPoint(inner.center().x(), inner.top())}) {
        if (window.rect().contains(point) && window.pixelColor(point) != QColor(Qt::white))
            return false;
    }
    return window.rect().contains(outer.topLeft()) && window.rect().contains(inner.topLeft());
}

using ControlOf = TControl *(*)();

} // namespace

Q_DECLARE_METATYPE(ControlOf)

class KeyboardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keys_data();
    void keys();
    void focusRing_data();
    void focusRing();
    void mousePlayerSeesNoFocus();
    void pressAction_data();
    void pressAction();
    void windowNames_data();
    void windowNames();
    void escapeCloses();
};

void KeyboardTest::initTestCase()
{
    Application::prepare();
    QApplication::setQuitOnLastWindowClosed(false);
}

void KeyboardTest::keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("feedback"); // the menu's colours and text, when the row checks them

    const QString title = QStringLiteral("index: batdau nen");
    const QString hero = QStringLiteral("index: nen nhanvat taonv");
    const QString menu = QStringLiteral("index: bai2 gioithieu lv nen ten thoat thongtin");
    const QString start = QStringLiteral("bai2: bxh choigame nen");
    const QString phone = QStringLiteral("bai2: choi nen nhapten");
    const QString result = QStringLiteral("bai2: diemnv nen tennv");
    const QString toMenu = QStringLiteral("Space Return ");
    const QString toLesson = toMenu + QStringLiteral("Tab Tab Return ");
    const QString toPhone = toLesson + QStringLiteral("Space ");

    // Each new screen, and each window that opens, has its first control
    // focused: no first Tab is ever needed.
    QTest::newRow("title: focus on start") << "" << title + "; focus batdau" << "";
    QTest::newRow("title: Space at once") << "Space" << hero + "; focus nhanvat" << "";
    QTest::newRow("title: Tab stays on start") << "Tab" << title + "; focus batdau" << "";
    QTest::newRow("title: Tab, Tab stays on start") << "Tab Tab" << title + "; focus batdau" << "";
    QTest::newRow("title: Return") << "Return" << hero + "; focus nhanvat" << "";
    QTest::newRow("title: keypad Enter") << "Enter" << hero + "; focus nhanvat" << "";
    QTest::newRow("title: Escape does nothing") << "Escape" << title + "; focus batdau" << "";
    QTest::newRow("hero: Tab") << "Space Tab" << hero + "; focus taonv" << "";
    QTest::newRow("hero: Backtab") << "Space Backtab" << hero + "; focus taonv" << "";
    QTest::newRow("hero: Space on new hero does nothing") << "Space Tab Space" << hero + "; focus taonv" << "";
    QTest::newRow("hero: Return") << toMenu << menu + "; focus thoat" << "gioithieu silver, bai2 silver, no text";
    QTest::newRow("menu: Tab to introduction") << toMenu + "Tab" << menu + "; focus gioithieu"
                                               << "gioithieu olive, bai2 silver, introduction text";
    QTest::newRow("menu: Tab on to lesson") << toMenu + "Tab Tab" << menu + "; focus bai2"
                                            << "gioithieu silver, bai2 olive, lesson text";
    QTest::newRow("menu: Tab past lesson keeps its text") << toMenu + "Tab Tab Tab" << menu + "; focus thoat"
                                                          << "gioithieu silver, bai2 silver, lesson text";
    QTest::newRow("menu: Backtab to lesson") << toMenu + "Backtab" << menu + "; focus bai2"
                                             << "gioithieu silver, bai2 olive, lesson text";
    QTest::newRow("menu: Escape does not end the game") << toMenu + "Escape" << menu + "; focus thoat" << "";
    QTest::newRow("menu: Return on introduction") << toMenu + "Tab Return" << "Giới Thiệu Về Ngôn Ngữ Lập Trình: Image1; focus window"
                                                  << "gioithieu silver, bai2 silver, introduction text";
    QTest::newRow("menu: Return on lesson") << toLesson << start + "; focus choigame"
                                            << "gioithieu silver, bai2 silver, lesson text";
    QTest::newRow("lesson: Tab") << toLesson + "Tab" << start + "; focus bxh" << "";
    QTest::newRow("lesson: Space on leaderboard does nothing") << toLesson + "Tab Space" << start + "; focus bxh" << "";
    QTest::newRow("lesson: Space on play") << toPhone << phone + "; focus nhapten" << "";
    QTest::newRow("phone: Return in the name box does nothing") << toPhone + "Return" << phone + "; focus nhapten" << "";
    QTest::newRow("phone: Space in the name box types") << toPhone + "Space" << phone + "; focus nhapten" << "";
    QTest::newRow("phone: Tab to go") << toPhone + "Tab" << phone + "; focus choi" << "";
    QTest::newRow("phone: Backtab to go") << toPhone + "Backtab" << phone + "; focus choi" << "";
    QTest::newRow("phone: name, Tab, Space") << toPhone + "\"Lan\" Tab Space" << result + "; focus tennv" << "";
}

void KeyboardTest::keys()
{
    QFETCH(QString, keys);
    QFETCH(QString, screen);
    QFETCH(QString, feedback);

    GameFixture game;
    game.start();
    QVERIFY(QTest::qWaitForWindowActive(main_window::index));
    pressKeys(keys);

    QCOMPARE(::screen(), screen);
    if (!feedback.isEmpty())
        QCOMPARE(menuFeedback(), feedback);
    QCOMPARE(game.reporter.messages, QStringList());
}

void KeyboardTest::focusRing_data()
{
    QTest::addColumn<Screen>("walkTo");
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<QString>("tabs"); // from there to the control

    QTest::newRow("start picture") << Screen::Title
                                   << ControlOf([]() -> TControl * { return main_window::index->batdau; })
                                   << "Tab";
    QTest::newRow("new hero picture") << Screen::HeroChoice
                                      << ControlOf([]() -> TControl * { return main_window::index->taonv; })
                                      << "Tab";
    QTest::newRow("exit label") << Screen::Menu << ControlOf([]() -> TControl * { return main_window::index->thoat; })
                                << "Tab Tab Tab";
}

// A mouse player's screen has the focus on its first control but shows no
// ring. The ring comes with the keyboard, around the control and over none
// of its pixels; a click takes it away, and the window looks as before.
void KeyboardTest::focusRing()
{
    QFETCH(Screen, walkTo);
    QFETCH(ControlOf, control);
    QFETCH(QString, tabs);

    GameFixture game;
    game.start();
    Tindex *window = main_window::index;
    QVERIFY(QTest::qWaitForWindowActive(window));
    GameFixture::walk(Screen::Title, walkTo);
    QVERIFY(QApplication::focusWidget() != window);
    const QRect place = control()->geometry();
    const QImage before = shot(window);
    QVERIFY(!ringAround(before, place));

    pressKeys(tabs);
    QVERIFY(control()->hasFocus());
    const QImage focused = shot(window);
    QVERIFY(ringAround(focused, place));
    QCOMPARE(focused.copy(place), before.copy(place));

    QTest::mouseMove(window, {40, 40});
    QTest::mouseClick(window->nen, Qt::LeftButton, {}, {40, 40});
    QVERIFY(!control()->hasFocus());
    // The menu's panel keeps the text of the last entry passed over.
    const QRect ring = place.adjusted(-4, -4, 4, 4);
    QCOMPARE(shot(window).copy(ring), before.copy(ring));
}

// Clicks through the whole game: no focus ring, no control with the focus,
// and on every screen exactly what the game showed before it had a keyboard.
void KeyboardTest::mousePlayerSeesNoFocus()
{
    GameFixture game;
    game.start();
    Tindex *window = main_window::index;
    QVERIFY(QTest::qWaitForWindowActive(window));

    PlayerInput::click(window->batdau);
    PlayerInput::click(window->taonv);
    QCOMPARE(screen(), QStringLiteral("index: nen nhanvat taonv; focus window"));
    QVERIFY(!ringAround(shot(window), window->taonv->geometry()));
    PlayerInput::click(window->nhanvat);
    QTest::mouseMove(window, {40, 40});
    // The menu's first entry has the focus, for Space and for a screen
    // reader, and nothing shows it.
    QCOMPARE(screen(), QStringLiteral("index: bai2 gioithieu lv nen ten thoat thongtin; focus thoat"));
    QVERIFY(!ringAround(shot(window), window->thoat->geometry()));
    QCOMPARE(menuFeedback(), QStringLiteral("gioithieu silver, bai2 silver, no text"));
    // A click on a menu entry opens its window without touching the focus;
    // coming back to the menu shows no feedback from the focus either.
    PlayerInput::click(window->gioithieu);
    QVERIFY(QTest::qWaitForWindowActive(baihoc1::bai1));
    baihoc1::bai1->hide();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The first move into a window reaches only the window.
    QTest::mouseMove(window, {30, 30});
    QTest::mouseMove(window, {40, 40});
    QCOMPARE(screen(), QStringLiteral("index: bai2 gioithieu lv nen ten thoat thongtin; focus window"));
    QCOMPARE(menuFeedback(), QStringLiteral("gioithieu silver, bai2 silver, introduction text"));
    for (QWidget *entry : {static_cast<QWidget *>(window->gioithieu), static_cast<QWidget *>(window->bai2),
                           static_cast<QWidget *>(window->thoat)})
        QVERIFY(!ringAround(shot(window), entry->geometry()));

    // A keyboard player who takes the mouse: the click ends the focus ring
    // and the entry's focus feedback.
    pressKeys(QStringLiteral("Tab Tab"));
    QCOMPARE(menuFeedback(), QStringLiteral("gioithieu olive, bai2 silver, introduction text"));
    QTest::mouseMove(window, {40, 40});
    QTest::mouseClick(window->nen, Qt::LeftButton, {}, {40, 40});
    QCOMPARE(screen(), QStringLiteral("index: bai2 gioithieu lv nen ten thoat thongtin; focus window"));
    QCOMPARE(menuFeedback(), QStringLiteral("gioithieu silver, bai2 silver, introduction text"));
    QVERIFY(!ringAround(shot(window), window->gioithieu->geometry()));
    QCOMPARE(game.reporter.messages, QStringList());
}

void KeyboardTest::pressAction_data()
{
    QTest::addColumn<Screen>("walkTo"); // walked to from the title
    QTest::addColumn<bool>("phone"); // then the lesson's play button clicked
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("screenAfter");

    const auto row = [](const char *name, Screen walkTo, bool phone, ControlOf control, bool button,
                        const char *screenAfter) {
        QTest::newRow(name) << walkTo << phone << control << button << QString::fromUtf8(screenAfter);
    };
    row("batdau", Screen::Title, false, [] () -> TControl * { return main_window::index->batdau; }, true,
        "index: nen nhanvat taonv; focus nhanvat");
    row("nhanvat", Screen::HeroChoice, false, [] () -> TControl * { return main_window::index->nhanvat; }, true,
        "index: bai2 gioithieu lv nen ten thoat thongtin; focus thoat");
    row("taonv", Screen::HeroChoice, false, [] () -> TControl * { return main_window::index->taonv; }, true,
        "index: nen nhanvat taonv; focus nhanvat");
    row("gioithieu", Screen::Menu, false, [] () -> TControl * { return main_window::index->gioithieu; }, true,
        "Giới Thiệu Về Ngôn Ngữ Lập Trình: Image1; focus window");
    row("bai2", Screen::Menu, false, [] () -> TControl * { return main_window::index->bai2; }, true,
        "bai2: bxh choigame nen; focus choigame");
    row("thoat", Screen::Menu, false, [] () -> TControl * { return main_window::index->thoat; }, true, "no window");
    // Without the keyboard the name box is passed over: no text cursor
    // appears that the mouse did not put there.
    row("choigame", Screen::Lesson, false, [] () -> TControl * { return baihoc2::bai2->choigame; }, true,
        "bai2: choi nen nhapten; focus choi");
    row("bxh", Screen::Lesson, false, [] () -> TControl * { return baihoc2::bai2->bxh; }, true,
        "bai2: bxh choigame nen; focus choigame");
    row("choi", Screen::Lesson, true, [] () -> TControl * { return baihoc2::bai2->choi; }, true,
        "bai2: diemnv nen tennv; focus tennv");
    row("index nen", Screen::Title, false, [] () -> TControl * { return main_window::index->nen; }, false,
        "index: batdau nen; focus batdau");
    row("index thongtin", Screen::Menu, false, [] () -> TControl * { return main_window::index->thongtin; }, false,
        "index: bai2 gioithieu lv nen ten thoat thongtin; focus thoat");
    row("bai2 nen", Screen::Lesson, false, [] () -> TControl * { return baihoc2::bai2->nen; }, false,
        "bai2: bxh choigame nen; focus choigame");
    row("bai1 Image1", Screen::Title, false, [] () -> TControl * { return baihoc1::bai1->Image1; }, false,
        "index: batdau nen; focus batdau");
    // A hidden control takes no clicks, and no press either.
    row("batdau once hidden", Screen::HeroChoice, false,
        [] () -> TControl * { return main_window::index->batdau; }, true,
        "index: nen nhanvat taonv; focus nhanvat");
}

// The press action against the same control clicked in a game of its own:
// the same screen, though a click, unlike a press, takes the focus away
// when it changes nothing.
void KeyboardTest::pressAction()
{
    QFETCH(Screen, walkTo);
    QFETCH(bool, phone);
    QFETCH(ControlOf, control);
    QFETCH(bool, button);
    QFETCH(QString, screenAfter);

    QString afterClick;
    QString afterPress;
    for (bool press : {false, true}) {
        GameFixture game;
        game.start();
        Tindex *window = main_window::index;
        QVERIFY(QTest::qWaitForWindowActive(window));
        GameFixture::walk(Screen::Title, walkTo);
        if (walkTo == Screen::Lesson) {
            QVERIFY(QTest::qWaitForWindowActive(baihoc2::bai2));
            // The headless platform hands the pointer to the first window under it.
            window->hide();
        }
        if (phone)
            PlayerInput::click(baihoc2::bai2->choigame);

        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(control());
        QVERIFY(interface);
        QAccessibleActionInterface *actions = interface->actionInterface();
        QVERIFY(actions);
        QCOMPARE(interface->role() == QAccessible::Button, button);
        QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), button);
        if (press)
            actions->doAction(QAccessibleActionInterface::pressAction());
        else if (control()->isVisible())
            PlayerInput::click(control());
        for (QWidget *opened : {static_cast<QWidget *>(baihoc1::bai1), static_cast<QWidget *>(baihoc2::bai2)}) {
            if (opened->isVisible())
                QVERIFY(QTest::qWaitForWindowActive(opened));
        }
        (press ? afterPress : afterClick) = screen();
        QCOMPARE(game.reporter.messages, QStringList());
    }
    QCOMPARE(afterPress, screenAfter);
    QCOMPARE(afterPress.section(QStringLiteral("; "), 0, 0), afterClick.section(QStringLiteral("; "), 0, 0));
}

void KeyboardTest::windowNames_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    QTest::newRow("main window") << 0 << "Học lập trình" << "index";
    QTest::newRow("introduction window") << 1 << "Giới thiệu về ngôn ngữ lập trình"
                                         << "Giới Thiệu Về Ngôn Ngữ Lập Trình";
    QTest::newRow("lesson window") << 2 << "Bài 1" << "bai2";
}

void KeyboardTest::windowNames()
{
    QFETCH(int, window);
    QFETCH(QString, name);
    QFETCH(QString, caption);

    GameFixture game;
    game.start();
    QWidget *const windows[] = {main_window::index, baihoc1::bai1, baihoc2::bai2};
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(windows[window]);
    QVERIFY(interface);
    QCOMPARE(interface->text(QAccessible::Name), name);
    QCOMPARE(windows[window]->windowTitle(), caption);
}

// Escape closes the introduction and the lesson as their close box does:
// hidden, and shown again as they were left. The name box passes it on.
void KeyboardTest::escapeCloses()
{
    GameFixture game;
    game.start();
    Tindex *index = main_window::index;
    QVERIFY(QTest::qWaitForWindowActive(index));
    pressKeys(QStringLiteral("Space Return Tab Return"));
    QVERIFY(baihoc1::bai1->isActiveWindow());
    pressKeys(QStringLiteral("Escape"));
    QVERIFY(baihoc1::bai1->isHidden());
    QVERIFY(index->isVisible());

    index->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(index));
    pressKeys(QStringLiteral("Tab Return Space"));
    Tbai2 *lesson = baihoc2::bai2;
    QCOMPARE(screen(), QStringLiteral("bai2: choi nen nhapten; focus nhapten"));
    pressKeys(QStringLiteral("\"Lan\" Escape"));
    QVERIFY(lesson->isHidden());

    index->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(index));
    pressKeys(QStringLiteral("Return"));
    QCOMPARE(screen(), QStringLiteral("bai2: choi nen nhapten; focus nhapten"));
    QVERIFY(lesson->nhapten->text().contains(QStringLiteral("Lan")));
    QCOMPARE(game.reporter.messages, QStringList());
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
