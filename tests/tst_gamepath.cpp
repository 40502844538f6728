// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamepath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

// The game's written paths, "img\img.bmp", reach the same files on Linux and
// on Windows; only the letter case of names behaves as each system does.
class GamePathTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void native_data();
    void native();
    void letterCase();
};

void GamePathTest::native_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("file in a folder") << "img\\img.bmp" << QStringList{"img", "img.bmp"};
    QTest::newRow("profile") << "data\\nv.kimobaravu" << QStringList{"data", "nv.kimobaravu"};
    QTest::newRow("two folders") << "img\\bai2\\nen.png" << QStringList{"img", "bai2", "nen.png"};
    QTest::newRow("no folder") << "nen1.bmp" << QStringList{"nen1.bmp"};
    QTest::newRow("spaces and capitals kept") << "Img\\Hinh Nen.BMP" << QStringList{"Img", "Hinh Nen.BMP"};
}

void GamePathTest::native()
{
    QFETCH(QString, written);
    QFETCH(QStringList, parts);

    const std::filesystem::path path = GamePath::native(written.toStdString());
    QVERIFY(path.is_relative());
    QStringList seen;
    for (const std::filesystem::path &part : path)
        seen << QString::fromStdString(part.string());
    QCOMPARE(seen, parts);
    // On Windows the written form is already the native one.
    const QString expected = parts.join(QDir::separator());
    QCOMPARE(QString::fromStdString(path.string()), expected);
#ifdef Q_OS_WIN
    QCOMPARE(QString::fromStdString(path.string()), written);
#endif
}

void GamePathTest::letterCase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString oldDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QVERIFY(QDir().mkdir("img"));
    QFile file("img/img.bmp");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    const bool exact = std::filesystem::exists(GamePath::native("img\\img.bmp"));
    const bool otherCase = std::filesystem::exists(GamePath::native("IMG\\IMG.BMP"));
    QVERIFY(QDir::setCurrent(oldDir));

    QVERIFY(exact);
#ifdef Q_OS_WIN
    QVERIFY2(otherCase, "Windows finds a name in any letter case");
#else
    QVERIFY2(!otherCase, "Linux finds a name only in its own letter case");
#endif
}

QTEST_MAIN(GamePathTest)
#include "tst_gamepath.moc"
