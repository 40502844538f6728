// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformchoice.h"

#include <QTest>

// Checks which Qt platform the program picks from four strings describing the session. Each row of
// choose_data() runs choose() once, which packs the strings into a Session and compares the
// answer. The rows fix the order of the rules: a platform already set wins, then signs of Wayland
// count, and the X display decides between xcb and wayland.
class PlatformChoiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choose_data();
    void choose();
};

void PlatformChoiceTest::choose_data()
{
    QTest::addColumn<QString>("qtPlatform");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QString>("x11Display");
    QTest::addColumn<QString>("chosen"); // empty: left to Qt

    QTest::newRow("X11 session") << "" << "" << "x11" << ":0" << "";
    QTest::newRow("no session type, X server") << "" << "" << "" << ":0" << "";
    QTest::newRow("nothing at all") << "" << "" << "" << "" << "";
    QTest::newRow("Wayland with XWayland") << "" << "wayland-0" << "wayland" << ":0" << "xcb";
    // Either sign of Wayland is enough: here the display without a session type, in the next row
    // the reverse.
    QTest::newRow("Wayland display only, XWayland") << "" << "wayland-0" << "" << ":1" << "xcb";
    QTest::newRow("Wayland session type only, XWayland") << "" << "" << "wayland" << ":0" << "xcb";
    QTest::newRow("Wayland without X server") << "" << "wayland-0" << "wayland" << "" << "wayland";
    QTest::newRow("Wayland display only, no X server") << "" << "wayland-1" << "" << "" << "wayland";
    // A Wayland display outweighs a session type of x11, so this gives xcb and not the empty
    // answer.
    QTest::newRow("Wayland display in an X11 session") << "" << "wayland-0" << "x11" << ":0" << "xcb";
    QTest::newRow("session type in capitals is not Wayland") << "" << "" << "Wayland" << ":0" << "";
    QTest::newRow("tty session") << "" << "" << "tty" << "" << "";
    QTest::newRow("player chose Wayland") << "wayland" << "wayland-0" << "wayland" << ":0" << "";
    // The player's setting stands even with no X display for it.
    QTest::newRow("player chose X11") << "xcb" << "wayland-0" << "wayland" << "" << "";
    QTest::newRow("player chose offscreen") << "offscreen" << "" << "" << "" << "";
    QTest::newRow("player chose a list") << "wayland;xcb" << "wayland-0" << "wayland" << ":0" << "";
}

void PlatformChoiceTest::choose()
{
    QFETCH(QString, qtPlatform);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, sessionType);
    QFETCH(QString, x11Display);
    QFETCH(QString, chosen);

    // Filled by position, so the order must match the members of Session.
    const PlatformChoice::Session session{qtPlatform.toStdString(), waylandDisplay.toStdString(),
                                          sessionType.toStdString(), x11Display.toStdString()};
    QCOMPARE(QString::fromStdString(PlatformChoice::choose(session)), chosen);
}

QTEST_MAIN(PlatformChoiceTest)
#include "tst_platformchoice.moc"
