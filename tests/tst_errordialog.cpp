// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "dispatcher.h"
#include "gameerror.h"
#include "gamefixture.h"
#include "tform.h"
#include "timage.h"

#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Every handler runs through one dispatch point: an error ends the handler
// at the failing step and is shown in the error dialog.
class ErrorDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With Qt's own texts in Vietnamese, as the game shows them.
    void initTestCase() { Application::prepare(); }
    // Qt Test pairs a test with the slot of the same name ending in _data: that slot fills the
    // table, and the test then runs once for each row.
    void dialogText_data();
    void dialogText();
    void failingStepEndsHandler();
    void handlersNeverNest();
    void failingDialogDoesNotJam_data();
    void failingDialogDoesNotJam();
    void realDialog();
    void answerEndsProgram_data();
    void answerEndsProgram();
};

void ErrorDialogTest::dialogText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("firstPart");

    QTest::newRow("full stop added") << "File not found" << "File not found.";
    QTest::newRow("full stop kept") << "Invalid input." << "Invalid input.";
    // The last character here is a quote, so a full stop is still added after it. The doubled
    // backslashes are C++ escapes for single ones.
    QTest::newRow("quoted path") << "Unable to open file \"img\\img.bmp\""
                                 << "Unable to open file \"img\\img.bmp\".";
    // No full stop is added to an empty message, so the whole text begins with the two line ends.
    QTest::newRow("empty message") << "" << "";
}

void ErrorDialogTest::dialogText()
{
    QFETCH(QString, message);
    QFETCH(QString, firstPart);
    QCOMPARE(Dispatcher::dialogText(message),
             firstPart + "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.");
}

// Runs two handlers in a row: the first shows that nothing after the throw is executed, the second
// that the dispatcher still takes work after an error.
void ErrorDialogTest::failingStepEndsHandler()
{
    RecordingReporter reporter;
    Dispatcher::setReporter(&reporter);
    QStringList steps;
    Dispatcher::run([&] {
        steps << "first";
        throw GameError("Invalid input");
        steps << "second";
    });
    Dispatcher::run([&] { steps << "next handler"; });
    // QCOMPARE returns from the function on a mismatch, so the local reporter is taken out before
    // the comparisons and not after them.
    Dispatcher::setReporter(nullptr);

    QCOMPARE(steps, QStringList({"first", "next handler"}));
    QCOMPARE(reporter.messages, QStringList{"Invalid input."});
    QCOMPARE(reporter.titles, QStringList{"tst_errordialog"});
}

// Hiding a widget under the pointer makes Qt send it a leave event at once,
// from inside the handler that hid it. That leave must wait for the handler.
void ErrorDialogTest::handlersNeverNest()
{
    RecordingReporter reporter;
    Dispatcher::setReporter(&reporter);
    TForm form("nesting", {100, 100, 200, 200});
    TImage button(&form);
    // The button fills the form, so the pointer at (50, 50) is over it and hiding it causes the
    // leave.
    button.setGeometry(0, 0, 200, 200);
    QStringList steps;
    QObject::connect(&button, &TControl::left, &form, [&] { Dispatcher::run([&] { steps << "leave"; }); });
    QObject::connect(&button, &TControl::clicked, &form, [&] {
        Dispatcher::run([&] {
            steps << "hide";
            button.setVisible(false);
            steps << "after hide";
            // Throwing after the hide also checks that an error does not lose the leave that is
            // waiting.
            throw GameError("stop");
        });
    });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseMove(&form, {50, 50});
    // Qt must have noted the pointer over the button before the click, or hiding it would send no
    // leave.
    QTRY_VERIFY(button.underMouse());
    QTest::mouseClick(&button, Qt::LeftButton, {}, {50, 50});
    Dispatcher::setReporter(nullptr);

    // A nested leave would stand between "hide" and "after hide".
    QCOMPARE(steps, QStringList({"hide", "after hide", "leave"}));
    QCOMPARE(reporter.messages, QStringList{"stop."});
}

// A reporter that cannot show its dialog, as when building it runs out of
// memory.
class ThrowingReporter : public ErrorReporter
{
public:
    explicit ThrowingReporter(std::function<void()> fail)
        : fail(std::move(fail))
    {
    }
    bool report(const QString &, const QString &) override
    {
        // Counted before fail(), which throws in each row of the test's table, so the count
        // includes the failed attempts.
        ++calls;
        fail();
        return true;
    }
    std::function<void()> fail;
    int calls = 0;
};

void ErrorDialogTest::failingDialogDoesNotJam_data()
{
    QTest::addColumn<std::function<void()>>("fail");
    // The rows spell out std::function because the value's type must match the column's; a bare
    // lambda has a type of its own.
    QTest::newRow("out of memory") << std::function<void()>([] { throw std::bad_alloc(); });
    QTest::newRow("game error") << std::function<void()>([] { throw GameError("dialog"); });
    // An int does not derive from std::exception, so a handler for that class alone would miss it.
    QTest::newRow("not an exception class") << std::function<void()>([] { throw 42; });
}

// The error leaves neither the dispatcher nor the game stuck: later
// handlers run, and one raised from inside them still waits its turn.
void ErrorDialogTest::failingDialogDoesNotJam()
{
    QFETCH(std::function<void()>, fail);
    ThrowingReporter reporter(fail);
    Dispatcher::setReporter(&reporter);
    QStringList steps;
    Dispatcher::run([&] {
        steps << "failing";
        throw GameError("File not found");
    });
    Dispatcher::run([&] {
        // Raised while the outer handler runs, so "next" is recorded first. The outer handler then
        // fails, its report throws as well, and "held back" must still run.
        Dispatcher::run([&] { steps << "held back"; });
        steps << "next";
        throw GameError("Invalid input");
    });
    Dispatcher::run([&] { steps << "last"; });
    Dispatcher::setReporter(nullptr);

    QCOMPARE(steps, QStringList({"failing", "next", "held back", "last"}));
    // Two handlers throw, "failing" and "next"; the other two add no report.
    QCOMPARE(reporter.calls, 2);
}

// With no reporter set, the dispatcher opens its own message box and run() returns only once that
// is closed. The checks are therefore split: a timer reads the box while it is open, and the
// comparisons follow afterwards.
void ErrorDialogTest::realDialog()
{
    TForm window("behind", {50, 50, 120, 80});
    TImage control(&window);
    control.setGeometry(0, 0, 120, 80);
    int clicksBehind = 0;
    QObject::connect(&control, &TControl::clicked, &window, [&] { ++clicksBehind; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QAbstractButton *defaultButton = nullptr;
    QAbstractButton *okButton = nullptr;
    QStringList buttonTexts;
    // Queued before the error is raised, this fires in the dialog's own event loop. What it reads
    // is copied out, because the box is not used after run() returns; the two button pointers are
    // only compared.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        defaultButton = box->defaultButton();
        okButton = box->button(QMessageBox::Ok);
        buttonTexts = {box->button(QMessageBox::Ok)->text(), box->button(QMessageBox::Cancel)->text()};
        // Sent to the window and not to the widget, so that the click passes through Qt's check
        // for a modal dialog.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {10, 10}); // blocked by the dialog
        box->button(QMessageBox::Ok)->click();
    });
    bool after = false;
    Dispatcher::run([] { throw GameError("Unable to open file \"img\\img.bmp\""); });
    after = true;

    QVERIFY(after);
    QCOMPARE(title, QStringLiteral("tst_errordialog"));
    QCOMPARE(text, Dispatcher::dialogText("Unable to open file \"img\\img.bmp\""));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(defaultButton, okButton);
    // The names the message gives them, not Qt's Vietnamese.
    QCOMPARE(buttonTexts, QStringList({QStringLiteral("OK"), QStringLiteral("Cancel")}));
    QCOMPARE(clicksBehind, 0);
    // The same click at the same spot now counts, which proves that the zero above came from the
    // dialog and not from a bad aim.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {10, 10});
    QCOMPARE(clicksBehind, 1);
}

void ErrorDialogTest::answerEndsProgram_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("status");

    // Each way of refusing must end the program before "after" is printed, with status 0. Only OK
    // reaches the second line, and its status of 3 tells the two endings apart.
    QTest::newRow("Cancel") << "cancel" << QByteArray("before\n") << 0;
    QTest::newRow("Escape") << "escape" << QByteArray("before\n") << 0;
    QTest::newRow("close box") << "close" << QByteArray("before\n") << 0;
    QTest::newRow("OK goes on") << "ok" << QByteArray("before\nafter\n") << 3;
}

// The answer may end the whole process, so it is given in a separate program whose output and exit
// code are read here.
void ErrorDialogTest::answerEndsProgram()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, output);
    QFETCH(int, status);

    QProcess probe;
    // The probe program must stand in the same directory as this test.
    probe.setProgram(QCoreApplication::applicationDirPath() + "/errorexitprobe");
    probe.setArguments({answer});
    probe.start();
    QVERIFY(probe.waitForFinished(20000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    // A Windows program writes CR LF line ends to its output.
    QCOMPARE(probe.readAllStandardOutput().replace("\r\n", "\n"), output);
    QCOMPARE(probe.exitCode(), status);
}

QTEST_MAIN(ErrorDialogTest)
#include "tst_errordialog.moc"
