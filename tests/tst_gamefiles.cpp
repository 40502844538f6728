// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefiles.h"
#include "tbai1.h"
#include "tbai2.h"
#include "tindex.h"

#include <QDirIterator>
#include <QFile>
#include <QMultiHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

struct ReadInSource
{
    QString where; // file:line
    QString call;  // the whole call as written
    QStringList paths;
};

// Every call in the windows' sources that reads a file the game names: a
// picture swap or the profile, with the paths written in it.
QList<ReadInSource> readsInSources()
{
    // A call, not a definition ("Tindex::LoadNV(...) {"): no "::" before
    // it and no brace inside it.
    static const QRegularExpression call(QStringLiteral("(?<![\\w:])(LoadFromFile|LoadNV)\\(([^;{}]*)\\);"));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QList<ReadInSource> reads;
    QDirIterator sources(QStringLiteral(WINDOWS_SOURCES), {QStringLiteral("*.cpp")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &found : call.globalMatch(text)) {
            ReadInSource read;
            read.where = QStringLiteral("%1:%2").arg(file.fileName()).arg(text.left(found.capturedStart()).count(u'\n') + 1);
            read.call = found.captured(0);
            for (const QRegularExpressionMatch &path : literal.globalMatch(found.captured(2)))
                read.paths << path.captured(1).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            reads << read;
        }
    }
    return reads;
}

bool inTable(const QString &path)
{
    const auto &files = GameFile::all();
    return std::any_of(files.begin(), files.end(),
                       [&](const GameFile &file) { return path == QString::fromLatin1(file.path); });
}

template<class Form>
void addBuiltInPictures(const char *window, const FormDescription<Form> &description)
{
    int row = 0;
    for (const ControlRow<Form> &control : description.controls) {
        ++row;
        if (const auto *image = std::get_if<ImageRow<Form>>(&control); image && image->picture)
            QTest::addRow("%s row %d", window, row) << QString::fromUtf8(image->picture);
    }
}

// Each picture button's built-in picture, with what a screen reader says
// for it: "batdau.bmp" -> "Chiến Thôi!".
template<class Form>
void addButtonWords(QMultiHash<QString, QString> &words, const FormDescription<Form> &description)
{
    for (const ControlRow<Form> &control : description.controls) {
        const auto *image = std::get_if<ImageRow<Form>>(&control);
        if (image && image->picture && image->accessibleRole == QAccessible::Button)
            words.insert(QString::fromUtf8(image->picture), QString::fromUtf8(image->accessibleName));
    }
}

} // namespace

// The table of the files the game reads, against what the windows read and
// what they have built in.
class GameFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileName_data();
    void fileName();
    void everyReadIsInTheTable();
    void everyFileInTheTableIsRead();
    void builtInPictureExists_data();
    void builtInPictureExists();
    void samePictureSameWords();
};

void GameFilesTest::fileName_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("in a folder") << QByteArray("img\\nen1.bmp") << QByteArray("nen1.bmp");
    QTest::newRow("two folders") << QByteArray("img\\bai2\\nen.png") << QByteArray("nen.png");
    QTest::newRow("no folder") << QByteArray("nv.kimobaravu") << QByteArray("nv.kimobaravu");
    QTest::newRow("trailing separator") << QByteArray("img\\") << QByteArray("");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void GameFilesTest::fileName()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, name);
    const GameFile file{path.constData(), GameFile::Kind::Bitmap, {}, ""};
    QCOMPARE(QByteArray(file.fileName()), name);
}

// A path written wrongly in a window would be read by the game but never
// checked by the asset checker, drawn by the art generator or given to the
// tests' fixture.
void GameFilesTest::everyReadIsInTheTable()
{
    const QList<ReadInSource> reads = readsInSources();
    QVERIFY(!reads.isEmpty());
    for (const ReadInSource &read : reads) {
        QVERIFY2(!read.paths.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2 names no path this test can see").arg(read.where, read.call)));
        for (const QString &path : read.paths) {
            QVERIFY2(inTable(path), qPrintable(QStringLiteral("%1: %2 is not in GameFile::all()").arg(read.where, path)));
        }
    }
}

void GameFilesTest::everyFileInTheTableIsRead()
{
    QStringList read;
    for (const ReadInSource &call : readsInSources())
        read << call.paths;
    for (const GameFile &file : GameFile::all()) {
        QVERIFY2(read.contains(QString::fromLatin1(file.path)),
                 qPrintable(QStringLiteral("no window reads %1").arg(QString::fromLatin1(file.path))));
    }
}

void GameFilesTest::builtInPictureExists_data()
{
    QTest::addColumn<QString>("resource");
    addBuiltInPictures("index", Tindex::description);
    addBuiltInPictures("bai1", Tbai1::description);
    addBuiltInPictures("bai2", Tbai2::description);
}

void GameFilesTest::builtInPictureExists()
{
    QFETCH(QString, resource);
    QImageReader reader(resource);
    const QImage picture = reader.read();
    QVERIFY2(!picture.isNull(), qPrintable(QStringLiteral("%1: %2").arg(resource, reader.errorString())));
}

// The words a screen reader says for a picture button are the words drawn
// on its picture, so buttons that show the same picture say the same.
void GameFilesTest::samePictureSameWords()
{
    QMultiHash<QString, QString> words;
    addButtonWords(words, Tindex::description);
    addButtonWords(words, Tbai1::description);
    addButtonWords(words, Tbai2::description);
    int shared = 0;
    const QStringList pictures = words.uniqueKeys();
    for (const QString &picture : pictures) {
        const QList<QString> said = words.values(picture);
        if (said.size() < 2)
            continue;
        ++shared;
        for (const QString &name : said)
            QVERIFY2(name == said.first(),
                     qPrintable(QStringLiteral("%1: \"%2\" and \"%3\"").arg(picture, name, said.first())));
    }
    QVERIFY2(shared > 0, "no two buttons show the same picture");
}

QTEST_MAIN(GameFilesTest)
#include "tst_gamefiles.moc"
