// SPDX-License-Identifier: GPL-3.0-or-later
// The class-folder tool's work on files: fitting a teacher's picture, making
// a class folder, writing pictures and the hero the way the game reads them,
// refusing what it must not change, and the shortcuts.
#include "classfolder.h"
#include "classfoldererror.h"
#include "gameerror.h"
#include "herofile.h"
#include "picturefile.h"
#include "picturefit.h"
#include "profilereader.h"
#include "safefile.h"
#include "shortcut.h"
#include "testkit.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// A folder that holds the game as the installer lays it out: its program
// (a stand-in here) and its own img and data, copied from assets/.
class GameFolder
{
public:
    // dir is a member, so it is already made when this body runs, and the game can be laid out in
    // it at once.
    GameFolder() { layOutGame(dir.path(), QStringLiteral(GAME_ASSETS), "#!/bin/sh\n"); }

    QString path() const { return dir.path(); }
    // The game is looked up again on each call, from the folder as it stands at that moment.
    GameInstall install() const { return GameInstall::find(dir.path()); }
    QString file(const QString &relative) const { return dir.filePath(relative); }

private:
    // The folder is deleted with this object, so a GameFolder must live as long as the test uses
    // the GameInstall or the paths it gave out.
    QTemporaryDir dir;
};

// Each channel is compared by itself and alpha is left out. With a tolerance of 8, a red of 247
// still passes for 255 and 246 does not. Scaling and JPEG both move colours a little, so an exact
// comparison would fail.
bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Horizontal bands, a fifth red, three fifths green, a fifth blue, with a
// white band down the left tenth of the green: where each ends up tells how
// the picture was scaled and cut.
QImage bands(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    // Whole-number division: what is left over goes to the green band. A height of 296 gives
    // fifths of 59 rows, so green has 296 - 118 = 178 rows, from 59 to 236, and blue begins at row
    // 237.
    const int fifth = size.height() / 5;
    painter.fillRect(0, 0, size.width(), fifth, Qt::red);
    painter.fillRect(0, fifth, size.width(), size.height() - 2 * fifth, Qt::green);
    painter.fillRect(0, size.height() - fifth, size.width(), fifth, Qt::blue);
    // Painted last, because it covers a part of the green. A picture 4000 wide gets 400 white
    // columns.
    painter.fillRect(0, fifth, size.width() / 10, size.height() - 2 * fifth, Qt::white);
    return picture;
}

// The picture in a file of the format; Qt writes no GIF, which
// ImageMagick makes from a bitmap.
QString savedPicture(const QTemporaryDir &dir, const QString &name, const QImage &picture, const QByteArray &format)
{
    const QString path = dir.filePath(name);
    // An empty string tells the caller that the picture could not be written. QProcess::execute
    // gives a negative number when the program does not start or crashes, so comparing with 0
    // covers those cases too.
    if (format == "GIF") {
        const QString bitmap = dir.filePath(QStringLiteral("for-gif.bmp"));
        if (!picture.save(bitmap, "BMP") || QProcess::execute(QStringLiteral("convert"), {bitmap, path}) != 0)
            return QString();
        return path;
    }
    QImageWriter writer(path, format);
    writer.setQuality(95);
    return writer.write(picture) ? path : QString();
}

// An EXIF block that says the camera was turned: orientation 6, the
// picture is shown turned a quarter clockwise.
QByteArray withOrientation6(const QByteArray &jpeg)
{
    // Each piece is given its length, because the bytes hold zeros: built from the literal alone,
    // a QByteArray would end at the first of them.
    const QByteArray tiff = QByteArray("MM\x00\x2a\x00\x00\x00\x08", 8) + QByteArray("\x00\x01", 2)
        + QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00", 12) + QByteArray(4, '\0');
    const QByteArray body = QByteArray("Exif\x00\x00", 6) + tiff;
    // The length of a JPEG segment counts its own two bytes but not the marker before it. Here the
    // body is 6 + 26 = 32 bytes, so the length is 34, written high byte first as 0 and 34.
    const int length = int(body.size()) + 2;
    QByteArray segment("\xff\xe1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xff);
    // The segment goes right behind the two bytes that open every JPEG; the rest of the file
    // follows unchanged.
    return jpeg.left(2) + segment + body + jpeg.mid(2);
}

// A picture of 256 colours in random order, the same every run: its files
// are large, so that cutting them at any fraction cuts their pixel data.
QImage noise(QSize size)
{
    QImage picture(size, QImage::Format_Indexed8);
    picture.setColorCount(256);
    // Red equals the index, so no two entries share a colour and a wrong index shows up as a wrong
    // pixel. The remainder keeps blue within a byte: index 100 gives 500 % 256 = 244.
    for (int index = 0; index < 256; ++index)
        picture.setColor(index, qRgb(index, 255 - index, index * 5 % 256));
    // A fixed start makes the sequence, and with it the files built from it, repeat. The type must
    // stay unsigned and 32 bits wide, since the multiplication below counts on wrapping around.
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1103515245 + 12345;
            // On an indexed picture setPixel takes an index, not a colour. The top eight bits give
            // 0 to 255, which the table of 256 covers, and they are more random than the low bits
            // of such a generator.
            picture.setPixel(x, y, state >> 24);
        }
    }
    return picture;
}

// The picture of 256 colours as a GIF, which Qt does not write. Its codes
// stay 9 bits wide: a clear code every 128 pixels keeps the table small.
QByteArray gifOf(const QImage &picture)
{
    QByteArray gif("GIF89a");
    // GIF stores its numbers low byte first: a width of 240 becomes the bytes 240 and 0.
    const auto word = [&gif](int value) {
        gif += char(value & 0xff);
        gif += char(value >> 8);
    };
    word(picture.width());
    word(picture.height());
    gif += QByteArray::fromHex("f70000"); // a table of 256 colours
    // The header above promised 256 colours, so 768 bytes must follow whatever the picture uses.
    // The picture passed in must therefore have a full table, as noise() makes it.
    for (int index = 0; index < 256; ++index) {
        const QRgb colour = picture.color(index);
        gif += char(qRed(colour));
        gif += char(qGreen(colour));
        gif += char(qBlue(colour));
    }
    // From here on the one image of the file: its position is 0, 0 and its size is that of the
    // whole picture.
    gif += char(0x2c);
    word(0);
    word(0);
    word(picture.width());
    word(picture.height());
    gif += char(0);
    gif += char(8); // the smallest code size: 256 colours

    QByteArray data;
    quint32 bits = 0;
    int pending = 0;
    // Packs 9-bit codes, lowest bit first, and hands on each full byte. After the clear code 256,
    // the byte 0 is written and one bit, a 1, stays pending. A code of 5 then makes 1 | 5 << 1 =
    // 11, which is written, and two bits stay. At most 7 bits wait between calls, so 32 bits are
    // ample.
    const auto code = [&](int value) {
        bits |= quint32(value) << pending;
        for (pending += 9; pending >= 8; pending -= 8) {
            data += char(bits & 0xff);
            bits >>= 8;
        }
    };
    int written = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The count runs on across rows, and as it starts at 0 the stream opens with a clear
            // code. A decoder adds at most one table entry per code, starting at 258, so 128
            // pixels stay well below 512, where it would begin to expect 10-bit codes.
            if (written++ % 128 == 0)
                code(256);
            code(picture.pixelIndex(x, y));
        }
    }
    // The end code must come before the last partial byte is flushed, because its nine bits rarely
    // end on a byte boundary.
    code(257);
    if (pending > 0)
        data += char(bits & 0xff);
    // A block's length is a single byte, so the data is cut into pieces of at most 255. A length
    // of 0 would end the data, which is what the byte after the loop does.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif += char(block.size());
        gif += block;
    }
    gif += char(0);
    gif += char(0x3b);
    return gif;
}

// Gives the bytes of a complete file, or an empty array when Qt cannot write the format. Apart
// from the GIF, which needs the colour table, the picture is turned into full colour first, so the
// files hold colours and not indices.
QByteArray fileOf(const QImage &picture, const QByteArray &format)
{
    if (format == "GIF")
        return gifOf(picture);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImageWriter writes to the buffer as it is, so it is opened first; the bytes land in the
    // array below it.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    return writer.write(picture.convertToFormat(QImage::Format_RGB32)) ? bytes : QByteArray();
}

// Callers pass the bare file name, such as img.bmp, and use the entry for its size, kind and path.
const GameFile &file(const char *name)
{
    return ClassFolder::gameFile(QString::fromLatin1(name));
}

// A home of the test's own, where the shortcuts of "this account" go.
class OwnHome
{
public:
    // The old values are saved before the body changes them. The environment belongs to the whole
    // process, so two of these must not overlap in different threads.
    OwnHome()
        : previous{qgetenv("HOME"), qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CONFIG_HOME")}
    {
        qputenv("HOME", QFile::encodeName(dir.path()));
        // The XDG variables win over HOME where they are set. Left in place, they would send the
        // shortcuts to the real account's folders.
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }
    // The environment is put back first; the folder is deleted afterwards, when the member dir
    // goes. An XDG variable that was not set comes back empty, which the XDG rules treat as not
    // set.
    ~OwnHome()
    {
        qputenv("HOME", previous[0]);
        qputenv("XDG_DATA_HOME", previous[1]);
        qputenv("XDG_CONFIG_HOME", previous[2]);
    }
    // A copy would put the environment back a second time, whenever its own life ended.
    OwnHome(const OwnHome &) = delete;
    OwnHome &operator=(const OwnHome &) = delete;

    QString filePath(const QString &relative) const { return dir.filePath(relative); }

private:
    QTemporaryDir dir;
    QByteArray previous[3];
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// a table, and the slot of the same name then runs once per row, fetching the columns by name.
// Tests that need a game or a class folder make fresh temporary ones, so a row does not depend on
// what an earlier row left behind.
class ClassFolderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fit_data();
    void fit();
    void readRefuses_data();
    void readRefuses();
    void readTurnsAPhoto();
    void readCut_data();
    void readCut();
    void readOnThreads();
    void create();
    void createRefuses_data();
    void createRefuses();
    void openRefuses_data();
    void openRefuses();
    void setPicture_data();
    void setPicture();
    void restorePicture();
    void hero();
    void foreignHero_data();
    void foreignHero();
    void removeLeftovers_data();
    void removeLeftovers();
    void failedWriteChangesNothing_data();
    void failedWriteChangesNothing();
    void desktopEntry_data();
    void desktopEntry();
    void shortcuts();
    void shortcutsForEveryAccount_data();
    void shortcutsForEveryAccount();
    void windowsCommandLine_data();
    void windowsCommandLine();

private:
    QTemporaryDir home;
};

void ClassFolderTest::initTestCase()
{
    // When initTestCase fails, Qt Test runs none of the tests. A machine that cannot make
    // temporary folders so gives one clear failure instead of many odd ones.
    QVERIFY(home.isValid());
}

void ClassFolderTest::fit_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");
    // True keeps the whole picture and fills the rest with the background; false fills the target
    // and cuts off what sticks out.
    QTest::addColumn<bool>("inside");
    // Points of the result and the colour each must have.
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QRgb>>("colours");

    const QRgb red = qRgb(255, 0, 0);
    const QRgb green = qRgb(0, 255, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb white = qRgb(255, 255, 255);
    // fit() passes the same colour as the background, written out there again. Change both
    // together.
    const QRgb background = qRgb(0x12, 0x34, 0x56);
    // A 4:3 photo onto the wider title screen: scaled to its width, as many
    // rows cut off at the top as at the bottom; the red fifth keeps a few.
    const QSize title = file("img.bmp").size;
    QTest::newRow("photo filling the title screen")
        << QSize(4000, 3000) << title << false
        << QList<QPoint>{{500, 20}, {500, 300}, {500, 570}, {50, 300}, {150, 300}}
        << QList<QRgb>{red, green, blue, white, green};
    // The same inside: scaled to its height, columns of background on each
    // side.
    QTest::newRow("photo inside the title screen")
        << QSize(4000, 3000) << title << true
        << QList<QPoint>{{70, 300}, {1000, 300}, {500, 50}, {500, 300}, {500, 560}, {180, 300}}
        << QList<QRgb>{background, background, red, green, blue, white};
    // A tall picture filling a wide button: only its middle shows.
    QTest::newRow("tall picture filling a button")
        << QSize(300, 1000) << QSize(202, 55) << false
        << QList<QPoint>{{100, 0}, {100, 54}, {10, 27}, {150, 27}} << QList<QRgb>{green, green, white, green};
    // The scale is 55 / 1000, so the picture becomes about 16 columns wide, from about 93 to 109,
    // with background on both sides. Red covers the first 11 rows and blue the last 11, which is
    // why rows 2 and 52 are looked at in column 101.
    QTest::newRow("tall picture inside a button")
        << QSize(300, 1000) << QSize(202, 55) << true
        << QList<QPoint>{{0, 27}, {201, 27}, {101, 2}, {101, 52}} << QList<QRgb>{background, background, red, blue};
    // Nothing is to be scaled or cut, so the outermost corners must keep their colours. The white
    // band is 17 columns wide here: column 0 is white in row 100 and column 100 is green.
    QTest::newRow("already the size")
        << QSize(174, 296) << QSize(174, 296) << false
        << QList<QPoint>{{0, 0}, {173, 295}, {0, 100}, {100, 100}} << QList<QRgb>{red, blue, white, green};
}

void ClassFolderTest::fit()
{
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    QFETCH(bool, inside);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QRgb>, colours);

    const QImage fitted = PictureFit::fit(bands(source), target, inside ? PictureFit::Mode::Inside : PictureFit::Mode::Fill,
                                          QColor(0x12, 0x34, 0x56));
    QCOMPARE(fitted.size(), target);
    // The game's bitmaps are written with 24 bits a pixel, which leaves no room for transparency.
    QVERIFY(!fitted.hasAlphaChannel());
    // Without points the loop below would check nothing and the row would pass.
    QVERIFY(!points.isEmpty());
    // Points and colours belong together by position, so a row must list as many of one as of the
    // other.
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QRgb got = fitted.pixel(points.at(i));
        QVERIFY2(near(got, colours.at(i), 8),
                 qPrintable(QStringLiteral("(%1, %2) is #%3").arg(points.at(i).x()).arg(points.at(i).y()).arg(got, 6, 16)));
    }
}

void ClassFolderTest::readRefuses_data()
{
    // An empty name stands for a picture that does not exist: readRefuses() then writes no file.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // A part of the error's text, enough to tell one reason for refusing from another.
    QTest::addColumn<QString>("message");

    // The content decides, not the name: the extension says JPEG, the bytes are plain text.
    QTest::newRow("text named .jpg") << "notes.jpg" << QByteArray("Bai hoc hom nay\n").repeated(20)
                                     << "is not a picture that this program can read";
    QTest::newRow("empty file") << "empty.png" << QByteArray() << "is not a picture that this program can read";
    // A bitmap header that claims 5000 x 5000 pixels, with no pixels after it.
    QByteArray huge("BM", 2);
    // With the two letters before it and the zeros after it this makes 2 + 32 + 20 = 54 bytes, the
    // length of a bitmap's headers. The message must name the size, so the claimed size has to be
    // judged from the header and not from missing pixels.
    huge += QByteArray::fromHex("0000000000000000360000002800000088130000881300000100180000000000");
    huge += QByteArray(20, '\0');
    QTest::newRow("picture larger than the game reads") << "huge.bmp" << huge << "5000 × 5000 pixels, more than the 16";
    QTest::newRow("no such file") << QString() << QByteArray() << "There is no picture file";
}

void ClassFolderTest::readRefuses()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString path = dir.filePath(name.isEmpty() ? QStringLiteral("missing.png") : name);
    if (!name.isEmpty())
        writeFile(path, bytes);
    try {
        PictureFit::read(path);
        // Reached when no error was thrown. QFAIL marks the test as failed, so a picture that is
        // wrongly accepted cannot pass unnoticed.
        QFAIL("the picture was read");
    } catch (const ClassFolderError &error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
    // A refused file must stay as it was, byte for byte.
    if (!name.isEmpty())
        QCOMPARE(contents(path), bytes);
}

void ClassFolderTest::readTurnsAPhoto()
{
    QImage landscape(300, 200, QImage::Format_RGB32);
    landscape.fill(Qt::green);
    // The painter is a temporary that ends with this statement, so the painting is finished before
    // the picture is saved below.
    QPainter(&landscape).fillRect(0, 0, 30, 30, Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(landscape.save(&buffer, "JPEG", 95));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("phone.jpg"));
    // The stored pixels still lie on their side, 300 x 200; the added block alone says how to show
    // them.
    writeFile(path, withOrientation6(jpeg));
    const QImage read = PictureFit::read(path);
    // Turned a quarter clockwise: the red corner is now at the top right.
    QCOMPARE(read.size(), QSize(200, 300));
    // A quarter turn takes the pixel (x, y) to (199 - y, x). The red square thus covers columns
    // 170 to 199 and rows 0 to 29, and (190, 10) lies well inside it, away from the edge that JPEG
    // blurs. The tolerance of 24 allows for JPEG's loss.
    QVERIFY(near(read.pixel(190, 10), qRgb(255, 0, 0), 24));
    // The corner where red would still be if the orientation were ignored.
    QVERIFY(near(read.pixel(10, 10), qRgb(0, 255, 0), 24));
}

// A file cut short, by a copy to a full stick or a download that stopped,
// is refused, whatever the decoder made of it; the whole file is read.
void ClassFolderTest::readCut_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("kept"); // thousandths of the file
    QTest::addColumn<QString>("message");

    const struct
    {
        const char *format;
        // The part of the message that names the fault. For JPEG it stops early, because the
        // decoder's own words follow in the brackets.
        const char *refusal;
    } formats[] = {{"JPEG", "is damaged, only part of the picture can be read (Corrupt JPEG data"},
                   {"PNG", "cannot be read"},
                   {"BMP", "cannot be read: the file ends before the end of its pixel data"},
                   {"GIF", "is damaged, only part of the picture can be read (the file ends inside the picture)"}};
    for (const auto &[format, refusal] : formats) {
        // An empty message marks the row as one where the read must succeed.
        QTest::addRow("%s whole", format) << QByteArray(format) << 1000 << QString();
        // From a quarter of the file to all but its last hundredth, so both an early and a very
        // late cut must be noticed.
        for (const int kept : {250, 400, 750, 990})
            QTest::addRow("%s cut to %d/1000", format, kept) << QByteArray(format) << kept << QString::fromLatin1(refusal);
    }
}

void ClassFolderTest::readCut()
{
    QFETCH(QByteArray, format);
    QFETCH(int, kept);
    QFETCH(QString, message);

    // The size matters for the smallest cut. As a GIF this picture takes 49969 bytes, of which the
    // first 792 are headers and colour table. A quarter, 12492 bytes, already reaches far into the
    // pixel data.
    const QImage picture = noise({240, 180});
    const QByteArray whole = fileOf(picture, format);
    QVERIFY(!whole.isEmpty());
    QTemporaryDir dir;
    // The name has a letter outside ASCII, so reading must also cope with such paths.
    const QString path = dir.filePath(QStringLiteral("ảnh.") + QString::fromLatin1(format.toLower()));
    // Multiplied before it is divided: kept / 1000 on its own would be 0 for each cut row.
    writeFile(path, whole.left(whole.size() * kept / 1000));
    if (message.isEmpty()) {
        const QImage read = PictureFit::read(path);
        QCOMPARE(read.size(), picture.size());
        // JPEG loses detail, so there the size has to do. The other formats must give back each
        // pixel, compared in one common format because the decoders choose their own.
        if (format != "JPEG")
            QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
        return;
    }
    try {
        PictureFit::read(path);
        QFAIL("the picture was read");
    } catch (const ClassFolderError &error) {
        // The message must begin with the path as the platform writes it, followed by a space, so
        // that the teacher sees which file is meant.
        QVERIFY2(error.message().startsWith(QDir::toNativeSeparators(path) + u' ') && error.message().contains(message),
                 qPrintable(error.message()));
    }
}

// Whole and cut photos read on several threads at once: each read hears
// only its own decoder's warnings.
void ClassFolderTest::readOnThreads()
{
    const QByteArray jpeg = fileOf(noise({240, 180}), "JPEG");
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("whole.jpg"));
    const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
    writeFile(whole, jpeg);
    writeFile(cut, jpeg.left(jpeg.size() / 2));

    constexpr int rounds = 100;
    // Several threads count at once, so the counters are atomic. The threads do no checking
    // themselves; the comparisons wait until they have ended.
    std::atomic<int> read = 0;
    std::atomic<int> refused = 0;
    std::vector<std::thread> readers;
    for (int reader = 0; reader < 4; ++reader) {
        // The path is chosen while the lambda is made, on the test's own thread, and each thread
        // gets its own copy. The loop variable, which goes on changing, is therefore not read from
        // inside a thread.
        readers.emplace_back([&, path = reader % 2 ? cut : whole] {
            for (int round = 0; round < rounds; ++round) {
                try {
                    PictureFit::read(path);
                    ++read;
                } catch (const ClassFolderError &) {
                    // An error of another type would leave the thread's function and end the whole
                    // program, so it cannot be miscounted as a refusal.
                    ++refused;
                }
            }
        });
    }
    for (std::thread &reader : readers)
        reader.join();
    // Readers 0 and 2 take the whole file, 1 and 3 the cut one: 2 x 100 reads and 2 x 100
    // refusals. A warning that reached the wrong thread would move a read from one count to the
    // other.
    QCOMPARE(read.load(), 2 * rounds);
    QCOMPARE(refused.load(), 2 * rounds);
}

void ClassFolderTest::create()
{
    GameFolder game;
    QTemporaryDir parent;
    // The folder "Học lập trình" does not exist yet, so create() has to make the parent as well as
    // the class folder.
    const ClassFolder made = ClassFolder::create(parent.filePath(QStringLiteral("Học lập trình")),
                                                 QStringLiteral("Lớp 6A"), game.install());
    const QDir folder(parent.filePath(QStringLiteral("Học lập trình/Lớp 6A")));
    QCOMPARE(made.folder().absolutePath(), folder.absolutePath());
    QCOMPARE(made.name(), QStringLiteral("Lớp 6A"));

    // Exactly the game's files, byte for byte, and nothing left over.
    int copied = 0;
    for (const GameFile &file : GameFile::all()) {
        // The game's table writes its paths with backslashes; QDir wants slashes.
        const QString relative = QString::fromLatin1(file.path).replace(u'\\', u'/');
        QCOMPARE(contents(folder.filePath(relative)), contents(game.file(relative)));
        ++copied;
    }
    QCOMPARE(copied, int(GameFile::all().size()));
    // The loop above shows that the game's files are there. The equal count shows that there is
    // nothing else.
    QCOMPARE(snapshot(folder.path()).size(), copied);
    // Hidden entries are listed too, so a temporary folder left beside the finished one would be
    // found.
    QCOMPARE(QDir(parent.filePath(QStringLiteral("Học lập trình"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Lớp 6A")});

    const QList<AssetChecker::Row> rows = made.check();
    QVERIFY(AssetChecker::count(rows).ready());
    // Each file must be in order by itself, which says more than that the folder as a whole is
    // ready.
    QCOMPARE(AssetChecker::count(rows).ok, copied);
#ifndef Q_OS_WIN
    // Pupils' accounts read it; the temporary folder it was made in was private.
    for (const QString &path : {folder.path(), folder.filePath(QStringLiteral("img"))})
        QVERIFY(QFileInfo(path).permissions().testFlags(QFileDevice::ReadOther | QFileDevice::ExeOther));
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("img/img.bmp"))).permissions().testFlag(QFileDevice::ReadOther));
#endif
}

void ClassFolderTest::createRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << "" << "Give the class folder a name";
    QTest::newRow("spaces only") << "   " << "Give the class folder a name";
    QTest::newRow("leading space") << " 6A" << "cannot start or end with a space";
    QTest::newRow("full stop at the end") << "Lớp 6A." << "end with a full stop";
    // Two dots would mean the folder above. The rule about a final full stop already catches them.
    QTest::newRow("parent folder") << ".." << "end with a full stop";
    // Joined to the parent's path, such a name would lead out of it.
    QTest::newRow("slash") << "6A/../../x" << "cannot hold any of these characters";
    QTest::newRow("backslash") << "..\\x" << "cannot hold any of these characters";
    QTest::newRow("colon") << "C:x" << "cannot hold any of these characters";
    // The class name goes into the Name line of a desktop entry, where a line break would start a
    // second line of the user's choosing.
    QTest::newRow("line break") << "6A\nName=x" << "control characters";
    // Written in small letters, so the comparison with Windows' device names must ignore case.
    QTest::newRow("device name") << "con" << "Windows keeps the name";
    // Windows reserves a device name with an extension as well, so the part before the full stop
    // has to be looked at.
    QTest::newRow("device name with an extension") << "LPT1.txt" << "Windows keeps the name";
    QTest::newRow("too long") << QString(101, u'a') << "too long";
    // createRefuses() makes this folder before it calls create().
    QTest::newRow("exists") << "Lớp 6B" << "There is already a folder";
}

void ClassFolderTest::createRefuses()
{
    QFETCH(QString, name);
    QFETCH(QString, message);

    GameFolder game;
    QTemporaryDir parent;
    QVERIFY(QDir(parent.path()).mkdir(QStringLiteral("Lớp 6B")));
    // Taken after "Lớp 6B" is made. The same list at the end shows that a refused name leaves
    // neither a half-made folder nor a temporary one.
    const auto before = QDir(parent.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    try {
        ClassFolder::create(parent.path(), name, game.install());
        QFAIL("the folder was made");
    } catch (const ClassFolderError &error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
    QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void ClassFolderTest::openRefuses_data()
{
    QTest::addColumn<QString>("where"); // relative to a folder holding the game in "game"
    QTest::addColumn<QString>("message");

    QTest::newRow("no such folder") << "nowhere" << "There is no folder";
    QTest::newRow("a folder without img and data") << "empty" << "does not hold the game's img and data";
    QTest::newRow("the game's own folder") << "game" << "belongs to the installed game";
    QTest::newRow("a folder inside the game's") << "game/img" << "belongs to the installed game";
    QTest::newRow("the game's folder through a link") << "link" << "belongs to the installed game";
}

void ClassFolderTest::openRefuses()
{
    QFETCH(QString, where);
    QFETCH(QString, message);

    QTemporaryDir top;
    const QDir dir(top.path());
    QVERIFY(dir.mkdir(QStringLiteral("empty")));
    QVERIFY(dir.mkpath(QStringLiteral("game/img")));
    QVERIFY(dir.mkpath(QStringLiteral("game/data")));
    // With img and data of its own, the folder game/img looks like a class folder. It can then be
    // refused for where it lies and not for what it lacks.
    QVERIFY(dir.mkpath(QStringLiteral("game/img/img")));
    QVERIFY(dir.mkpath(QStringLiteral("game/img/data")));
#ifdef Q_OS_WIN
    if (where == u"link")
        QSKIP("a link to a folder needs rights that a test does not have on Windows");
#else
    // The link has a path outside the game's, so comparing paths as they are written would let it
    // through; it must be followed first.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("game")), dir.filePath(QStringLiteral("link"))));
#endif
    // Looked up after the folders are made, because the game's place has to exist to be found.
    const GameInstall game = GameInstall::find(dir.filePath(QStringLiteral("game")));
    try {
        ClassFolder::open(dir.filePath(where), game);
        QFAIL("the folder was opened");
    } catch (const ClassFolderError &error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
}

void ClassFolderTest::setPicture_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("inside");

    // A phone photo for the title screen, and a bitmap for the phone screen.
    QTest::newRow("img.bmp from a 4000 x 3000 JPEG") << "img.bmp" << QSize(4000, 3000) << "JPEG" << false;
    QTest::newRow("dienthoai.png from a BMP, inside") << "dienthoai.png" << QSize(400, 400) << "BMP" << true;
    QTest::newRow("trai.bmp from a GIF") << "trai.bmp" << QSize(100, 100) << "GIF" << false;
}

void ClassFolderTest::setPicture()
{
    QFETCH(QString, target);
    QFETCH(QSize, source);
    QFETCH(QString, format);
    QFETCH(bool, inside);

    GameFolder game;
    QTemporaryDir parent;
    const ClassFolder folder = ClassFolder::create(parent.path(), QStringLiteral("Lớp 6A"), game.install());
    const GameFile &written = file(qPrintable(target));
    QTemporaryDir pictures;
#ifdef Q_OS_WIN
    if (format == u"GIF")
        QSKIP("ImageMagick, which writes the GIF, is a program of the build machine");
#endif
    const QString path = savedPicture(pictures, QStringLiteral("chosen.") + format.toLower(), bands(source),
                                      format.toLatin1());
    QVERIFY(!path.isEmpty());
    // Read before anything works on the picture, to compare with at the end.
    const QByteArray chosen = contents(path);

    // The three steps in the order they depend on each other: read the file, fit it to the size
    // the game wants, then hand it over. setPicture() does not scale; it refuses a picture of
    // another size.
    const QImage fitted = PictureFit::fit(PictureFit::read(path), written.size,
                                          inside ? PictureFit::Mode::Inside : PictureFit::Mode::Fill, Qt::black);
    folder.setPicture(written, fitted);

    // In the format the game reads for the name: a 24-bit bitmap or a PNG.
    const QByteArray bytes = contents(folder.pathOf(written));
    if (written.kind == GameFile::Kind::Bitmap) {
        QVERIFY(bytes.startsWith("BM"));
        // Bytes 28 and 29 of a bitmap hold its bits per pixel, low byte first, so 24 is stored as
        // 24 and 0. The shift binds tighter than the |, so no brackets are needed.
        QCOMPARE(quint8(bytes.at(28)) | quint8(bytes.at(29)) << 8, 24);
    } else {
        QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    }
    // The game reads exactly the picture shown before saving.
    const QImage read = PictureFile::load(written.path, folder.folder().filesystemAbsolutePath());
    QCOMPARE(read.size(), written.size);
    // QImage compares the format as well as the pixels, so this also requires that fit() returns
    // Format_RGB32. No tolerance is allowed: the file must be without loss.
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), fitted);
    // Changing one picture must leave the whole folder fit for the game; the next line looks at
    // the changed file by itself.
    QVERIFY(AssetChecker::count(folder.check()).ready());
    QCOMPARE(AssetChecker::checkFile(folder.folder(), written).status, AssetChecker::Status::Ok);
    // The teacher's picture is never changed, and no temporary file stays.
    QCOMPARE(contents(path), chosen);
    QCOMPARE(snapshot(folder.folder().path()).size(), qsizetype(GameFile::all().size()));
}

void ClassFolderTest::restorePicture()
{
    GameFolder game;
    QTemporaryDir parent;
    const ClassFolder folder = ClassFolder::create(parent.path(), QStringLiteral("Lớp 6A"), game.install());
    const GameFile &title = file("img.bmp");
    folder.setPicture(title, PictureFit::fit(bands({800, 600}), title.size, PictureFit::Mode::Fill, Qt::black));
    // Makes sure that the picture really changed. Otherwise a restorePicture() that did nothing
    // would pass below.
    QVERIFY(contents(folder.pathOf(title)) != contents(game.file(QStringLiteral("img/img.bmp"))));

    folder.restorePicture(title);
    // Back to the installed game's own bytes, not to a newly written picture that merely looks the
    // same.
    QCOMPARE(contents(folder.pathOf(title)), contents(game.file(QStringLiteral("img/img.bmp"))));
    QCOMPARE(snapshot(folder.folder().path()).size(), qsizetype(GameFile::all().size()));
}

void ClassFolderTest::hero()
{
    GameFolder game;
    QTemporaryDir parent;
    const ClassFolder folder = ClassFolder::create(parent.path(), QStringLiteral("Lớp 6A"), game.install());
    // The second argument chooses the gender line: false writes "gai", true writes "trai".
    folder.setHero(QStringLiteral("Lê Thu Hà"), false, 12);

    // Three lines, UTF-8, no byte-order mark.
    QCOMPARE(contents(folder.pathOf(ClassFolder::profileFile())), QByteArray("L\xc3\xaa Thu H\xc3\xa0\ngai\n12\n"));
    // Read back with the game's own reader and the backslash path it uses, so the test covers what
    // the game gets and not just the bytes.
    const nhanvat read = ProfileReader::read("data\\nv.kimobaravu", nullptr, folder.folder().filesystemAbsolutePath());
    QCOMPARE(QString::fromStdString(read.ten), QStringLiteral("Lê Thu Hà"));
    QCOMPARE(read.gioitinh, std::string("gai"));
    QCOMPARE(int(read.lv), 12);
    const ClassFolder::Hero shown = folder.hero();
    QVERIFY(!shown.foreign);
    QVERIFY(shown.error.isEmpty());

    // 65535 is the highest level accepted; 65536 is refused below.
    folder.setHero(QStringLiteral("Minh"), true, 65535);
    QCOMPARE(contents(folder.pathOf(ClassFolder::profileFile())), QByteArray("Minh\ntrai\n65535\n"));

    // The file is read line by line, so a name with a line break would push the rest down: with
    // "Lan\nB" the gender line would be "B". Other control characters are refused as well.
    for (const QString &name : {QStringLiteral("Lan\nB"), QStringLiteral("Lan\rB"), QStringLiteral("Lan\x1a"),
                                QStringLiteral("Lan\tB")}) {
        QVERIFY_THROWS_EXCEPTION(ClassFolderError, folder.setHero(name, false, 1));
    }
    QVERIFY_THROWS_EXCEPTION(ClassFolderError, folder.setHero(QStringLiteral("Lan"), false, 65536));
    // Still the last accepted hero: a refused call must not have touched the file.
    QCOMPARE(contents(folder.pathOf(ClassFolder::profileFile())), QByteArray("Minh\ntrai\n65535\n"));
}

void ClassFolderTest::foreignHero_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // True for a file that can be read but does not have the form the tool writes. A file that
    // cannot be read has an error instead and is not marked foreign, as the last row shows.
    QTest::addColumn<bool>("foreign");
    QTest::addColumn<QString>("error");

    QTest::newRow("as the tool writes it") << QByteArray("L\xc3\xaa\ngai\n5\n") << false << "";
    QTest::newRow("a name with &") << QByteArray("A&B\ntrai\n0\n") << false << "";
    QTest::newRow("Windows line ends") << QByteArray("Minh\r\ntrai\r\n5\r\n") << true << "";
    // The literal is split in two because a hexadecimal escape takes in each hex digit that
    // follows, and the c would become part of it.
    QTest::newRow("code page 1258") << QByteArray("Ho\xf2" "c\ntrai\n5\n") << true << "";
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbfMinh\ntrai\n5\n") << true << "";
    // The level reads without an error, though setHero() would write the same number in decimal.
    QTest::newRow("level in hexadecimal") << QByteArray("Minh\ntrai\n$10\n") << true << "";
    QTest::newRow("level above 65535") << QByteArray("Minh\ntrai\n65536\n") << true << "";
    QTest::newRow("another gender") << QByteArray("Minh\nTrai\n5\n") << true << "";
    QTest::newRow("more lines") << QByteArray("Minh\ntrai\n5\nghi chu\n") << true << "";
    // The three lines are complete but for the last line end, and that alone makes the file differ
    // from what the tool writes.
    QTest::newRow("no last line end") << QByteArray("Minh\ntrai\n5") << true << "";
    QTest::newRow("level not a number") << QByteArray("Minh\ntrai\nnam\n") << false << "Invalid input";
}

void ClassFolderTest::foreignHero()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, foreign);
    QFETCH(QString, error);

    GameFolder game;
    QTemporaryDir parent;
    const ClassFolder folder = ClassFolder::create(parent.path(), QStringLiteral("Lớp 6A"), game.install());
    // Written past setHero(), as another program would do it.
    writeFile(folder.pathOf(ClassFolder::profileFile()), bytes);
    const ClassFolder::Hero hero = folder.hero();
    QCOMPARE(hero.error, error);
    QCOMPARE(hero.foreign, foreign);
    // Looking at it never rewrites it.
    QCOMPARE(contents(folder.pathOf(ClassFolder::profileFile())), bytes);
}

void ClassFolderTest::removeLeftovers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("age"); // seconds since it was last written
    QTest::addColumn<bool>("removed");

    const int hour = 3600;
    // The form of a temporary name: a dot and a tilde, the base name of one of the game's files, a
    // hyphen, six letters or digits, and that file's own extension.
    QTest::newRow("a picture's, an hour old") << "img/.~img-Ab12Cd.bmp" << hour << true;
    QTest::newRow("the PNG's") << "img/.~dienthoai-000000.png" << hour << true;
    QTest::newRow("the hero's") << "data/.~nv-zZ9yY8.kimobaravu" << hour << true;
    // A file this young may belong to a save that is still going on, so it has to stay. The two
    // rows after it put the limit between nine and eleven minutes.
    QTest::newRow("a picture's, being written") << "img/.~img-Ab12Cd.bmp" << 5 << false;
    QTest::newRow("nine minutes old") << "img/.~img-Ab12Cd.bmp" << 9 * 60 << false;
    QTest::newRow("eleven minutes old") << "img/.~img-Ab12Cd.bmp" << 11 * 60 << true;
    QTest::newRow("of no file of the game's") << "img/.~anh-Ab12Cd.bmp" << hour << false;
    QTest::newRow("five letters") << "img/.~img-Ab12C.bmp" << hour << false;
    // The base name fits img.bmp but the extension does not, so both have to match the same file.
    QTest::newRow("another extension") << "img/.~img-Ab12Cd.png" << hour << false;
    QTest::newRow("more after it") << "img/.~img-Ab12Cd.bmp.bak" << hour << false;
    QTest::newRow("without the dot") << "img/~img-Ab12Cd.bmp" << hour << false;
    // The name has the right form but lies beside img and data and not in one of them.
    QTest::newRow("beside the folders") << ".~img-Ab12Cd.bmp" << hour << false;
}

void ClassFolderTest::removeLeftovers()
{
    QFETCH(QString, name);
    QFETCH(int, age);
    QFETCH(bool, removed);

    GameFolder game;
    QTemporaryDir parent;
    const ClassFolder folder = ClassFolder::create(parent.path(), QStringLiteral("Lớp 6A"), game.install());
    const QString path = folder.folder().filePath(name);
    writeFileAged(path, QByteArray(1000, 'x'), age);
    // Taken with the leftover in place, so that the final comparison shows whether it went and
    // whether anything else did.
    auto kept = snapshot(folder.folder().path());

    const QStringList said = folder.removeLeftovers();
    if (removed) {
        // Removed files are reported with backslashes, as the game's table writes them. The copy
        // keeps name itself unchanged, because the next line needs it with slashes.
        QCOMPARE(said, QStringList{QString(name).replace(u'/', u'\\')});
        kept.remove(name);
    } else {
        QCOMPARE(said, QStringList());
    }
    QCOMPARE(snapshot(folder.folder().path()), kept);
}

void ClassFolderTest::failedWriteChangesNothing_data()
{
    QTest::addColumn<int>("failure");
    QTest::newRow("the check of the written file fails") << 0;
    QTest::newRow("the picture has another size") << 1;
    QTest::newRow("the folder's file is a folder") << 2;
}

void ClassFolderTest::failedWriteChangesNothing()
{
    QFETCH(int, failure);

    GameFolder game;
    QTemporaryDir parent;
    const ClassFolder folder = ClassFolder::create(parent.path(), QStringLiteral("Lớp 6A"), game.install());
    const GameFile &title = file("img.bmp");
    // The file's place is taken by a folder that is not empty, so the new picture can neither
    // replace it nor clear it away as an empty folder.
    if (failure == 2) {
        QVERIFY(QFile::remove(folder.pathOf(title)));
        QVERIFY(QDir().mkpath(folder.pathOf(title) + QStringLiteral("/inside")));
    }
    // Taken after the folder has been put in the file's place, so that this preparation does not
    // count as a change.
    const auto before = snapshot(folder.folder().path());
    try {
        switch (failure) {
        case 0:
            // The check is called with a path and can veto the replacement by throwing. Its error
            // must reach the caller, and the old file must stay.
            SafeFile::replace(folder.pathOf(title), QByteArray("new"),
                              [](const QString &) { throw ClassFolderError(QStringLiteral("not what was meant")); });
            break;
        case 1:
            // The pixels are left unset on purpose: the size alone must be reason enough to
            // refuse.
            folder.setPicture(title, QImage(QSize(10, 10), QImage::Format_RGB32));
            break;
        default:
            folder.setPicture(title, PictureFit::fit(bands({100, 100}), title.size, PictureFit::Mode::Fill, Qt::black));
        }
        QFAIL("the file was replaced");
    } catch (const ClassFolderError &error) {
        QVERIFY(!error.message().isEmpty());
    }
    QCOMPARE(snapshot(folder.folder().path()), before);
    // The temporary files begin with a dot, so they are listed only when hidden files are asked
    // for.
    QCOMPARE(QDir(folder.folder().filePath(QStringLiteral("img")))
                 .entryList(QStringList{QStringLiteral(".~*")}, QDir::Files | QDir::Hidden),
             QStringList());
}

void ClassFolderTest::desktopEntry_data()
{
    QTest::addColumn<QString>("classFolder");
    QTest::addColumn<QString>("program");
    // Lines that must each appear whole in the entry. In the second row the $ first becomes \$
    // inside the quotes, and escaping the value then doubles the backslash to \\$. The % becomes
    // %% because a single one starts a field code in Exec.
    QTest::addColumn<QStringList>("lines");

    // The game's program lies below TOP, a temporary folder.
    QTest::newRow("plain")
        << "/home/co-lan/Tài liệu/Lớp 6A" << "/usr/bin/hoclaptrinh"
        << QStringList{"Name=Học lập trình — Lớp 6A", "Path=/home/co-lan/Tài liệu/Lớp 6A", "Exec=TOP/usr/bin/hoclaptrinh",
                       "Icon=hoclaptrinh", "Type=Application"};
    // The folder is a value with escapes; the program one argument of
    // Exec, quoted, then escaped as a value again.
    QTest::newRow("characters that desktop entries escape")
        << "/srv/lớp\\6A" << "/opt/Học lập trình/$bin/100%/hoclaptrinh"
        << QStringList{"Path=/srv/lớp\\\\6A", "Exec=\"TOP/opt/Học lập trình/\\\\$bin/100%%/hoclaptrinh\""};
}

void ClassFolderTest::desktopEntry()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has shortcuts, not desktop entries");
#else
    QFETCH(QString, classFolder);
    QFETCH(QString, program);
    QFETCH(QStringList, lines);

    // A game in a folder of that name, with a stand-in program.
    QTemporaryDir top;
    // The program's path starts with a slash, so joining the two puts the game below the temporary
    // folder: /usr/bin becomes TOP/usr/bin.
    const QString gameFolder = top.path() + QFileInfo(program).path();
    QVERIFY(QDir().mkpath(gameFolder));
    writeFile(gameFolder + QStringLiteral("/hoclaptrinh"), "#!/bin/sh\n");
    // The class folder is not made on disk here, as the entry is built from its path.
    const QByteArray entry = Shortcut::desktopEntry(QDir(classFolder), GameInstall::find(gameFolder));
    const QStringList written = QString::fromUtf8(entry).split(u'\n');
    // Comes first, as the lines after it belong to the group that this one opens.
    QCOMPARE(written.first(), QStringLiteral("[Desktop Entry]"));
    QVERIFY(!lines.isEmpty());
    // Taken by value, because TOP is replaced in it by the real path, which differs from run to
    // run.
    for (QString line : lines) {
        line.replace(QStringLiteral("TOP"), top.path());
        QVERIFY2(written.contains(line), qPrintable(line + QStringLiteral(" not in\n") + QString::fromUtf8(entry)));
    }
#endif
}

void ClassFolderTest::shortcuts()
{
#ifdef Q_OS_WIN
    QSKIP("the shortcuts of Windows are tested under Wine, by the command line");
#else
    GameFolder game;
    QTemporaryDir parent;
    const ClassFolder folder = ClassFolder::create(parent.path(), QStringLiteral("Lớp 6A"), game.install());
    // From here to the end of the test "this account" is the temporary home. The Desktop folder is
    // made in it next, since a shortcut is expected there too.
    const OwnHome home;
    QVERIFY(QDir().mkdir(home.filePath(QStringLiteral("Desktop"))));
    const QStringList made = Shortcut::makeForThisAccount(folder.folder(), game.install());

    const QString name = Shortcut::desktopEntryName(folder.folder());
    // The Vietnamese letters come out as plain ASCII ones: "Lớp 6A" becomes lop-6a. What stands
    // between that and the extension is left open here.
    QVERIFY2(name.startsWith(QStringLiteral("hoclaptrinh-lop-lop-6a-")) && name.endsWith(QStringLiteral(".desktop")),
             qPrintable(name));
    const QString menu = home.filePath(QStringLiteral(".local/share/applications/") + name);
    const QString desktop = home.filePath(QStringLiteral("Desktop/") + name);
    // The menu comes first, then the desktop. The outer brackets keep the macro from taking the
    // comma in the list as the end of its argument.
    QCOMPARE(made, (QStringList{menu, desktop}));
    const QByteArray entry = Shortcut::desktopEntry(folder.folder(), game.install());
    QCOMPARE(contents(menu), entry);
    QCOMPARE(contents(desktop), entry);
    // Desktops start an entry that lies on the desktop only when it may be executed; one in a menu
    // does not need that.
    QVERIFY(QFileInfo(desktop).isExecutable());
    // The line end on each side makes this match the whole line and not part of a longer one.
    QVERIFY(entry.contains("\nPath=" + folder.folder().absolutePath().toUtf8() + '\n'));

    // As the desktop reads it.
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {menu});
    QVERIFY(validate.waitForFinished(30000));
    // The validator prints what it objects to, so both silence and an exit status of 0 are asked
    // for.
    QCOMPARE(validate.readAll(), QByteArray());
    QCOMPARE(validate.exitCode(), 0);
#endif
}

void ClassFolderTest::shortcutsForEveryAccount_data()
{
    QTest::addColumn<QString>("system"); // the folder for every account
    QTest::addColumn<QString>("pkexec"); // its exit status, or none
    QTest::addColumn<bool>("everyAccount");

    // pkexec is not asked when the tool may write there itself.
    QTest::newRow("written directly") << "writable" << "126" << true;
    // Exit status 0 and 1 of the called tool both count as a shortcut for every account. The rows
    // below show that 2, 126 and 127 do not, and that the shortcut then goes to this account.
    QTest::newRow("pkexec allowed") << "under a file" << "0" << true;
    QTest::newRow("pkexec allowed, folder not ready") << "under a file" << "1" << true;
    QTest::newRow("prompt dismissed") << "under a file" << "126" << false;
    QTest::newRow("not authorised") << "under a file" << "127" << false;
    QTest::newRow("the privileged tool refused") << "under a file" << "2" << false;
    QTest::newRow("no pkexec") << "under a file" << "" << false;
    // The new entry is written, then cannot take its name.
    QTest::newRow("a folder in the entry's place") << "entry is a folder" << "126" << false;
}

void ClassFolderTest::shortcutsForEveryAccount()
{
#ifdef Q_OS_WIN
    QSKIP("Windows asks through its own prompt: classfolder-wine.sh makes the shortcuts of every account");
#else
    QFETCH(QString, system);
    QFETCH(QString, pkexec);
    QFETCH(bool, everyAccount);

    GameFolder game;
    QTemporaryDir parent;
    // A name that a shell would cut and run.
    const ClassFolder folder = ClassFolder::create(parent.path(), QStringLiteral("Lớp 6A; $(id) 'x' `ls`"), game.install());
    const QString name = Shortcut::desktopEntryName(folder.folder());
    QTemporaryDir root;
    // Both places point into the temporary root, so the test neither writes to the real system
    // folder nor calls the real pkexec.
    Shortcut::System places;
    places.pkexec = root.filePath(QStringLiteral("pkexec"));
    if (system == u"under a file") {
        // Not even root can make a folder there.
        writeFile(root.filePath(QStringLiteral("file")), "");
        places.applications = root.filePath(QStringLiteral("file/applications"));
    } else {
        // Only the path is set. For the "writable" row the folder itself does not exist yet, and
        // make() has to create it.
        places.applications = root.filePath(QStringLiteral("applications"));
        if (system == u"entry is a folder")
            QVERIFY(QDir().mkpath(places.applications + u'/' + name + QStringLiteral("/in-use")));
    }
    // Writes down its arguments, each ended by a NUL.
    if (!pkexec.isEmpty()) {
        writeFile(places.pkexec, "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.arguments\"\nexit " + pkexec.toLatin1() + "\n");
        QVERIFY(QFile::setPermissions(places.pkexec, QFile::permissions(places.pkexec) | QFileDevice::ExeOwner));
    }
    const auto before = snapshot(places.applications);
    // Where the entry goes when every account is out of reach. No Desktop folder is made in this
    // home, and the paths expected below hold the menu entry alone.
    const OwnHome home;

    const Shortcut::Made made = Shortcut::make(folder.folder(), game.install(), places);
    QCOMPARE(made.everyAccount, everyAccount);
    const QByteArray entry = Shortcut::desktopEntry(folder.folder(), game.install());
    const QString own = home.filePath(QStringLiteral(".local/share/applications/") + name);

    const QString recorded = places.pkexec + QStringLiteral(".arguments");
    // In the first case pkexec would have refused with 126, so success there already shows that it
    // was not needed; the missing record shows that it was not even started.
    if (system == u"writable" || pkexec.isEmpty()) {
        QVERIFY(!QFileInfo::exists(recorded));
    } else {
        // The tool itself, one argument each, as any command line gives
        // them; the last NUL ends the list.
        const QStringList arguments = QString::fromUtf8(contents(recorded)).split(QChar(0));
        // The class folder comes through as one argument with its semicolon, quotes and backquotes
        // intact, so no shell has taken it apart. The empty string at the end is what split()
        // finds behind the last NUL.
        QCOMPARE(arguments, (QStringList{QStringLiteral("--disable-internal-agent"),
                                         QCoreApplication::applicationFilePath(), QStringLiteral("--game"), game.path(),
                                         QStringLiteral("shortcut"), QStringLiteral("--all-users"),
                                         folder.folder().absolutePath(), QString()}));
    }

    if (everyAccount) {
        QVERIFY2(made.message.contains(QStringLiteral("in the applications menu of every account"))
                     && !made.message.contains(u'/'),
                 qPrintable(made.message));
        // An entry in this account's own menu as well would show the class twice.
        QVERIFY(!QFileInfo::exists(own));
    } else {
        // Nothing left where it was refused.
        QCOMPARE(snapshot(places.applications), before);
        QCOMPARE(made.paths, QStringList{own});
        QCOMPARE(contents(own), entry);
        // The message must name the file to copy and the folder to copy it to, so that someone
        // with the rights can finish the work by hand.
        QVERIFY2(made.message.startsWith(QStringLiteral("Only this account sees"))
                     && made.message.contains(QStringLiteral("copy %1 into %2.").arg(own, places.applications)),
                 qPrintable(made.message));
    }
    if (system == u"writable") {
        const QString written = places.applications + u'/' + name;
        QCOMPARE(made.paths, QStringList{written});
        QCOMPARE(contents(written), entry);
        // Pupils' accounts read it; a menu entry is not a launcher.
        const QFileInfo info(written);
        QVERIFY(info.permission(QFileDevice::ReadOther));
        QVERIFY(!info.permission(QFileDevice::ExeOwner));
        // The entry alone, hidden files included: no temporary file of the write stays in the
        // shared folder.
        QCOMPARE(QDir(places.applications).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{name});
    }
#endif
}

void ClassFolderTest::windowsCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("commandLine");

    // Backslashes that do not stand before a quote are left single, and an argument without spaces
    // gets no quotes.
    QTest::newRow("plain") << QStringList{"shortcut", "--all-users", "C:\\Lop\\6A"}
                           << "shortcut --all-users C:\\Lop\\6A";
    QTest::newRow("spaces") << QStringList{"C:\\Users\\Cô Lan\\Lớp 6A"} << "\"C:\\Users\\Cô Lan\\Lớp 6A\"";
    // Before the closing quote, a backslash would escape it.
    QTest::newRow("backslash at the end") << QStringList{"C:\\Lớp học\\", "x"} << "\"C:\\Lớp học\\\\\" x";
    QTest::newRow("quotes") << QStringList{"a \"b\""} << "\"a \\\"b\\\"\"";
    // The argument holds two backslashes and a quote. Both backslashes are doubled to four, and a
    // fifth escapes the quote. It has no space, yet it is put in quotes.
    QTest::newRow("backslashes before a quote") << QStringList{"a\\\\\"b"} << "\"a\\\\\\\\\\\"b\"";
    // Without the pair of quotes an empty argument would vanish and x would move into its place.
    QTest::newRow("empty") << QStringList{"", "x"} << "\"\" x";
    // A tab separates arguments just as a space does, so it needs quotes too.
    QTest::newRow("tab") << QStringList{"a\tb"} << "\"a\tb\"";
}

void ClassFolderTest::windowsCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, commandLine);
    QCOMPARE(Shortcut::windowsCommandLine(arguments), commandLine);
}

// Makes a QCoreApplication, so the tests run without a display; painting on a QImage needs none.
// The file included after it is the output of moc, needed here because the class with Q_OBJECT is
// defined in a source file.
QTEST_GUILESS_MAIN(ClassFolderTest)
#include "tst_classfolder.moc"
