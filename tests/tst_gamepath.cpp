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
    QTest::addColumn<QString>("expected"); // with "/" between the parts
    QTest::addColumn<bool>("asWritten");    // on Windows the native path is the written text
    QTest::addColumn<bool>("fromRoot");     // not from the working directory

    QTest::newRow("file in a folder") << "img\\img.bmp" << "img/img.bmp" << true << false;
    QTest::newRow("profile") << "data\\nv.kimobaravu" << "data/nv.kimobaravu" << true << false;
    QTest::newRow("two folders") << "img\\bai2\\nen.png" << "img/bai2/nen.png" << true << false;
    QTest::newRow("no folder") << "nen1.bmp" << "nen1.bmp" << true << false;
    QTest::newRow("spaces and capitals kept") << "Img\\Hinh Nen.BMP" << "Img/Hinh Nen.BMP" << true << false;
    // An empty part between separators is none, as on Windows.
    QTest::newRow("empty") << "" << "" << true << false;
    QTest::newRow("only a separator") << "\\" << "" << false << false;
    QTest::newRow("leading separator") << "\\img.bmp" << "img.bmp" << false << false;
    QTest::newRow("leading separator and folder") << "\\img\\img.bmp" << "img/img.bmp" << false << false;
    QTest::newRow("doubled separator") << "img\\\\img.bmp" << "img/img.bmp" << false << false;
    // A trailing separator names the folder itself, which no file read opens.
    QTest::newRow("trailing separator") << "img\\" << "img/" << true << false;
    QTest::newRow("doubled trailing separator") << "img\\\\" << "img/" << false << false;
    // Nothing else changes: the game's paths are its own, written in its
    // source, and the mapping keeps none of them inside the working directory.
    QTest::newRow("parent folders") << "..\\..\\x" << "../../x" << true << false;
    QTest::newRow("from the root") << "/etc/x" << "/etc/x" << false << true;
}

void GamePathTest::native()
{
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QFETCH(bool, asWritten);
    QFETCH(bool, fromRoot);

    const std::filesystem::path path = GamePath::native(written.toStdString());
    QCOMPARE(path.has_root_path(), fromRoot);
    QCOMPARE(QString::fromStdString(path.generic_string()), expected);
    if (!fromRoot)
        QCOMPARE(QString::fromStdString(path.string()), QString(expected).replace(u'/', QDir::separator()));
    // On Windows the written form of an ordinary path is already the native one.
#ifdef Q_OS_WIN
    if (asWritten)
        QCOMPARE(QString::fromStdString(path.string()), written);
#else
    Q_UNUSED(asWritten);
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
