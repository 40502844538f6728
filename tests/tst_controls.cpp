// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "focusframe.h"
#include "formbuilder.h"
#include "gamefixture.h"
#include "tform.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>
#include <QtMath>

#include <functional>
#include <stdexcept>
#include <type_traits>

// A small window built from a description like the game's windows, with
// pictures of known colours, to check paint order, clipping, blending and
// what takes the mouse.
class SampleForm : public TForm
{
public:
    SampleForm()
        : TForm(description.caption, description.bounds)
    {
        ended = nullptr; // a new form may take the place of the last
        FormBuilder::build(this, description);
    }
    ~SampleForm() override { ended = this; }
    static const FormDescription<SampleForm> description;

    TImage *below = nullptr;  // opaque red 100 x 100, in a 60 x 60 control
    Deferred<TEdit> box;      // listed before the pictures, drawn above them
    TImage *glass = nullptr;  // half-transparent blue PNG over the red
    TImage *empty = nullptr;  // no picture: takes the mouse all the same
    TLabel *caption = nullptr;

    void belowClick() { record("click below"); }
    void glassClick() { record("click glass"); }
    void emptyClick() { record("click empty"); }
    void emptyEnter() { record("enter empty"); }
    void emptyLeave() { record("leave empty"); }
    void captionEnter() { record("enter caption"); }
    void captionLeave() { record("leave caption"); }

    QStringList events;
    // The form whose own part is gone, and the handlers run on it since.
    static inline const SampleForm *ended = nullptr;
    static inline QStringList afterItsEnd;

private:
    void record(const char *event)
    {
        if (this == ended)
            afterItsEnd << QLatin1String(event);
        else
            events << QLatin1String(event);
    }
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
                             .visible = true, .caption = "A&B", .font = {"Tahoma", 20, clYellow},
                             .onMouseEnter = &SampleForm::captionEnter, .onMouseLeave = &SampleForm::captionLeave},
    },
};

namespace {

// The focus ring around a control: two pixels of black outside, then two
// of white, all the way round.
bool ringAround(const QImage &shot, const QRect &control)
{
    const QRect outer = control.adjusted(-FocusFrame::width, -FocusFrame::width, FocusFrame::width,
                                         FocusFrame::width);
    if (!shot.rect().contains(outer))
        return false;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            const int depth = std::min({x - outer.left(), outer.right() - x, y - outer.top(), outer.bottom() - y});
            if (depth >= 4)
                continue;
            const QColor expected = depth < 2 ? QColor(Qt::black) : QColor(Qt::white);
            if (shot.pixelColor(x, y) != expected)
                return false;
        }
    }
    return true;
}

QImage shot(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

template<class T>
concept BuildsWhenConst = requires(const T &deferred) { deferred.get(); };
template<class T>
concept ReachesWhenConst = requires(const T &deferred) { deferred.operator->(); };

} // namespace

using LabelChange = std::function<void(TLabel *)>;
Q_DECLARE_METATYPE(LabelChange)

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
    void focusRingFollowsLabel_data();
    void focusRingFollowsLabel();
    void focusRingIsNoAccessibleChild();
    void closingRunsNoHandler();
    void deferredBuildsOnlyWhenUsed();

private:
    FocusFrame *showRingAround(TControl *control);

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

    QCOMPARE(shown.caption(), caption);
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
    QCOMPARE(label->caption().size(), 200000);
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

// The ring as the keyboard shows it, on the window in front.
FocusFrame *ControlsTest::showRingAround(TControl *control)
{
    if (!QTest::qWaitForWindowActive(form))
        return nullptr;
    QTest::keyClick(form, Qt::Key_Tab);
    control->takeFocus();
    auto *frame = form->findChild<FocusFrame *>(QString(), Qt::FindDirectChildrenOnly);
    return frame && frame->isVisible() ? frame : nullptr;
}

void ControlsTest::focusRingFollowsLabel_data()
{
    QTest::addColumn<LabelChange>("change");

    QTest::newRow("longer text") << LabelChange([](TLabel *label) { label->setCaption(QStringLiteral("ABCDEFGH")); });
    QTest::newRow("shorter text") << LabelChange([](TLabel *label) { label->setCaption(QStringLiteral("i")); });
    QTest::newRow("text on two lines")
        << LabelChange([](TLabel *label) { label->setCaption(QStringLiteral("A\nB")); });
    QTest::newRow("moved") << LabelChange([](TLabel *label) { label->move(label->pos() - QPoint(50, 30)); });
}

// A focused label that sizes itself to a new text, or moves, keeps the ring
// around it: drawn as it would be around the label as it now is, with
// nothing left where it was.
void ControlsTest::focusRingFollowsLabel()
{
    QFETCH(LabelChange, change);
    TLabel *label = form->caption;
    FocusFrame *frame = showRingAround(label);
    QVERIFY(frame);
    const QRect before = label->geometry();
    QVERIFY(ringAround(shot(form), before));

    change(label);
    QVERIFY(label->geometry() != before);
    QVERIFY(label->hasFocus());
    QCOMPARE(frame->geometry(),
             label->geometry().adjusted(-FocusFrame::width, -FocusFrame::width, FocusFrame::width, FocusFrame::width));
    const QImage followed = shot(form);
    QVERIFY(ringAround(followed, label->geometry()));
    FocusFrame::hideFrom(label);
    FocusFrame::showAround(label);
    QCOMPARE(followed, shot(form));
}

// Screen readers hear of the control with the focus, not of the ring drawn
// around it: the window's accessible children are its controls and text
// box, and the ring is none of them.
void ControlsTest::focusRingIsNoAccessibleChild()
{
    FocusFrame *frame = showRingAround(form->caption);
    QVERIFY(frame);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form);
    QVERIFY(window);
    QList<QObject *> children;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        QVERIFY(child);
        QCOMPARE(window->indexOfChild(child), i);
        children << child->object();
    }
    const QList<QObject *> controls = {form->below, form->glass, form->empty, form->caption, form->box.get()};
    for (QObject *control : controls)
        QVERIFY2(children.contains(control), qPrintable(control->metaObject()->className()));
    QCOMPARE(children.size(), controls.size());
    QCOMPARE(window->indexOfChild(QAccessible::queryAccessibleInterface(frame)), -1);
}

// The form's own class is gone before Qt deletes its controls and ends their
// bindings: the keyboard focus and the pointer leaving the controls as the
// window closes run none of its handlers.
void ControlsTest::closingRunsNoHandler()
{
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::mouseMove(form, {290, 190}); // over no control
    QTRY_VERIFY(!form->empty->underMouse());
    form->events.clear();
    QTest::mouseMove(form, {225, 25});
    QTRY_VERIFY(form->empty->underMouse());
    QTest::keyClick(form, Qt::Key_Tab);
    form->caption->takeFocus();
    QVERIFY(form->caption->hasFocus());
    QCOMPARE(form->events, QStringList({"enter empty", "enter caption", "leave caption", "enter caption"}));

    SampleForm::afterItsEnd.clear();
    delete form;
    form = nullptr;
    QCOMPARE(SampleForm::afterItsEnd, QStringList());
    QVERIFY(!TForm::keyboardInUse());
}

// A text box built late is built by get() and by nothing else: no
// conversion, no copy, no const access; -> reaches it only once it is
// built. A builder that fails leaves it unbuilt, and the next get() tries
// again. A builder set anew deletes the control the old one built.
void ControlsTest::deferredBuildsOnlyWhenUsed()
{
    static_assert(!std::is_convertible_v<Deferred<TEdit> &, QWidget *>);
    static_assert(!std::is_convertible_v<Deferred<TEdit> &, TEdit *>);
    static_assert(!std::is_copy_constructible_v<Deferred<TEdit>>);
    static_assert(!std::is_copy_assignable_v<Deferred<TEdit>>);
    static_assert(!BuildsWhenConst<Deferred<TEdit>>);
    static_assert(ReachesWhenConst<Deferred<TEdit>>); // and so builds nothing

    Deferred<TEdit> box;
    int attempts = 0;
    box.setBuilder([&]() -> TEdit * {
        if (++attempts == 1)
            throw std::runtime_error("the first try fails");
        return new TEdit(form);
    });
    QVERIFY(!box.isBuilt());
    QCOMPARE(box.ifBuilt(), nullptr);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, box.get());
    QVERIFY(!box.isBuilt());
    QCOMPARE(box.ifBuilt(), nullptr);

    TEdit *built = box.get();
    QVERIFY(built);
    QCOMPARE(built->parentWidget(), form);
    QVERIFY(box.isBuilt());
    QCOMPARE(box.ifBuilt(), built);
    QCOMPARE(box.get(), built);
    QCOMPARE(box->parentWidget(), form);
    QCOMPARE(attempts, 2);

    const QPointer<TEdit> replaced = built;
    box.setBuilder([&] { return new TEdit(QStringLiteral("second"), form); });
    QVERIFY(replaced.isNull());
    QVERIFY(!box.isBuilt());
    QCOMPARE(box.get()->text(), QStringLiteral("second"));
    QCOMPARE(attempts, 2);
}

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
