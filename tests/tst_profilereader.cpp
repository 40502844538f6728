// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameerror.h"
#include "profilereader.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <iterator>
#include <memory>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Written with a backslash, while the helpers below create the file with a forward slash, so the
// reader has to find the same file by this spelling on every system. It is relative, and so
// resolves inside the temporary folder that init() makes current.
const char *const profilePath = "data\\nv.kimobaravu";

// The states of the disk a test can ask for. unavailable() says whether the system can produce
// one, and preparePlace() then creates it.
enum class Place {
    MissingFile,
    MissingFolder,
    FolderIsAFile,
    DirectoryInPlace,
    NamedPipeInPlace,
    Unreadable,
    ReadError,
    Valid,
    BadLevel,
};

// Writes the bytes unchanged, with no text mode that would alter line ends, and closes the file on
// return so that the reader sees all of it. A failed check here leaves only this helper; the
// calling test goes on unless it asks QTest::currentTestFailed().
void writeProfile(const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath("data"));
    QFile file("data/nv.kimobaravu");
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

#ifdef Q_OS_WIN
void writeFileNamedData()
{
    QFile file("data");
    QVERIFY(file.open(QIODevice::WriteOnly));
}
#endif

// Why a place cannot be made on this system; empty where it can.
const char *unavailable(Place place)
{
#ifdef Q_OS_WIN
    switch (place) {
    case Place::NamedPipeInPlace:
        return "Windows has no named pipes in the file system";
    case Place::Unreadable:
        return "Windows has no permission bits that make a file unreadable to its owner";
    case Place::ReadError:
        return "the failing read comes from Linux's /proc/self/mem";
    default:
        return nullptr;
    }
#else
    // File access goes by the effective user, and root passes the permission bits, so the file
    // would load instead of being refused.
    if (place == Place::Unreadable && geteuid() == 0)
        return "root can read any file";
    return nullptr;
#endif
}

// Builds the working directory for one of the places a profile can be in.
void preparePlace(Place place)
{
    switch (place) {
    // The folder exists and only the file is absent, which must be reported differently from a
    // missing folder.
    case Place::MissingFile:
        QVERIFY(QDir().mkdir("data"));
        break;
    // Nothing to do: init() has just made an empty folder current.
    case Place::MissingFolder:
        break;
    case Place::FolderIsAFile:
#ifdef Q_OS_WIN
        writeFileNamedData();
#else
        // The link makes "data" resolve to something that is not a directory, so looking up a file
        // beneath it fails.
        QVERIFY(QFile::link("/dev/null", "data"));
#endif
        break;
    case Place::DirectoryInPlace:
        QVERIFY(QDir().mkpath("data/nv.kimobaravu"));
        break;
#ifdef Q_OS_WIN
    // Reached only if a test calls this without asking unavailable() first.
    case Place::NamedPipeInPlace:
    case Place::Unreadable:
    case Place::ReadError:
        QFAIL("not possible on Windows");
        break;
#else
    case Place::NamedPipeInPlace:
        QVERIFY(QDir().mkdir("data"));
        // Nobody ever writes to this pipe. A plain blocking open for reading would wait for a
        // writer, so a reader that tried it would hang the test instead of failing.
        QCOMPARE(mkfifo("data/nv.kimobaravu", 0600), 0);
        break;
    case Place::Unreadable:
        writeProfile("An\ntrai\n5\n");
        // Takes away the owner's read permission; cleanup() gives it back.
        QVERIFY(QFile::setPermissions("data/nv.kimobaravu", QFile::WriteOwner));
        break;
    case Place::ReadError:
        // Reading this process's memory at offset 0 fails with EIO.
        QVERIFY(QDir().mkdir("data"));
        // Opening succeeds and only reading fails, which separates this case from the ones refused
        // at opening.
        QVERIFY(QFile::link("/proc/self/mem", "data/nv.kimobaravu"));
        break;
#endif
    case Place::Valid:
        writeProfile("An\ntrai\n5\n");
        break;
    case Place::BadLevel:
        writeProfile("An\ntrai\n12abc\n");
        break;
    }
}

// Gives the message of the GameError, or an empty string if the profile loads. An unexpected
// success therefore shows up as a mismatch with the expected message. Other exceptions pass
// through.
QString loadError()
{
    try {
        ProfileReader::read(profilePath);
    } catch (const GameError &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

#ifndef Q_OS_WIN
// Counts the entries of /proc/self/fd. The iterator's own descriptor for that directory is counted
// too, but equally in each call, so comparing two counts is still exact.
qsizetype openDescriptors()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
}
#endif

} // namespace

// Tests ProfileReader::read() against real files. Qt Test runs init() and cleanup() around each
// data row, so every row starts in an empty temporary folder of its own. The current directory
// belongs to the whole process, which is why it is saved and put back.
class ProfileReaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void read_data();
    void read();
    void writtenLevel_data();
    void writtenLevel();
    void openFailure_data();
    void openFailure();
    void noDescriptorLeftOpen_data();
    void noDescriptorLeftOpen();
    void largeProfile_data();
    void largeProfile();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString previousDir;
};

void ProfileReaderTest::init()
{
    previousDir = QDir::currentPath();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir::setCurrent(dir->path()));
}

void ProfileReaderTest::cleanup()
{
    // Has to come before the directory change, since the path is relative. The result is ignored
    // because some rows leave no such file.
    QFile::setPermissions("data/nv.kimobaravu", QFile::ReadOwner | QFile::WriteOwner);
    // Leave the folder before deleting it: Windows does not remove a process's current directory.
    QDir::setCurrent(previousDir);
    dir.reset();
}

void ProfileReaderTest::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("gender");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("error");

    // An empty error column tells read() that the file must load.
    const auto loads = [](const char *tag, const QByteArray &file, const QByteArray &name,
                          const QByteArray &gender, int level) {
        QTest::newRow(tag) << file << name << gender << level << QString();
    };
    // The name, gender and level here are only fillers; read() compares just the message once an
    // error is thrown.
    const auto fails = [](const char *tag, const QByteArray &file) {
        QTest::newRow(tag) << file << QByteArray() << QByteArray() << 0 << QString("Invalid input");
    };

    loads("LF", "An\ntrai\n5\n", "An", "trai", 5);
    loads("CR LF", "An\r\ntrai\r\n5\r\n", "An", "trai", 5);
    loads("CR", "An\rtrai\r5\r", "An", "trai", 5);
    // Only CR followed by LF counts as one line end. Here LF ends the name, CR ends an empty
    // gender, and 5 is the level.
    loads("LF then CR is two line ends", "An\n\r5", "An", "", 5);
    // The 65,535 letters make CR byte 65,536 and LF the first byte after it, so a reader working
    // in 64 KiB blocks must remember the CR to avoid seeing an extra empty line.
    loads("CR LF across a read block", QByteArray(65535, 'n') + "\r\nb\r\n7", QByteArray(65535, 'n'), "b", 7);
    loads("one line", "An", "An", "", 0);
    loads("two lines", "An\ntrai\n", "An", "trai", 0);
    loads("empty file", "", "", "", 0);
    loads("blank level lines", "An\ntrai\n \t\r\n\n", "An", "trai", 0);

    loads("rest of level line ignored", "An\ntrai\n   12 cap muoi\n", "An", "trai", 12);
    // Blanks skipped before the level include line ends, so the number need not be on the third
    // line.
    loads("level on a later line", "An\ntrai\n\n9\n", "An", "trai", 9);
    loads("control bytes before level", "An\ntrai\n\x01\x1f\x0b\t\r\n 8", "An", "trai", 8);
    loads("zero", "An\ntrai\n0", "An", "trai", 0);
    loads("dollar hex", "An\ntrai\n$1F", "An", "trai", 31);
    loads("x hex, small digits", "An\ntrai\nx1f", "An", "trai", 31);
    loads("X hex", "An\ntrai\nXff", "An", "trai", 255);
    loads("0x hex", "An\ntrai\n0x10", "An", "trai", 16);
    // Prefix and digits may mix cases: a is 10 and B is 11, so 10 × 16 + 11 = 171.
    loads("0X hex", "An\ntrai\n0XaB", "An", "trai", 171);
    loads("binary", "An\ntrai\n%101", "An", "trai", 5);
    loads("octal", "An\ntrai\n&17", "An", "trai", 15);
    loads("plus", "An\ntrai\n+7", "An", "trai", 7);
    loads("plus and hex", "An\ntrai\n+$10", "An", "trai", 16);
    loads("65536 wraps", "An\ntrai\n65536", "An", "trai", 0);
    // The level keeps 16 bits: 70000 - 65536 = 4464. Wrapping is not an error as long as the
    // number fits in 32 bits.
    loads("70000 wraps", "An\ntrai\n70000", "An", "trai", 4464);
    loads("largest number", "An\ntrai\n4294967295", "An", "trai", 65535);
    loads("largest hex", "An\ntrai\n$FFFFFFFF", "An", "trai", 65535);
    // 254 zeros and the 7 make exactly 255 bytes, the longest token read in full. One more zero,
    // as in the next row, pushes the 7 out and leaves 0.
    loads("level token of 255 bytes", "An\ntrai\n" + QByteArray(254, '0') + '7', "An", "trai", 7);
    loads("256th level byte ignored", "An\ntrai\n" + QByteArray(255, '0') + '7', "An", "trai", 0);
    loads("invalid 256th level byte ignored", "An\ntrai\n" + QByteArray(255, '0') + 'x', "An", "trai", 0);
    loads("300 zeros then 5", "An\ntrai\n" + QByteArray(300, '0') + '5', "An", "trai", 0);

    // Ctrl-Z ends the whole file, not just the line, so gender and level come out empty and 0. The
    // literal is split because b and c would otherwise be read as more hex digits of the escape.
    loads("Ctrl-Z ends the name line", "An\x1a" "bc\ntrai\n5\n", "An", "", 0);
    loads("Ctrl-Z ends the gender line", "An\ntr\x1a" "ai\n5\n", "An", "tr", 0);
    loads("Ctrl-Z before the level", "An\ntrai\n\x1a" "5", "An", "trai", 0);
    loads("Ctrl-Z after blanks hides junk", "An\ntrai\n  \x1a" "abc", "An", "trai", 0);
    loads("Ctrl-Z ends the level", "An\ntrai\n12\x1a" "3", "An", "trai", 12);
    loads("Ctrl-Z right after a line end", "An\n\x1a" "trai\n5", "An", "", 0);

    loads("gender kept as written", "An\nTrai\n1", "An", "Trai", 1);
    loads("gender trailing space kept", "An\ntrai \n1", "An", "trai ", 1);
    loads("spaces inside kept", " Nguyen  Van An \n co gai\n3", " Nguyen  Van An ", " co gai", 3);
    loads("UTF-8 name", "Nguyễn Văn Ân\ngái\n2", "Nguyễn Văn Ân", "gái", 2);
    loads("byte-order mark stays", "\xef\xbb\xbf" "An\ntrai\n5", "\xef\xbb\xbf" "An", "trai", 5);
    // The lengths are given because a QByteArray built from a plain literal would stop at the
    // first NUL.
    loads("NUL, tab and invalid UTF-8 kept", QByteArray("A\0B\t\xff\xc3\n\0\n4", 10),
          QByteArray("A\0B\t\xff\xc3", 6), QByteArray("\0", 1), 4);

    // One more than 4294967295, the largest number accepted above.
    fails("above 32 bits", "An\ntrai\n4294967296");
    fails("hex above 32 bits", "An\ntrai\n$100000000");
    fails("minus", "An\ntrai\n-3");
    fails("letters", "An\ntrai\nabc");
    fails("digits then letters", "An\ntrai\n12abc");
    fails("0x alone", "An\ntrai\n0x");
    fails("dollar alone", "An\ntrai\n$");
    fails("x alone", "An\ntrai\nx");
    fails("plus alone", "An\ntrai\n+");
    fails("two in binary", "An\ntrai\n%102");
    fails("eight in octal", "An\ntrai\n&8");
    fails("two plus signs", "An\ntrai\n++1");
    fails("plus minus", "An\ntrai\n+-1");
    fails("sign after prefix", "An\ntrai\n$+1");
    fails("decimal point", "An\ntrai\n1.5");
    fails("high byte in level", "An\ntrai\n5\xff");
    // Short enough to be read whole, so it is the value that fails and not the length.
    fails("255 bytes too big", "An\ntrai\n" + QByteArray(255, '9'));
}

void ProfileReaderTest::read()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, gender);
    QFETCH(int, level);
    QFETCH(QString, error);

    writeProfile(file);
    if (QTest::currentTestFailed())
        return;

    try {
        const nhanvat hero = ProfileReader::read(profilePath);
        QVERIFY2(error.isEmpty(), "the profile loaded although it should fail");
        // Compared as bytes, since a conversion to QString could hide differences in invalid
        // UTF-8.
        QCOMPARE(QByteArray::fromStdString(hero.ten), name);
        QCOMPARE(QByteArray::fromStdString(hero.gioitinh), gender);
        QCOMPARE(int(hero.lv), level);
    } catch (const GameError &thrown) {
        // If the row should have loaded, error is empty and this comparison fails, showing the
        // message thrown.
        QCOMPARE(QString::fromUtf8(thrown.what()), error);
    }
}

// The level as the file writes it, for the asset check's warning about the
// game keeping only its remainder modulo 65536.
void ProfileReaderTest::writtenLevel_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<quint32>("written");
    QTest::addColumn<int>("kept");

    QTest::newRow("small") << QByteArray("An\ntrai\n5") << quint32(5) << 5;
    QTest::newRow("none") << QByteArray("An\ntrai\n") << quint32(0) << 0;
    QTest::newRow("70000") << QByteArray("An\ntrai\n70000") << quint32(70000) << 4464;
    QTest::newRow("largest hex") << QByteArray("An\ntrai\n$FFFFFFFF") << quint32(4294967295u) << 65535;
}

void ProfileReaderTest::writtenLevel()
{
    QFETCH(QByteArray, file);
    QFETCH(quint32, written);
    QFETCH(int, kept);

    writeProfile(file);
    // A value no row expects, so the row without a level passes only if read() really stores 0.
    std::uint32_t level = 12345;
    const nhanvat hero = ProfileReader::read(profilePath, &level);
    QCOMPARE(level, written);
    QCOMPARE(int(hero.lv), kept);
}

void ProfileReaderTest::openFailure_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("error");

    QTest::newRow("missing file") << Place::MissingFile << "File not found";
    QTest::newRow("missing folder") << Place::MissingFolder << "Invalid filename";
    QTest::newRow("folder is a file") << Place::FolderIsAFile << "Invalid filename";
    QTest::newRow("directory in place of the file") << Place::DirectoryInPlace << "Access denied";
    QTest::newRow("named pipe in place of the file") << Place::NamedPipeInPlace << "Access denied";
    QTest::newRow("unreadable file") << Place::Unreadable << "Access denied";
    QTest::newRow("read error") << Place::ReadError << "Disk read error";
}

void ProfileReaderTest::openFailure()
{
    QFETCH(Place, place);
    QFETCH(QString, error);

    // Asked before anything is created, so a place the system cannot make is skipped and not
    // reported as failed.
    if (const char *reason = unavailable(place))
        QSKIP(reason);
    preparePlace(place);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(loadError(), error);
}

void ProfileReaderTest::noDescriptorLeftOpen_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("error");

    // Covers different ways out of read(): success, a bad level after reading, a failing read and
    // a directory in place of the file.
    QTest::newRow("loaded") << Place::Valid << QString();
    QTest::newRow("invalid level") << Place::BadLevel << "Invalid input";
    QTest::newRow("read error") << Place::ReadError << "Disk read error";
    QTest::newRow("directory in place") << Place::DirectoryInPlace << "Access denied";
}

void ProfileReaderTest::noDescriptorLeftOpen()
{
    QFETCH(Place, place);
    QFETCH(QString, error);

    if (const char *reason = unavailable(place))
        QSKIP(reason);
    preparePlace(place);
    if (QTest::currentTestFailed())
        return;

#ifdef Q_OS_WIN
    // Windows refuses to remove a file or folder that is still open.
    QCOMPARE(loadError(), error);
    if (place == Place::DirectoryInPlace)
        QVERIFY(QDir().rmdir("data/nv.kimobaravu"));
    else
        QVERIFY(QFile::remove("data/nv.kimobaravu"));
#else
    // Counted after the place is prepared, so only what loadError() opens and fails to close can
    // change the number.
    const qsizetype before = openDescriptors();
    QCOMPARE(loadError(), error);
    QCOMPARE(openDescriptors(), before);
#endif
}

void ProfileReaderTest::largeProfile_data()
{
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<QByteArray>("gender");
    QTest::addColumn<int>("level");

    // Without a line end the whole file is the name, leaving the gender empty and the level 0.
    QTest::newRow("no line end") << QByteArray() << QByteArray() << 0;
    QTest::newRow("gender and level follow") << QByteArray("\r\ntrai\r\n42\r\n") << QByteArray("trai") << 42;
}

void ProfileReaderTest::largeProfile()
{
    QFETCH(QByteArray, rest);
    QFETCH(QByteArray, gender);
    QFETCH(int, level);

    // 20 MiB in a single line: the name must arrive whole, and the lines after it must still be
    // found.
    const QByteArray name(20 * 1024 * 1024, 'a');
    writeProfile(name + rest);
    if (QTest::currentTestFailed())
        return;

    const nhanvat hero = ProfileReader::read(profilePath);

    // A plain truth check, so a failure does not print the contents of the huge name.
    QVERIFY(QByteArray::fromStdString(hero.ten) == name);
    QCOMPARE(QByteArray::fromStdString(hero.gioitinh), gender);
    QCOMPARE(int(hero.lv), level);
}

QTEST_APPLESS_MAIN(ProfileReaderTest)

#include "tst_profilereader.moc"
