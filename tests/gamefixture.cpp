// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefixture.h"

#include "application.h"
#include "dispatcher.h"
#include "gamefiles.h"
#include "tindex.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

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
    writeProfile("Minh\ntrai\n5\n");
    previousDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
    Dispatcher::setReporter(&reporter);
}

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
    started = true;
    main_window::index->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_window::index));
}
