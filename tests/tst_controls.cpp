// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "formbuilder.h"
#include "gamefixture.h"
#include "tform.h"

#include <QTest>
#include <QtMath>

// A small window built from a description like the game's windows, with
// pictures of known colours, to check paint order, clipping, blending and
// what takes the mouse.
class SampleForm : public TForm
{
public:
    SampleForm()
        : TForm(description.caption, description.bounds)
    {
        FormBuilder::build(this, description);
    }
    static const FormDescription<SampleForm> description;

    TImage *below = nullptr;  // opaque red 100 x 100, in a 60 x 60 control
    Deferred<TEdit> box;      // listed before the pictures, drawn above them
    TImage *glass = nullptr;  // half-transparent blue PNG over the red
    TImage *empty = nullptr;  // no picture: takes the mouse all the same
    TLabel *caption = nullptr;

    void belowClick() { events << "click below"; }
    void glassClick() { events << "click glass"; }
    void emptyClick() { events << "click empty"; }
    void emptyEnter() { events << "enter empty"; }
    void emptyLeave() { events << "leave empty"; }

    QStringList events;
};

const FormDescription<SampleForm> SampleForm::description = {
    .caption = "sample",
    .bounds = {30, 40, 300, 200},
    .controls = {
        EditRow<SampleForm>{.field = &SampleForm::box, .name = "box", .bounds = {0, 150, 100, 30}, .visible = true,
                            .text = "chữ", .font = {"Tahoma", 19, clBlack}},
        ImageRow<SampleForm>{.field = &SampleForm::below, .name = "below", .bounds = {0, 0, 60, 60}, .visible = true,
                             .onClick = &SampleForm::belowClick},
        ImageRow<SampleForm>{.field = &SampleForm::glass, .name = "glass", .bounds = {40, 40, 100, 150},
                             .visible = true, .onClick = &SampleForm::glassClick},
        ImageRow<SampleForm>{.field = &SampleForm::empty, .name = "empty", .bounds = {200, 0, 50, 50}, .visible = true,
                             .onClick = &SampleForm::emptyClick, .onMouseEnter = &SampleForm::emptyEnter,
                             .onMouseLeave = &SampleForm::emptyLeave},
        LabelRow<SampleForm>{.field = &SampleForm::caption, .name = "caption", .bounds = {150, 100, 10, 10},
                             .visible = true, .caption = "A&B", .font = {"Tahoma", 20, clYellow}},
    },
};

class ControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Application::prepare(); }
    void init();
    void cleanup() { delete form; }
    void paintOrder();
    void mouse();
    void doubleClickCountsOnce();
    void labelMnemonic_data();
    void labelMnemonic();
    void labelGrowsFromTopLeft();
    void labelSizedWhenShown_data();
    void labelSizedWhenShown();
    void wrappedLabelKeepsItsSize();
    void windowGeometry();

private:
    SampleForm *form = nullptr;
};

void ControlsTest::init()
{
    form = new SampleForm;
    QImage red(100, 100, QImage::Format_RGB888);
    red.fill(Qt::red);
    form->below->setPicture(red);
    QImage glass(100, 100, QImage::Format_ARGB32);
    glass.fill(QColor(0, 0, 255, 128));
    form->glass->setPicture(glass);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void ControlsTest::paintOrder()
{
    const QImage shot = form->grab().toImage();
    const QColor window = form->palette().color(QPalette::Window);

    QCOMPARE(shot.pixelColor(10, 10), QColor(Qt::red));
    // Cut to the control: the picture is 100 wide, the control 60.
    QCOMPARE(shot.pixelColor(30, 65), window);
    // The blue PNG is blended over the red picture beneath it, and over
    // the window where nothing lies beneath.
    const QColor overRed = shot.pixelColor(50, 50);
    QVERIFY(overRed.red() > 100 && overRed.blue() > 100);
    const QColor overWindow = shot.pixelColor(120, 50);
    QVERIFY(overWindow.blue() > overWindow.red() && overWindow.red() > 100);
    // Below its 100 x 100 picture the 150 high control shows the window.
    QCOMPARE(shot.pixelColor(120, 145), window);
    // The edit box was listed first but lies above the pictures.
    QCOMPARE(shot.pixelColor(45, 160), form->box->palette().color(QPalette::Base));
    // An image without a picture draws nothing.
    QCOMPARE(shot.pixelColor(225, 25), window);
}

void ControlsTest::mouse()
{
    QTest::mouseMove(form, {225, 25});
    QTest::mouseMove(form, {290, 190});
    // Topmost takes the click: the glass lies over the red picture.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, {50, 50});
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, {10, 10});
    // Press on one control and release over another is no click.
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, {10, 10});
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, {225, 25});
    // A hidden control takes nothing: the one beneath gets the click.
    form->glass->setVisible(false);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, {50, 50});
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, {225, 25});

    QCOMPARE(form->events, QStringList({"enter empty", "leave empty", "click glass", "click below",
                                        "enter empty", "leave empty", "click below", "enter empty",
                                        "click empty"}));
}

void ControlsTest::doubleClickCountsOnce()
{
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, {10, 10});
    QCOMPARE(form->events, QStringList{"click below"});
}

// The one table of the "&" rule of captions, which hero names, player
// names and screen readers all go through.
void ControlsTest::labelMnemonic_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<int>("underlined"); // index in drawn, or -1

    QTest::newRow("single & underlines") << "A&B" << "AB" << 1;
    QTest::newRow("single & in a name") << "A&nh" << "Anh" << 1;
    QTest::newRow("single & in the middle") << "Lan&Anh" << "LanAnh" << 3;
    QTest::newRow("leading &") << "&Chơi" << "Chơi" << 0;
    QTest::newRow("&& draws one &") << "A&&B" << "A&B" << -1;
    QTest::newRow("&& in a name") << "Lan&&Anh" << "Lan&Anh" << -1;
    QTest::newRow("&& between words") << "Tôm && Cua" << "Tôm & Cua" << -1;
    QTest::newRow("only &&") << "&&" << "&" << -1;
    QTest::newRow("three &") << "a&&&b" << "a&b" << 2;
    QTest::newRow("trailing &") << "Chơi&" << "Chơi" << -1;
    QTest::newRow("markup is text") << "<b>x</b>" << "<b>x</b>" << -1;
    QTest::newRow("Vietnamese") << "Tên Anh Hùng : Ngọc" << "Tên Anh Hùng : Ngọc" << -1;
}

// The caption is drawn as the same text without mnemonic marks would be,
// apart from an underline beneath the character after a single "&", sized
// to what is drawn, and named so for screen readers.
void ControlsTest::labelMnemonic()
{
    QFETCH(QString, caption);
    QFETCH(QString, drawn);
    QFETCH(int, underlined);

    TLabel shown(form);
    TLabel plain(form);
    for (TLabel *label : {&shown, &plain}) {
        label->setFont(form->caption->font());
        label->show();
    }
    shown.setCaption(caption);
    plain.setCaption(QString(drawn).replace(u'&', QStringLiteral("&&")));

    QCOMPARE(shown.Caption(), caption);
    QCOMPARE(TLabel::withoutMnemonics(caption), drawn);
    QCOMPARE(shown.accessibleName(), drawn);
    QCOMPARE(shown.size(), plain.size());
    QVERIFY(qAbs(shown.width() - shown.fontMetrics().horizontalAdvance(drawn)) <= 1);

    const QImage actual = shown.grab().toImage();
    const QImage expected = plain.grab().toImage();
    QRect differences;
    for (const QPoint point : GameFixture::differences(actual, expected))
        differences |= QRect(point, QSize(1, 1));
    if (underlined < 0) {
        QCOMPARE(differences, QRect());
        return;
    }
    // The underline starts and ends between pixels, which it partly covers.
    const QFontMetricsF exact(shown.font());
    const int left = qFloor(exact.horizontalAdvance(drawn.left(underlined)));
    const int right = qCeil(exact.horizontalAdvance(drawn.left(underlined + 1)));
    const int baseline = shown.fontMetrics().ascent();
    const QRect underline(left, baseline, right - left, shown.height() - baseline);
    QVERIFY2(!differences.isEmpty(), "no underline drawn");
    QVERIFY2(underline.contains(differences),
             qPrintable(QStringLiteral("drawn differently at (%1,%2) %3x%4")
                            .arg(differences.x()).arg(differences.y())
                            .arg(differences.width()).arg(differences.height())));
}

void ControlsTest::labelGrowsFromTopLeft()
{
    TLabel *label = form->caption;
    const QSize before = label->size();
    label->setCaption(QStringLiteral("A much longer caption"));
    QCOMPARE(label->pos(), QPoint(150, 100));
    QVERIFY(label->width() > before.width());
    label->setCaption(QString(200000, u'x'));
    QVERIFY(label->width() > 1000);
    QCOMPARE(label->Caption().size(), 200000);
}

void ControlsTest::labelSizedWhenShown_data()
{
    QTest::addColumn<bool>("withItsWindow");
    QTest::newRow("made visible") << false;
    QTest::newRow("shown with its window") << true;
}

// A label that does not show yet is not measured when its caption changes,
// but it has the size of its text once it shows, as a label that showed
// all along.
void ControlsTest::labelSizedWhenShown()
{
    QFETCH(bool, withItsWindow);
    const QString text = QStringLiteral("Tên Anh Hùng : Ngọc Lan");
    TLabel shown(form);
    shown.setFont(form->caption->font());
    shown.show();
    shown.setCaption(text);

    QWidget window;
    window.resize(400, 100);
    window.move(form->pos());
    if (!withItsWindow)
        window.show();
    auto *label = new TLabel(&window);
    label->setGeometry(10, 10, 5, 5); // placed, as a window's description places it
    label->setFont(form->caption->font());
    label->setVisible(withItsWindow);
    label->setCaption(QStringLiteral("x"));
    label->setCaption(text);
    QVERIFY(!label->isVisible());
    QVERIFY(label->size() != shown.size());

    if (withItsWindow)
        window.show();
    else
        label->show();
    QVERIFY(label->isVisible());
    QCOMPARE(label->size(), shown.size());
}

void ControlsTest::wrappedLabelKeepsItsSize()
{
    TLabel label(form);
    label.setAutoSize(false);
    label.setWordWrap(true);
    label.setGeometry(0, 0, 60, 53);
    label.setCaption(QStringLiteral("Giới thiệu\r\nPascal và nhiều chữ nữa"));
    QCOMPARE(label.size(), QSize(60, 53));
}

void ControlsTest::windowGeometry()
{
    QCOMPARE(form->pos(), QPoint(30, 40));
    QCOMPARE(form->size(), QSize(300, 200));
    form->setClientWidth(250);
    form->setClientHeight(120);
    QCOMPARE(form->size(), QSize(250, 120));
    QCOMPARE(form->pos(), QPoint(30, 40));

    form->close();
    QVERIFY(form->isHidden());
    form->Show();
    QVERIFY(form->isVisible());

    form->showMinimized();
    form->Show();
    QVERIFY(form->isMinimized());
}

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
