#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

using Change = void (*)(const QDir &folder);

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void writePicture(const QString &path, QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(path, format));
}

void truncate(const QString &path, qint64 size)
{
    QFile file(path);
    QVERIFY(file.resize(size));
}

struct Run
{
    int exitCode = -1;
    QString output;
};

// Runs the built tool in `workingDir`, on `arguments`.
Run runTool(const QString &workingDir, const QStringList &arguments)
{
    QProcess tool;
    tool.setWorkingDirectory(workingDir);
    tool.start(QStringLiteral(ASSETCHECK), arguments);
    Run run;
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = tool.exitCode();
    // A Windows program writes CR LF line ends to its output.
    run.output = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError())
                     .replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return run;
}

void expectLines(const QString &output, const QStringList &patterns)
{
    const QStringList lines = output.split(u'\n');
    for (const QString &pattern : patterns) {
        const QRegularExpression expression(pattern);
        QVERIFY2(expression.isValid(), qPrintable(pattern));
        const bool found = std::any_of(lines.cbegin(), lines.cend(),
                                       [&](const QString &line) { return expression.match(line).hasMatch(); });
        QVERIFY2(found, qPrintable(QStringLiteral("no line matches %1 in:\n%2").arg(pattern, output)));
    }
}

} // namespace

Q_DECLARE_METATYPE(Change)

class AssetCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void folder_data();
    void folder();
    void workingDirectoryByDefault();
    void noSuchFolder();

private:
    static bool copyAssets(const QString &target);
};

bool AssetCheckTest::copyAssets(const QString &target)
{
    const QDir source(QStringLiteral(GAME_ASSETS));
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString to = QDir(target).filePath(source.relativeFilePath(from));
        if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to))
            return false;
    }
    return true;
}

void AssetCheckTest::folder_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("the game's own assets")
        << Change([](const QDir &) {}) << 0
        << QStringList{R"(^File\s+Status\s+Size\s+Note$)",
                       R"(^img/img\.bmp\s+ok\s+1069x590$)",
                       R"(^img/trai\.bmp\s+ok\s+174x296$)",
                       R"(^img/nen1\.bmp\s+ok\s+1000x604$)",
                       R"(^img/bxh_2\.bmp\s+ok\s+202x55$)",
                       R"(^img/dienthoai\.png\s+ok\s+823x480$)",
                       R"(^data/nv\.kimobaravu\s+ok\s+\d+ bytes\s+hero ".+", (boy|girl), level \d+$)",
                       R"(^12 files: 12 ok, 0 warnings, 0 errors$)"};
    QTest::newRow("picture missing")
        << Change([](const QDir &d) { QVERIFY(QFile::remove(d.filePath("img/nen1.bmp"))); }) << 1
        << QStringList{R"(^img/nen1\.bmp\s+missing\s+-\s+not found$)",
                       R"(^img/img\.bmp\s+ok\s)",
                       R"(^12 files: 11 ok, 0 warnings, 1 errors$)",
                       R"(cannot use this folder)"};
#ifdef Q_OS_WIN
    // Windows finds a file name in any letter case, and so does the game there.
    QTest::newRow("name in capitals")
        << Change([](const QDir &d) { QVERIFY(QFile::rename(d.filePath("img/bxh.bmp"), d.filePath("img/BXH.BMP"))); })
        << 0 << QStringList{R"(^img/bxh\.bmp\s+ok\s+202x55$)"};
#else
    QTest::newRow("name in capitals")
        << Change([](const QDir &d) { QVERIFY(QFile::rename(d.filePath("img/bxh.bmp"), d.filePath("img/BXH.BMP"))); })
        << 1 << QStringList{R"(^img/bxh\.bmp\s+missing\s+-\s+not found; there is BXH\.BMP, .*lower case$)"};
#endif
    QTest::newRow("folder in a picture's place")
        << Change([](const QDir &d) {
               QVERIFY(QFile::remove(d.filePath("img/gai.bmp")));
               QVERIFY(d.mkpath("img/gai.bmp"));
           })
        << 1 << QStringList{R"(^img/gai\.bmp\s+error\s+-\s+Unable to open file "img\\gai\.bmp"$)"};
    QTest::newRow("corrupt picture")
        << Change([](const QDir &d) { writeFile(d.filePath("img/img.bmp"), QByteArray(5000, 'x')); }) << 1
        << QStringList{R"(^img/img\.bmp\s+error\s+-\s+Invalid picture file "img\\img\.bmp": )",
                       R"(^12 files: 11 ok, 0 warnings, 1 errors$)"};
    QTest::newRow("picture cut short")
        << Change([](const QDir &d) { truncate(d.filePath("img/chonnv.bmp"), 100000); }) << 1
        << QStringList{R"(^img/chonnv\.bmp\s+error\s+-\s+Invalid picture file "img\\chonnv\.bmp": the file is truncated$)"};
    QTest::newRow("PNG named .bmp")
        << Change([](const QDir &d) { writePicture(d.filePath("img/trai.bmp"), {174, 296}, "PNG"); }) << 1
        << QStringList{R"(^img/trai\.bmp\s+error\s+-\s+Invalid picture file .*\(the file holds a PNG picture; the game reads it as BMP\)$)"};
    QTest::newRow("BMP named .png")
        << Change([](const QDir &d) { writePicture(d.filePath("img/dienthoai.png"), {823, 480}, "BMP"); }) << 1
        << QStringList{R"(^img/dienthoai\.png\s+error\s+-\s+Invalid picture file .*\(the file holds a BMP picture; the game reads it as PNG\)$)"};
    QTest::newRow("background of another size")
        << Change([](const QDir &d) { writePicture(d.filePath("img/nen1.bmp"), {800, 600}, "BMP"); }) << 0
        << QStringList{R"(^img/nen1\.bmp\s+warning\s+800x600\s+the screen is designed for 1000x604$)",
                       R"(^12 files: 11 ok, 1 warnings, 0 errors$)"};
    QTest::newRow("button one pixel short")
        << Change([](const QDir &d) { writePicture(d.filePath("img/choigame_2.bmp"), {202, 54}, "BMP"); }) << 0
        << QStringList{R"(^img/choigame_2\.bmp\s+warning\s+202x54\s+the screen is designed for 202x55$)"};
    QTest::newRow("level not a number")
        << Change([](const QDir &d) { writeFile(d.filePath("data/nv.kimobaravu"), "Minh\ntrai\nmuoi\n"); }) << 1
        << QStringList{R"(^data/nv\.kimobaravu\s+error\s+-\s+Invalid input \(the third line, the level, .*\)$)",
                       R"(^12 files: 11 ok, 0 warnings, 1 errors$)"};
    QTest::newRow("level above 65535, a girl")
        << Change([](const QDir &d) { writeFile(d.filePath("data/nv.kimobaravu"), "Lan\r\ngai\r\n70000\r\n"); }) << 0
        << QStringList{R"(^data/nv\.kimobaravu\s+ok\s+17 bytes\s+hero "Lan", girl, level 4464$)"};
    QTest::newRow("hero without a name")
        << Change([](const QDir &d) { writeFile(d.filePath("data/nv.kimobaravu"), "\ntrai\n5\n"); }) << 0
        << QStringList{R"(^data/nv\.kimobaravu\s+warning\s+8 bytes\s+no hero name)"};
    QTest::newRow("profile missing")
        << Change([](const QDir &d) { QVERIFY(QFile::remove(d.filePath("data/nv.kimobaravu"))); }) << 1
        << QStringList{R"(^data/nv\.kimobaravu\s+missing\s+-\s+not found$)"};
    QTest::newRow("no data folder")
        << Change([](const QDir &d) { QVERIFY(QDir(d.filePath("data")).removeRecursively()); }) << 1
        << QStringList{R"(^data/nv\.kimobaravu\s+missing\s+-\s+not found: there is no folder data$)"};
    QTest::newRow("no img folder")
        << Change([](const QDir &d) { QVERIFY(QDir(d.filePath("img")).removeRecursively()); }) << 1
        << QStringList{R"(^img/dienthoai\.png\s+missing\s+-\s+not found: there is no folder img$)",
                       R"(^data/nv\.kimobaravu\s+ok\s)",
                       R"(^12 files: 1 ok, 0 warnings, 11 errors$)"};
}

void AssetCheckTest::folder()
{
    QFETCH(Change, change);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    QVERIFY(copyAssets(dir.path()));
    change(QDir(dir.path()));
    if (QTest::currentTestFailed())
        return;

    const Run run = runTool(QDir::tempPath(), {dir.path()});
    QVERIFY2(run.exitCode == exitCode, qPrintable(QStringLiteral("exit code %1:\n%2").arg(run.exitCode).arg(run.output)));
    expectLines(run.output, lines);
}

void AssetCheckTest::workingDirectoryByDefault()
{
    QTemporaryDir dir;
    QVERIFY(copyAssets(dir.path()));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("img/img_2.bmp"))));

    const Run run = runTool(dir.path(), {});
    QCOMPARE(run.exitCode, 1);
    expectLines(run.output, {R"(^Checking the game's files in )" + QRegularExpression::escape(QDir(dir.path()).canonicalPath()) + "$",
                             R"(^img/img_2\.bmp\s+missing\s)"});
}

void AssetCheckTest::noSuchFolder()
{
    QTemporaryDir dir;
    const Run run = runTool(dir.path(), {dir.filePath(QStringLiteral("nowhere"))});
    QCOMPARE(run.exitCode, 2);
    expectLines(run.output, {R"(^assetcheck: no folder .*nowhere$)"});
}

QTEST_MAIN(AssetCheckTest)
#include "tst_assetcheck.moc"
