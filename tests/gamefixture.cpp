// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefixture.h"

#include "application.h"
#include "dispatcher.h"
#include "gamefiles.h"
#include "playerinput.h"
#include "tbai1.h"
#include "tbai2.h"
#include "timage.h"
#include "tindex.h"
#include "tlabel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <variant>

namespace {
// Gives each test a temporary game folder of its own, drives the windows in it and reads back what
// they show. The constructor fills the folder and then switches the process to it; start() creates
// the windows only after that, and the destructor undoes both. The current directory and the
// Dispatcher's reporter belong to the whole process, so two fixtures must not be alive at once.
template<class Form>
QStringList namesIn(const FormDescription<Form> &description)
{
    QStringList names;
    for (const ControlRow<Form> &row : description.controls)
        names << QLatin1String(std::visit([](const auto &r) { return r.name; }, row));
    return names;
}

// Each channel is held to the limit by itself, and the limit counts as equal: at tolerance 2, 100
// matches 102 but not 103.
bool withinTolerance(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance && qAbs(qAlpha(a) - qAlpha(b)) <= tolerance;
}
} // namespace

bool RecordingReporter::report(const QString &title, const QString &text)
{
    titles << title;
    messages << text.section(QStringLiteral("\n\n"), 0, 0);
    return true;
}

const QList<GameFixture::Picture> &GameFixture::pictures()
{
    // Each picture gets a flat colour of its own, so that a test can tell
    // from a pixel which file a control shows.
    static const QList<Picture> all = [] {
        QList<Picture> pictures;
        for (const GameFile &file : GameFile::all()) {
            if (file.kind == GameFile::Kind::Profile)
                continue;
            // The sixth picture gets hue 5 * 29 = 145 and value 110 + 25 = 135. Going through
            // rgb() matters, as QColor's == tells an HSV colour from the same colour in RGB, which
            // is what a pixel gives.
            const int hue = int(pictures.size()) * 29;
            pictures.append({file.fileName(), file.size, QColor(QColor::fromHsv(hue, 220, 110 + hue % 120).rgb())});
        }
        return pictures;
    }();
    return all;
}

QColor GameFixture::colorOf(const char *name)
{
    for (const Picture &picture : pictures()) {
        if (qstrcmp(picture.name, name) == 0)
            return picture.color;
    }
    qFatal("no test picture %s", name);
}

GameFixture::GameFixture()
{
    QDir(dir.path()).mkpath(QStringLiteral("img"));
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    for (const Picture &picture : pictures())
        writePicture(QStringLiteral("img/") + QLatin1String(picture.name), picture.size, picture.color);
    // The accessibility test expects "Minh" and "5" on the main window's labels, so a change here
    // must be made there too.
    writeProfile("Minh\ntrai\n5\n");
    // Read before the switch, or the destructor would return to the temporary folder itself.
    previousDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
    Dispatcher::setReporter(&reporter);
}

// The members go after this body has run, so the reporter is unhooked while it still exists, and
// the folder is left before QTemporaryDir removes it; Windows does not remove a process's current
// directory.
GameFixture::~GameFixture()
{
    if (started)
        Application::destroyWindows();
    Dispatcher::setReporter(nullptr);
    QDir::setCurrent(previousDir);
}

void GameFixture::writePicture(const QString &name, QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(color);
    const bool png = name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    // Gives the PNG an alpha channel, opaque throughout; a name with any other ending is written
    // as a BMP without one.
    if (png)
        image = image.convertToFormat(QImage::Format_RGBA8888);
    QVERIFY(image.save(path(name), png ? "PNG" : "BMP"));
}

void GameFixture::writeProfile(const QByteArray &bytes)
{
    QFile file(path(QStringLiteral("data/nv.kimobaravu")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A missing path counts as a file, and the failed removal is ignored.
void GameFixture::removeFile(const QString &relativePath)
{
    QFileInfo info(path(relativePath));
    if (info.isDir())
        QDir(info.filePath()).removeRecursively();
    else
        QFile::remove(info.filePath());
}

QString GameFixture::path(const QString &relativePath) const
{
    return dir.filePath(relativePath);
}

void GameFixture::start()
{
    Application::createWindows();
    // Set before anything below can fail, so that the destructor destroys the windows even when
    // the main one is never exposed.
    started = true;
    main_window::index->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_window::index));
}

// Relies on the order of the Screen values: a click is made when its screen lies after `from` and
// not after `to`. Title to Menu thus clicks batdau and nhanvat but not bai2.
void GameFixture::walk(Screen from, Screen to)
{
    Tindex *index = main_window::index;
    if (from < Screen::HeroChoice && to >= Screen::HeroChoice)
        PlayerInput::click(index->batdau);
    if (from < Screen::Menu && to >= Screen::Menu)
        PlayerInput::click(index->nhanvat);
    if (from < Screen::Lesson && to >= Screen::Lesson) {
        PlayerInput::click(index->bai2);
        QVERIFY(QTest::qWaitForWindowExposed(baihoc2::bai2));
    }
}

QString GameFixture::describedBy(TLabel *Tindex::*entry)
{
    return QString::fromUtf8(Tindex::description.rowOf(entry)->accessibleDescription);
}

QStringList GameFixture::controlNames(const QWidget *window)
{
    if (window == main_window::index)
        return namesIn(Tindex::description);
    if (window == baihoc2::bai2)
        return namesIn(Tbai2::description);
    if (window == baihoc1::bai1)
        return namesIn(Tbai1::description);
    return {};
}

QStringList GameFixture::shownControls(const QWidget *window)
{
    QStringList shown;
    const QStringList names = controlNames(window);
    for (const QString &name : names) {
        // A control that has not been built yet is not found and counts as not shown.
        const auto *control = window->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        if (control && control->isVisible())
            shown << name;
    }
    shown.sort();
    return shown;
}

QList<QPoint> GameFixture::differences(const QImage &actual, const QImage &expected, const QRegion &skipped,
                                       int tolerance)
{
    // The union covers the larger picture: 4x3 against 4x5 reports all 8 points of the two extra
    // rows.
    const QRegion compared = QRegion(actual.rect() | expected.rect()) - skipped;
    QList<QPoint> found;
    for (const QRect &rect : compared) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QPoint point(x, y);
                if (!actual.valid(point) || !expected.valid(point)
                    || !withinTolerance(actual.pixel(point), expected.pixel(point), tolerance))
                    found << point;
            }
        }
    }
    return found;
}
