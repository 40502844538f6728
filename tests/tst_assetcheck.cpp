// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefiles.h"
#include "testkit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using Change = void (*)(const QDir &folder);

// Puts the bytes in the hero file exactly as given, so a row decides about CR LF, a missing last
// line end or bytes that are not UTF-8.
void writeProfile(const QDir &folder, const QByteArray &bytes)
{
    writeFile(folder.filePath("data/nv.kimobaravu"), bytes);
}

// The format comes from the argument and not from the ending of `path`, which lets a row store a
// PNG under a .bmp name. A failure here ends only this helper; folder() and language() look for it
// after the change has run.
void writePicture(const QString &path, QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB888);
    // A new QImage has uninitialised pixels, so it is filled to give the same file on each run.
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(path, format));
}

// Cuts the file at `size` bytes and keeps what comes before. A size above the file's own would
// lengthen it instead, so rows must stay below it.
void truncate(const QString &path, qint64 size)
{
    QFile file(path);
    QVERIFY(file.resize(size));
}

#ifndef Q_OS_WIN
void setMode(const QString &path, mode_t mode)
{
    // QVERIFY2 returns from this helper only: the test is marked as failed, but the caller carries
    // on with its next line.
    QVERIFY2(::chmod(QFile::encodeName(path).constData(), mode) == 0, qPrintable(path));
}
#endif

// English makes runTool() put "--lang en" before the arguments. ByDefault passes the arguments
// alone, so the tool has to choose its language itself, which is what the tests in Vietnamese rely
// on.
enum class Language { English, ByDefault };

// Runs the built tool in `workingDir`, on `arguments` (after "--lang en" for
// English), with only the given locale variables ("LANG=vi_VN.UTF-8") of
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG, and settings of its own in
// `config` (none remembered when it is empty).
Run runTool(const QString &workingDir, const QStringList &arguments, Language language = Language::English,
            const QStringList &locale = {"LC_ALL=C.UTF-8"}, const QString &config = QString())
{
    QProcessEnvironment environment = environmentWithLocale(locale);
    // Declared before the process, so it is destroyed after it, and the empty settings folder
    // exists for as long as the tool can look into it.
    const QTemporaryDir noSettings;
    // On Unix, QSettings looks for a user's files under XDG_CONFIG_HOME. Pointing it elsewhere
    // keeps a language chosen by whoever runs the tests from changing the output.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.isEmpty() ? noSettings.path() : config);

    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setWorkingDirectory(workingDir);
    // The program gets its arguments as a list, without a shell, so folder names with spaces need
    // no quotes.
    tool.start(QStringLiteral(ASSETCHECK),
               language == Language::English ? QStringList{QStringLiteral("--lang"), QStringLiteral("en")} + arguments
                                             : arguments);
    return finish(tool, 30000);
}

// The size the game shows a picture at, from its table of files.
QSize designedSize(const char *fileName)
{
    // Looks for the bare file name, without its folder and with exact letter case. Taking the
    // sizes from the game's own table means a changed size there needs no change in the rows.
    for (const GameFile &file : GameFile::all()) {
        if (qstrcmp(file.fileName(), fileName) == 0)
            return file.size;
    }
    // An unknown name is a slip in a test row and not a result of the tool, so it aborts the whole
    // test program. qFatal does not return, which is why no value follows.
    qFatal("the game reads no file %s", fileName);
}

// The pattern with "{size nen1.bmp}" as the size the game shows nen1.bmp at
// ("1000 × 604"), and "{row short nen1.bmp}" as that size a row shorter.
QString withSizes(const QString &pattern)
{
    // The first group is the kind of size, the second the file name up to the closing brace. A
    // regular expression's own braces, such as "{2}", do not start with one of the two words and
    // stay as they are.
    static const QRegularExpression token(QStringLiteral(R"(\{(size|row short) ([^}]+)\})"));
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : token.globalMatch(pattern)) {
        // "row short" takes 1 from the height only, so 1000 × 604 becomes 1000 × 603. The
        // temporary Latin-1 bytes live until the end of this statement, long enough for
        // designedSize() to read them.
        const QSize size = designedSize(match.captured(2).toLatin1().constData())
                         - QSize(0, match.captured(1) == QLatin1String("row short") ? 1 : 0);
        // The result is built beside the pattern instead of replacing text in it, so the match
        // positions, which count from the start of `pattern`, stay right after a replacement of
        // another length.
        result += pattern.mid(from, match.capturedStart() - from)
                + QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
        from = match.capturedEnd();
    }
    // Adds what follows the last token. Without a token `from` is still 0 and the pattern comes
    // back unchanged.
    return result + pattern.mid(from);
}

// Each line is matched by itself, so ^ and $ mean the ends of a line without the multiline option.
// A pattern without $ accepts any text after the part it gives.
bool hasLine(const QString &output, const QString &pattern)
{
    const QRegularExpression expression(pattern);
    const QStringList lines = output.split(u'\n');
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&](const QString &line) { return expression.match(line).hasMatch(); });
}

// Checks only that each pattern has a matching line somewhere: the order of the lines does not
// matter, further lines are no failure, and an empty list passes. The first pattern that fails
// ends the helper.
void expectLines(const QString &output, const QStringList &patterns)
{
    for (const QString &written : patterns) {
        const QString pattern = withSizes(written);
        // An invalid expression matches nothing and would look like a missing line, so a mistake
        // in the pattern is reported as such first.
        QVERIFY2(QRegularExpression(pattern).isValid(), qPrintable(pattern));
        QVERIFY2(hasLine(output, pattern),
                 qPrintable(QStringLiteral("no line matches %1 in:\n%2").arg(pattern, output)));
    }
}

// Shows the tool's output when the code differs, since the number alone does not tell which file
// caused it. After a failure the caller still goes on to compare the lines.
void expectExitCode(const Run &run, int exitCode)
{
    QVERIFY2(run.exitCode == exitCode,
             qPrintable(QStringLiteral("exit code %1:\n%2").arg(run.exitCode).arg(run.output())));
}

// Twelve is eleven pictures and the hero file, so the four counts of a row must add up to 12. A
// change in the game's table of files has to be followed here and in the Vietnamese patterns of
// language_data().
const QString summary = QStringLiteral(R"(^12 files: %1 ok, %2 with warnings, %3 missing, %4 with errors$)");

// Each arg() fills the lowest marker still left, so the order of the calls is the order in the
// sentence: counts(9, 1, 1, 1) expects "12 files: 9 ok, 1 with warnings, 1 missing, 1 with
// errors".
QString counts(int ok, int warnings, int missing, int errors)
{
    return summary.arg(ok).arg(warnings).arg(missing).arg(errors);
}

} // namespace

// Lets a test table store a Change in a column and QFETCH take it out again. It stands after the
// unnamed namespace because the macro specialises a Qt template and must be used at global scope.
Q_DECLARE_METATYPE(Change)

class AssetCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each private slot as a test. One whose name ends in _data is no test itself: it
    // fills the table for the slot of the same name, which then runs once for each row.
    void folder_data();
    void folder();
    void unreadable_data();
    void unreadable();
    void language_data();
    void language();
    void misplacedFolder_data();
    void misplacedFolder();
    void commandLine_data();
    void commandLine();
    // Has no _data partner, so it runs once.
    void workingDirectoryByDefault();
};

// Each row is a change to a fresh copy of the assets, the exit code and the lines to find. The
// values must follow the order of the columns. A lambda is wrapped in Change() because the stream
// operator stores the type it is given, and a bare lambda has a type of its own that does not fit
// the column.
void AssetCheckTest::folder_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");

    // The base case: an untouched copy gives no warning, so whatever another row finds comes from
    // its change. The paths are expected with a backslash on each platform, Linux included.
    QTest::newRow("the game's own assets")
        << Change([](const QDir &) {}) << 0
        << QStringList{R"(^File\s+Status\s+Size\s+Note$)",
                       R"(^img\\img\.bmp\s+ok\s+{size img.bmp}$)",
                       R"(^img\\trai\.bmp\s+ok\s+{size trai.bmp}$)",
                       R"(^img\\nen1\.bmp\s+ok\s+{size nen1.bmp}$)",
                       R"(^img\\bxh_2\.bmp\s+ok\s+{size bxh_2.bmp}$)",
                       R"(^img\\dienthoai\.png\s+ok\s+{size dienthoai.png}$)",
                       R"(^data\\nv\.kimobaravu\s+ok\s+\d+ bytes\s+hero ".+", (boy|girl), level \d+$)",
                       counts(12, 0, 0, 0), R"(^The game can use this folder\.$)"};

    // Files that are not there, counted apart from those the game cannot use.
    QTest::newRow("picture missing")
        << Change([](const QDir &d) { QVERIFY(QFile::remove(d.filePath("img/nen1.bmp"))); }) << 1
        << QStringList{R"(^img\\nen1\.bmp\s+missing\s+-\s+not found; the game shows this picture at {size nen1.bmp}$)", R"(^img\\img\.bmp\s+ok\s)",
                       counts(11, 0, 1, 0), R"(^The game cannot use this folder: .*missing or error)"};
#ifdef Q_OS_WIN
    // Windows finds a file name in any letter case, and so does the game there.
    QTest::newRow("name in capitals")
        << Change([](const QDir &d) { QVERIFY(QFile::rename(d.filePath("img/bxh.bmp"), d.filePath("img/BXH.BMP"))); })
        << 0 << QStringList{R"(^img\\bxh\.bmp\s+ok\s+{size bxh.bmp}$)"};
#else
    // Where letter case counts, the renamed file is missing under its proper name, and the note
    // has to name the file that is there instead.
    QTest::newRow("name in capitals")
        << Change([](const QDir &d) { QVERIFY(QFile::rename(d.filePath("img/bxh.bmp"), d.filePath("img/BXH.BMP"))); })
        << 1 << QStringList{R"(^img\\bxh\.bmp\s+missing\s+-\s+not found; there is BXH\.BMP, .*lower case; the game shows this picture at {size bxh.bmp}$)"};
#endif
    // The pattern ends right after "not found": the hero file has no designed size to add, unlike
    // a picture.
    QTest::newRow("profile missing")
        << Change([](const QDir &d) { QVERIFY(QFile::remove(d.filePath("data/nv.kimobaravu"))); }) << 1
        << QStringList{R"(^data\\nv\.kimobaravu\s+missing\s+-\s+not found$)"};
    // When the whole folder is gone the note names the folder, not just the file.
    QTest::newRow("no data folder")
        << Change([](const QDir &d) { QVERIFY(QDir(d.filePath("data")).removeRecursively()); }) << 1
        << QStringList{R"(^data\\nv\.kimobaravu\s+missing\s+-\s+not found: there is no folder data$)"};
    // A missing folder must not stop the check: all eleven pictures are reported and the hero file
    // is still read, hence 1 ok and 11 missing.
    QTest::newRow("no img folder")
        << Change([](const QDir &d) { QVERIFY(QDir(d.filePath("img")).removeRecursively()); }) << 1
        << QStringList{R"(^img\\dienthoai\.png\s+missing\s+-\s+not found: there is no folder img; the game shows this picture at {size dienthoai.png}$)",
                       R"(^data\\nv\.kimobaravu\s+ok\s)", counts(1, 0, 11, 0)};
    // One file for each kind of trouble, to show that they are counted apart: 12 - 3 leaves 9 ok.
    // The missing and the broken file decide the exit code, as a warning alone gives 0.
    QTest::newRow("one missing, one broken, one warning")
        << Change([](const QDir &d) {
               QVERIFY(QFile::remove(d.filePath("img/gai.bmp")));
               // Two bytes are the mark at the start of a BMP file with no header after it, so the
               // file cannot be read as a picture.
               writeFile(d.filePath("img/bxh.bmp"), "BM");
               writePicture(d.filePath("img/nen1.bmp"), {800, 600}, "BMP");
           })
        << 1 << QStringList{counts(9, 1, 1, 1)};

    // Pictures the game cannot use, with the game's own message and the reason.
    QTest::newRow("folder in a picture's place")
        << Change([](const QDir &d) {
               // The file has to go first, since mkpath cannot make a folder where a file of that
               // name stands. The result counts as an error and not as missing, because the name
               // does exist.
               QVERIFY(QFile::remove(d.filePath("img/gai.bmp")));
               QVERIFY(d.mkpath("img/gai.bmp"));
           })
        << 1
        << QStringList{R"(^img\\gai\.bmp\s+error\s+-\s+Unable to open file "img\\gai\.bmp" \(there is a folder of this name, not a file\); the game shows this picture at {size gai.bmp}$)",
                       counts(11, 0, 0, 1)};
#ifndef Q_OS_WIN
    // Opening a pipe for reading normally waits until something writes to it. The tool therefore
    // has to see what kind of file this is before it reads, or the run would hang.
    QTest::newRow("named pipe in a picture's place")
        << Change([](const QDir &d) {
               QVERIFY(QFile::remove(d.filePath("img/trai.bmp")));
               // mkfifo fails on a name that exists, so the picture is removed before. Mode 0644
               // leaves the pipe readable, so permissions cannot be the reason for the error.
               QCOMPARE(::mkfifo(QFile::encodeName(d.filePath("img/trai.bmp")).constData(), 0644), 0);
           })
        << 1
        << QStringList{R"(^img\\trai\.bmp\s+error\s+-\s+Unable to open file "img\\trai\.bmp" \(it is not an ordinary file\); the game shows)"};
#endif
    // What the file holds is named by the file-type database: the system's
    // on Linux, and on Windows the one inside Qt, which in Qt 6.8 is Apache
    // Tika's, with its own words, and for plain text only the type's name.
    QTest::newRow("text in a picture")
        << Change([](const QDir &d) { writeFile(d.filePath("img/img.bmp"), QByteArray(5000, 'x')); }) << 1
        << QStringList{R"(^img\\img\.bmp\s+error\s+-\s+Invalid picture file "img\\img\.bmp": .+ \(the file is not a picture; it holds: ([Pp]lain text document|text/plain)\); the game shows this picture at {size img.bmp}$)",
                       counts(11, 0, 0, 1)};
    // The first line is enough to recognise the type. The two names in the pattern stand for the
    // two databases told of above.
    QTest::newRow("PDF in a picture")
        << Change([](const QDir &d) { writeFile(d.filePath("img/bxh_2.bmp"), "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n"); })
        << 1 << QStringList{R"(^img\\bxh_2\.bmp\s+error\s+-\s+Invalid picture file .*\(the file is not a picture; it holds: (PDF document|Portable Document Format)\); the game shows)"};
    // An empty file gets a reason of its own instead of a guess at its content.
    QTest::newRow("empty picture")
        << Change([](const QDir &d) { writeFile(d.filePath("img/choigame.bmp"), {}); }) << 1
        << QStringList{R"(^img\\choigame\.bmp\s+error\s+-\s+Invalid picture file "img\\choigame\.bmp": .*\(the file is empty\); the game shows this picture at {size choigame.bmp}$)"};
    // The cut leaves the header whole, so the file is still recognised as a BMP and the message
    // must be about the pixel data, not about the type.
    QTest::newRow("picture cut short")
        << Change([](const QDir &d) { truncate(d.filePath("img/chonnv.bmp"), 100000); }) << 1
        << QStringList{R"(^img\\chonnv\.bmp\s+error\s+-\s+Invalid picture file "img\\chonnv\.bmp": the file ends before the end of its pixel data; the game shows this picture at {size chonnv.bmp}$)"};
    // The picture has the right size and is sound as a PNG, so the format is the only thing that
    // can be wrong with it.
    QTest::newRow("PNG named .bmp")
        << Change([](const QDir &d) { writePicture(d.filePath("img/trai.bmp"), designedSize("trai.bmp"), "PNG"); }) << 1
        << QStringList{R"(^img\\trai\.bmp\s+error\s+-\s+Invalid picture file .*\(the file holds a PNG picture; the game reads it as BMP\); the game shows)"};
    // The start of a JFIF file, written by hand: a broken one is named by
    // its content type (JPG) where Qt's reader does not know it.
    QTest::newRow("JPEG named .bmp")
        << Change([](const QDir &d) {
               writeFile(d.filePath("img/gai.bmp"),
                         QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffd9"));
           })
        << 1
        << QStringList{R"(^img\\gai\.bmp\s+error\s+-\s+Invalid picture file .*\(the file holds a JPE?G picture; the game reads it as BMP\); the game shows)"};
    // The reverse case: the one PNG among the pictures is held to its format just as strictly.
    QTest::newRow("BMP named .png")
        << Change([](const QDir &d) { writePicture(d.filePath("img/dienthoai.png"), designedSize("dienthoai.png"), "BMP"); }) << 1
        << QStringList{R"(^img\\dienthoai\.png\s+error\s+-\s+Invalid picture file .*\(the file holds a BMP picture; the game reads it as PNG\); the game shows this picture at {size dienthoai.png}$)"};

    // Another size is a warning and keeps the exit code at 0, with a closing sentence that differs
    // from the one for a clean folder.
    QTest::newRow("background of another size")
        << Change([](const QDir &d) { writePicture(d.filePath("img/nen1.bmp"), {800, 600}, "BMP"); }) << 0
        << QStringList{R"(^img\\nen1\.bmp\s+warning\s+800 × 600\s+the game shows this picture at {size nen1.bmp}$)",
                       counts(11, 1, 0, 0), R"(^The game can use this folder, but read the warnings)"};
    // The smallest possible difference, to show that sizes are compared exactly. The picture
    // written and the size expected both come from designedSize(), so they cannot drift apart.
    QTest::newRow("button one pixel short")
        << Change([](const QDir &d) { writePicture(d.filePath("img/choigame_2.bmp"), designedSize("choigame_2.bmp") - QSize(0, 1), "BMP"); }) << 0
        << QStringList{R"(^img\\choigame_2\.bmp\s+warning\s+{row short choigame_2.bmp}\s+the game shows this picture at {size choigame_2.bmp}$)"};

    // The hero, and what the game does with it without saying so.
    QTest::newRow("a girl")
        << Change([](const QDir &d) { writeProfile(d, "Lan\ngai\n3\n"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+ok\s+10 bytes\s+hero "Lan", girl, level 3$)", counts(12, 0, 0, 0)};
    // The highest level that is kept as written, so there is no warning. The size is 5 + 5 + 6 =
    // 16 bytes with the line ends.
    QTest::newRow("level 65535")
        << Change([](const QDir &d) { writeProfile(d, "Minh\ntrai\n65535\n"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+ok\s+16 bytes\s+hero "Minh", boy, level 65535$)"};
    // One above the limit: 65536 leaves the remainder 0, and the warning must give both the number
    // in the file and the level shown.
    QTest::newRow("level 65536")
        << Change([](const QDir &d) { writeProfile(d, "Minh\ntrai\n65536\n"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+warning\s+16 bytes\s+hero "Minh", boy, level 0; the level in the file is 65536, above 65535: the game keeps only the remainder after dividing by 65536 and shows level 0$)",
                       counts(11, 1, 0, 0)};
    // 70000 - 65536 = 4464. The level's note follows the hero directly, so the CR must not end up
    // in the gender line, where it would bring a note of its own. The size counts the CRs: 5 + 5 +
    // 7 = 17 bytes.
    QTest::newRow("level 70000, CR LF")
        << Change([](const QDir &d) { writeProfile(d, "Lan\r\ngai\r\n70000\r\n"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+warning\s+17 bytes\s+hero "Lan", girl, level 4464; the level in the file is 70000, .* shows level 4464$)"};
    // A dollar sign starts a hexadecimal number: $10005 is 65541, and 65541 - 65536 = 5. The blank
    // line and the spaces before the number are skipped, and the missing last line end does no
    // harm.
    QTest::newRow("level in hexadecimal, after blank lines")
        << Change([](const QDir &d) { writeProfile(d, "Minh\ntrai\n\n  $10005"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+warning\s.*level 5; the level in the file is 65541, .* shows level 5$)"};
    // The word for a boy is compared with its letter case. Anything else makes a girl, so the file
    // stays usable and only a warning tells of it.
    QTest::newRow("gender Trai")
        << Change([](const QDir &d) { writeProfile(d, "Minh\nTrai\n5\n"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+warning\s+12 bytes\s+hero "Minh", girl, level 5; the gender line is "Trai", not exactly "trai", so the hero is a girl \(for a boy, write trai in lower case with no spaces\)$)"};
    // The space at the end counts too: the line is not trimmed before it is compared, and the
    // quotes in the note make the space visible.
    QTest::newRow("gender with a space")
        << Change([](const QDir &d) { writeProfile(d, "Minh\ntrai \n5\n"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+warning\s.*girl, level 5; the gender line is "trai ", not exactly "trai")"};
    // "nam" is the word the tool itself prints for a boy in Vietnamese, so it is an easy one to
    // write in the file, but only "trai" makes a boy.
    QTest::newRow("gender nam")
        << Change([](const QDir &d) { writeProfile(d, "Minh\nnam\n5\n"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+warning\s.*girl, level 5; the gender line is "nam", not exactly "trai")"};
    // The hero is quoted as the file has it, and the note adds what the player will see.
    QTest::newRow("name A&B")
        << Change([](const QDir &d) { writeProfile(d, "A&B\ntrai\n5\n"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+warning\s+\d+ bytes\s+hero "A&B", boy, level 5; the name shows as "AB" \(a single & is not shown but underlines the next letter, && shows one &\)$)"};
    // A doubled & is the way to show one, yet it still differs from the text in the file and so
    // gets the note.
    QTest::newRow("name A&&B")
        << Change([](const QDir &d) { writeProfile(d, "A&&B\ntrai\n5\n"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+warning\s.*level 5; the name shows as "A&B" \()"};
    // The notes come in the order of the lines: name, gender, level. 131077 is 2 × 65536 + 5, so
    // the level is 5. Three notes on one file still count as one warning.
    QTest::newRow("three surprises at once")
        << Change([](const QDir &d) { writeProfile(d, "Lan&\nGai\n131077\n"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+warning\s.*hero "Lan&", girl, level 5; the name shows as "Lan" \(.*\); the gender line is "Gai", .*\); the level in the file is 131077, .* shows level 5$)",
                       counts(11, 1, 0, 0)};
    // "Học" saved by Notepad in Vietnamese Windows' code page 1258, and
    // "Lê" in Latin-1: the game shows both garbled.
    QTest::newRow("name in code page 1258")
        << Change([](const QDir &d) { writeProfile(d, "Ho\xf2" "c\r\ntrai\r\n5\r\n"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+warning\s+\d+ bytes\s+hero ".+", boy, level 5; line 1 is not UTF-8 text, so the game shows its letters with diacritics garbled \(in Notepad, .*UTF-8\)$)",
                       counts(11, 1, 0, 0)};
    // Both lines hold a byte that is not valid UTF-8 where it stands, and each line gets its own
    // note.
    QTest::newRow("gender line in Latin-1")
        << Change([](const QDir &d) { writeProfile(d, "L\xea\ngai\xa0\n5\n"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+warning\s.*; line 1 is not UTF-8 text, .*; line 2 is not UTF-8 text, )"};
    // The mark may stay in front of the name as an invisible character, which the ".?" allows, and
    // it brings no warning. The literal is split before the "c" because c is a hexadecimal digit
    // and would otherwise become part of \x8d.
    QTest::newRow("name in UTF-8, with a byte-order mark")
        << Change([](const QDir &d) { writeProfile(d, "\xef\xbb\xbfH\xe1\xbb\x8d" "c\ntrai\n5\n"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+ok\s+\d+ bytes\s+hero ".?Học", boy, level 5$)", counts(12, 0, 0, 0)};
    // An empty first line is still the name line, so "trai" stays the gender and does not move up
    // to be the name. The size is 1 + 5 + 2 = 8 bytes.
    QTest::newRow("hero without a name")
        << Change([](const QDir &d) { writeProfile(d, "\ntrai\n5\n"); }) << 0
        << QStringList{R"(^data\\nv\.kimobaravu\s+warning\s+8 bytes\s+hero "", boy, level 5; no hero name on the first line)"};
    // Unlike a level that is too high, a level that is no number makes the file unusable: an error
    // with exit code 1, and "-" in place of the size although the file can be read.
    QTest::newRow("level not a number")
        << Change([](const QDir &d) { writeProfile(d, "Minh\ntrai\nmuoi\n"); }) << 1
        << QStringList{R"(^data\\nv\.kimobaravu\s+error\s+-\s+Invalid input \(the third line, the level, .*\)$)",
                       counts(11, 0, 0, 1)};
    QTest::newRow("folder in the profile's place")
        << Change([](const QDir &d) {
               QVERIFY(QFile::remove(d.filePath("data/nv.kimobaravu")));
               QVERIFY(d.mkpath("data/nv.kimobaravu"));
           })
        << 1
        << QStringList{R"(^data\\nv\.kimobaravu\s+error\s+-\s+Access denied \(there is a folder of this name, not a file\)$)"};
}

// Applies the row's change to a copy of the assets, runs the tool on it and compares the exit code
// and the lines.
void AssetCheckTest::folder()
{
    QFETCH(Change, change);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    // The changes remove and overwrite files, so they work on a temporary copy and never on the
    // game's own assets.
    QVERIFY(copyTree(QStringLiteral(GAME_ASSETS), dir.path()));
    change(QDir(dir.path()));
    // A failed QVERIFY inside the change returns from the lambda only. Without this check the tool
    // would run on a half-changed folder and report misleading failures.
    if (QTest::currentTestFailed())
        return;

    // The tool starts in another folder than the one it checks, so it has to use its argument.
    const Run run = runTool(QDir::tempPath(), {dir.path()});
    expectExitCode(run, exitCode);
    expectLines(run.output(), lines);
}

void AssetCheckTest::unreadable_data()
{
    QTest::addColumn<QString>("path");
    // A plain int, because this table is built on Windows too, while mode_t comes from a header
    // included only elsewhere.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("lines");

    // 0200 lets the owner write but not read, so the file is there and its contents are out of
    // reach.
    QTest::newRow("picture")
        << "img/nen1.bmp" << 0200
        << QStringList{R"(^img\\nen1\.bmp\s+error\s+-\s+Unable to open file "img\\nen1\.bmp" \(you have no permission to read it\); the game shows this picture at {size nen1.bmp}$)",
                       counts(11, 0, 0, 1)};
    QTest::newRow("profile")
        << "data/nv.kimobaravu" << 0200
        << QStringList{R"(^data\\nv\.kimobaravu\s+error\s+-\s+Access denied \(you have no permission to read it\)$)"};
    // 0600 on a folder takes away the right to enter it. The pictures must then count as errors,
    // not as missing, since the tool cannot tell that they are not there: 11 errors, and the hero
    // file alone is ok.
    QTest::newRow("img folder that cannot be opened")
        << "img" << 0600
        << QStringList{R"(^img\\bxh\.bmp\s+error\s+-\s+Unable to open file "img\\bxh\.bmp" \(you have no permission to open the folder img\); the game shows this picture at {size bxh.bmp}$)",
                       counts(1, 0, 0, 11)};
}

void AssetCheckTest::unreadable()
{
    QFETCH(QString, path);
    QFETCH(int, mode);
    QFETCH(QStringList, lines);
#ifdef Q_OS_WIN
    Q_UNUSED(path)
    Q_UNUSED(mode)
    Q_UNUSED(lines)
    QSKIP("Windows has no permission bits that lock out a file's owner");
#else
    // Root passes the permission checks, so the tool would read the files and the rows could not
    // hold.
    if (::geteuid() == 0)
        QSKIP("root reads every file whatever its permissions");

    QTemporaryDir dir;
    QVERIFY(copyTree(QStringLiteral(GAME_ASSETS), dir.path()));
    const QString file = QDir(dir.path()).filePath(path);
    // The mode to go back to, chosen before the change: a folder needs its execute bits to be
    // entered, a file does not.
    const mode_t before = QFileInfo(file).isDir() ? 0755 : 0644;
    setMode(file, mode);
    const Run run = runTool(QDir::tempPath(), {dir.path()});
    // Restored before anything is checked, because the temporary folder cannot delete what lies in
    // a folder that may not be entered.
    setMode(file, before);
    expectExitCode(run, 1);
    expectLines(run.output(), lines);
#endif
}

// Shows how the language is chosen: --lang comes first, then the choice remembered in the
// settings, and otherwise Vietnamese. The later rows check the wording of the Vietnamese notes.
void AssetCheckTest::language_data()
{
    QTest::addColumn<QStringList>("arguments"); // before the folder
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("remembered"); // the language chosen in the class-folder tool
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("lines");

    // Vietnamese, whatever language the system speaks.
    const Change nothing = [](const QDir &) {};
    // The name, gender and level here are those in the game's own hero file, so a change to that
    // asset has to be made here as well.
    const QStringList vietnamese{R"(^Kiểm tra các tệp của trò chơi trong thư mục \S)",
                                 R"(^Tệp\s+Kết quả\s+Kích thước\s+Ghi chú$)",
                                 R"(^img\\img\.bmp\s+đạt\s+{size img.bmp}$)",
                                 R"(^data\\nv\.kimobaravu\s+đạt\s+\d+ byte\s+nhân vật "Minh", nam, cấp độ 5$)",
                                 R"(^12 tệp: 12 đạt, 0 có cảnh báo, 0 bị thiếu, 0 bị lỗi$)",
                                 R"(^Trò chơi dùng được thư mục này\.$)"};
    const QStringList english{R"(^File\s+Status\s+Size\s+Note$)", R"(^img\\img\.bmp\s+ok\s+{size img.bmp}$)",
                              counts(12, 0, 0, 0)};
    QTest::newRow("English system") << QStringList{} << QStringList{"LANG=en_US.UTF-8"} << "" << nothing << vietnamese;
    QTest::newRow("C locale") << QStringList{} << QStringList{"LC_ALL=C"} << "" << nothing << vietnamese;
    QTest::newRow("French system") << QStringList{} << QStringList{"LANG=fr_FR.UTF-8"} << "" << nothing << vietnamese;
    // An empty list means that none of the four locale variables is set.
    QTest::newRow("no locale at all") << QStringList{} << QStringList{} << "" << nothing << vietnamese;
    QTest::newRow("Vietnamese system") << QStringList{} << QStringList{"LANG=vi_VN.UTF-8"} << "" << nothing << vietnamese;
    // The system is Vietnamese here, so English can only come from the option.
    QTest::newRow("--lang en") << QStringList{"--lang", "en"} << QStringList{"LANG=vi_VN.UTF-8"} << "" << nothing
                               << english;
    // No option is given, so English can only come from the settings file that language() writes.
    QTest::newRow("English chosen in the tool") << QStringList{} << QStringList{"LC_ALL=C.UTF-8"} << "en" << nothing
                                                << english;
    // The option wins over the remembered choice. This row also covers the form with an equals
    // sign.
    QTest::newRow("--lang vi over the choice") << QStringList{"--lang=vi"} << QStringList{"LC_ALL=C.UTF-8"} << "en"
                                               << nothing << vietnamese;

    // The hero file has all three notes and the background one, which makes two files with
    // warnings and leaves 10 ok. The raw strings without commas between them join into a single
    // pattern for one long line.
    QTest::newRow("warnings")
        << QStringList{} << QStringList{"LC_ALL=C.UTF-8"} << ""
        << Change([](const QDir &d) {
               writeProfile(d, "A&B\nTrai\n70000\n");
               writePicture(d.filePath("img/nen1.bmp"), {800, 600}, "BMP");
           })
        << QStringList{R"(^img\\nen1\.bmp\s+cảnh báo\s+800 × 600\s+trò chơi hiện ảnh này ở kích thước {size nen1.bmp}$)",
                       R"(^data\\nv\.kimobaravu\s+cảnh báo\s+\d+ byte\s+nhân vật "A&B", nữ, cấp độ 4464; )"
                       R"(tên sẽ hiện thành "AB" \(.*\); )"
                       R"(dòng giới tính là "Trai", không phải đúng chữ "trai", nên nhân vật sẽ là nữ \(.*\); )"
                       R"(cấp độ ghi trong tệp là 70000, lớn hơn 65535: .* sẽ hiện cấp độ 4464$)",
                       R"(^12 tệp: 10 đạt, 2 có cảnh báo, 0 bị thiếu, 0 bị lỗi$)",
                       R"(^Trò chơi dùng được thư mục này, nhưng hãy đọc các cảnh báo)"};
#ifdef Q_OS_WIN
    // Windows finds Bxh.bmp under the name bxh.bmp, and so does the game there.
    const QStringList capitals{R"(^img\\bxh\.bmp\s+đạt\s+{size bxh.bmp}$)", R"(^12 tệp: 11 đạt, 0 có cảnh báo, 1 bị thiếu, 0 bị lỗi$)"};
#else
    // With letter case counting, both the removed and the renamed picture are missing, so 10 are
    // ok. On Windows the renamed one is found, which leaves 1 missing and 11 ok.
    const QStringList capitals{
        R"(^img\\bxh\.bmp\s+thiếu\s+-\s+không tìm thấy; trong thư mục có Bxh\.bmp, nhưng tên phải viết đúng từng chữ, bằng chữ thường; trò chơi hiện ảnh này ở kích thước {size bxh.bmp}$)",
        R"(^12 tệp: 10 đạt, 0 có cảnh báo, 2 bị thiếu, 0 bị lỗi$)"};
#endif
    QTest::newRow("missing")
        << QStringList{} << QStringList{"LC_ALL=C.UTF-8"} << ""
        << Change([](const QDir &d) {
               QVERIFY(QFile::remove(d.filePath("img/nen1.bmp")));
               QVERIFY(QFile::rename(d.filePath("img/bxh.bmp"), d.filePath("img/Bxh.bmp")));
           })
        << QStringList{R"(^img\\nen1\.bmp\s+thiếu\s+-\s+không tìm thấy; trò chơi hiện ảnh này ở kích thước {size nen1.bmp}$)"}
               + capitals + QStringList{
                       R"(^Trò chơi không dùng được thư mục này: cần sửa các tệp được đánh dấu thiếu hoặc lỗi\.$)"};
    // The game's own messages stay as its error dialog shows them.
    QTest::newRow("errors")
        << QStringList{} << QStringList{"LC_ALL=C.UTF-8"} << ""
        << Change([](const QDir &d) {
               // Three different errors: a wrong format, an empty file and a level that is no
               // number, so 12 - 3 = 9 are ok. Only the reason in brackets and the note after it
               // are translated.
               writePicture(d.filePath("img/trai.bmp"), designedSize("trai.bmp"), "PNG");
               writeFile(d.filePath("img/gai.bmp"), {});
               writeProfile(d, "Minh\ntrai\nmuoi\n");
           })
        << QStringList{R"(^img\\trai\.bmp\s+lỗi\s+-\s+Invalid picture file "img\\trai\.bmp": .*\(tệp chứa ảnh dạng PNG, nhưng trò chơi đọc nó như ảnh BMP\); trò chơi hiện ảnh này ở kích thước {size trai.bmp}$)",
                       R"(^img\\gai\.bmp\s+lỗi\s+-\s+Invalid picture file "img\\gai\.bmp": .*\(tệp rỗng, không có nội dung\); trò chơi)",
                       R"(^data\\nv\.kimobaravu\s+lỗi\s+-\s+Invalid input \(dòng thứ ba là cấp độ, phải là một số từ 0 đến 65535\)$)",
                       R"(^12 tệp: 9 đạt, 0 có cảnh báo, 0 bị thiếu, 3 bị lỗi$)"};
}

// Runs the tool without the "--lang en" that other tests add, so that the row's arguments, locale
// and settings alone decide the language.
void AssetCheckTest::language()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, locale);
    QFETCH(QString, remembered);
    QFETCH(Change, change);
    QFETCH(QStringList, lines);
#ifdef Q_OS_WIN
    if (!remembered.isEmpty())
        QSKIP("Windows keeps the choice in the registry, which the test does not touch");
#endif

    QTemporaryDir dir;
    QVERIFY(copyTree(QStringLiteral(GAME_ASSETS), dir.path()));
    change(QDir(dir.path()));
    if (QTest::currentTestFailed())
        return;
    // Passed to the tool in either case. When nothing is remembered it stays empty, and the tool
    // finds no choice.
    QTemporaryDir config;
    if (!remembered.isEmpty()) {
        // QSettings on Unix keeps an application's settings in a folder named after the
        // organisation, which has to exist before the file can be written.
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("HocLapTrinh")));
        writeFile(config.filePath(QStringLiteral("HocLapTrinh/giao-vien.conf")),
                  "[General]\nlanguage=" + remembered.toLatin1() + "\n");
    }

    const Run run = runTool(QDir::tempPath(), arguments + QStringList{dir.path()}, Language::ByDefault, locale,
                            config.path());
    // The rows have no exit code of their own, because files with warnings or errors are both fine
    // here. Anything but 0 or 1, such as the 2 for a wrong command line, means that no check took
    // place.
    QVERIFY2(run.exitCode == 0 || run.exitCode == 1, qPrintable(run.output()));
    expectLines(run.output(), lines);
}

// The %1 in a hint stands for the folder above, which is known only at run time. An empty hint
// means that none may appear.
void AssetCheckTest::misplacedFolder_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("hint");

    QTest::newRow("img")
        << "img" << true
        << R"(^Hint: this looks like the img folder itself\. Run hoclaptrinh-assetcheck on the folder that holds img and data: %1$)";
    QTest::newRow("data")
        << "data" << true
        << R"(^Hint: this looks like the data folder itself\. Run hoclaptrinh-assetcheck on the folder that holds img and data: %1$)";
    QTest::newRow("img, in Vietnamese")
        << "img" << false
        << R"(^Gợi ý: có vẻ đây chính là thư mục img\. Hãy chạy hoclaptrinh-assetcheck trên thư mục chứa cả img và data: %1$)";
    // The folder is empty, so the hint has to come from its name and not from what lies in it.
    QTest::newRow("an empty folder named img")
        << "empty/img" << true
        << R"(^Hint: this looks like the img folder itself\. .*: %1$)";
    // The two cases without a hint: files are missing here as well, but the folder is not named
    // img or data.
    QTest::newRow("the folder that holds them") << "" << true << QString();
    QTest::newRow("an empty folder") << "empty" << true << QString();
}

void AssetCheckTest::misplacedFolder()
{
    QFETCH(QString, subfolder);
    QFETCH(bool, english);
    QFETCH(QString, hint);

    QTemporaryDir dir;
    QVERIFY(copyTree(QStringLiteral(GAME_ASSETS), dir.path()));
    // Makes the right folder fail too, so that its row tests the lack of a hint on a run that ends
    // with 1 like the others.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("img/nen1.bmp"))));
    const QDir folder(dir.filePath(subfolder));
    // Creates the folder itself for the rows whose subfolder is not among the assets, and succeeds
    // without doing anything where it exists.
    QVERIFY(folder.mkpath(QStringLiteral(".")));

    // No folder is given: the tool knows its place only as the working directory and still has to
    // find out that folder's name.
    const Run run = runTool(folder.path(), {}, english ? Language::English : Language::ByDefault);
    expectExitCode(run, 1);
    if (hint.isEmpty()) {
        // Looking for the English word is enough, since both rows without a hint run in English.
        QVERIFY2(!run.output().contains(u"Hint"), qPrintable(run.output()));
        return;
    }
    // The canonical path is used because the temporary folder may be reached through a symbolic
    // link, while the tool prints the real one. For a folder ending in empty/img the result ends
    // in empty.
    const QString above = QDir::toNativeSeparators(QDir::cleanPath(folder.canonicalPath() + QStringLiteral("/..")));
    // The path is escaped, as dots, or backslashes on Windows, would otherwise act as parts of the
    // expression. Only standard output is searched, so the hint has to be there.
    expectLines(run.out, {hint.arg(QRegularExpression::escape(above))});
}

// Rows that end before any file is checked: help gives 0 on standard output, a wrong command line
// gives 2 on standard error. An empty list for a stream means that it must stay empty.
void AssetCheckTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QStringList>("err");

    const QStringList usage{R"(^Usage: hoclaptrinh-assetcheck \[--lang en\|vi\] \[FOLDER\]$)",
                            R"(^  -h, --help    show this help and exit$)", R"(^Exit status: 0 when)"};
    const QStringList cachDung{R"(^Cách dùng: hoclaptrinh-assetcheck \[--lang en\|vi\] \[THƯ-MỤC\]$)",
                               R"(^  -h, --help    hiện hướng dẫn này rồi thoát$)"};
    QTest::newRow("--help") << QStringList{"--help"} << true << 0 << usage << QStringList{};
    QTest::newRow("-h") << QStringList{"-h"} << true << 0 << usage << QStringList{};
    // Help is shown even after a folder, and that folder is not checked.
    QTest::newRow("--help after a folder") << QStringList{".", "--help"} << true << 0 << usage << QStringList{};
    QTest::newRow("--help in Vietnamese") << QStringList{"--help"} << false << 0 << cachDung << QStringList{};
    // The complaint is followed by the same help text, this time on standard error.
    QTest::newRow("unknown option")
        << QStringList{"--verbose"} << true << 2 << QStringList{}
        << QStringList{R"(^hoclaptrinh-assetcheck: unknown option --verbose$)"} + usage;
    QTest::newRow("unknown option, in Vietnamese")
        << QStringList{"--verbose"} << false << 2 << QStringList{}
        << QStringList{R"(^hoclaptrinh-assetcheck: tùy chọn không hợp lệ: --verbose$)", cachDung.first()};
    // Run without "--lang en", so that the wrong value is the only one. The complaint itself then
    // falls back to Vietnamese.
    QTest::newRow("unknown language")
        << QStringList{"--lang", "fr"} << false << 2 << QStringList{}
        << QStringList{R"(^hoclaptrinh-assetcheck: --lang cần en hoặc vi, chứ không phải fr$)", cachDung.first()};
    // A missing value is reported like a wrong one, as an empty text in quotes.
    QTest::newRow("--lang without a language")
        << QStringList{"--lang"} << false << 2 << QStringList{}
        << QStringList{R"(^hoclaptrinh-assetcheck: --lang cần en hoặc vi, chứ không phải "")"};
    QTest::newRow("unknown short option")
        << QStringList{"-x", "."} << true << 2 << QStringList{}
        << QStringList{R"(^hoclaptrinh-assetcheck: unknown option -x$)", usage.first()};
    QTest::newRow("two folders")
        << QStringList{".", ".."} << true << 2 << QStringList{}
        << QStringList{R"(^hoclaptrinh-assetcheck: give one folder at most$)", usage.first()};
    QTest::newRow("two folders, in Vietnamese")
        << QStringList{".", ".."} << false << 2 << QStringList{}
        << QStringList{R"(^hoclaptrinh-assetcheck: mỗi lần chỉ kiểm tra được một thư mục$)"};
    // The name is relative to the new, empty working directory of commandLine(), so it cannot
    // exist there.
    QTest::newRow("no such folder")
        << QStringList{"nowhere"} << true << 2 << QStringList{}
        << QStringList{R"(^hoclaptrinh-assetcheck: no folder nowhere$)"};
    QTest::newRow("no such folder, in Vietnamese")
        << QStringList{"nowhere"} << false << 2 << QStringList{}
        << QStringList{R"(^hoclaptrinh-assetcheck: không có thư mục nowhere$)"};
}

// An empty folder will do to start in, as no row gets as far as looking for the game's files.
void AssetCheckTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, english);
    QFETCH(int, exitCode);
    QFETCH(QStringList, out);
    QFETCH(QStringList, err);

    QTemporaryDir dir;
    const Run run = runTool(dir.path(), arguments, english ? Language::English : Language::ByDefault);
    expectExitCode(run, exitCode);
    // Each text goes to its one stream; the other stays empty.
    QVERIFY2(out.isEmpty() == run.out.isEmpty(), qPrintable(run.out));
    // expectLines() passes on an empty list, so stray text on a stream that should be silent is
    // caught only by this comparison.
    QVERIFY2(err.isEmpty() == run.err.isEmpty(), qPrintable(run.err));
    expectLines(run.out, out);
    expectLines(run.err, err);
    // The help and the complaints fit a terminal of 80 columns.
    for (const QString &line : QString(run.out + u'\n' + run.err).split(u'\n'))
        QVERIFY2(line.size() <= 80, qPrintable(QStringLiteral("%1 columns: %2").arg(line.size()).arg(line)));
}

void AssetCheckTest::workingDirectoryByDefault()
{
    QTemporaryDir dir;
    QVERIFY(copyTree(QStringLiteral(GAME_ASSETS), dir.path()));
    // One removed picture marks this copy: the line about it and the exit code 1 show that the
    // working directory was checked and not some other folder.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("img/img_2.bmp"))));

    const Run run = runTool(dir.path(), {});
    expectExitCode(run, 1);
    // The heading must show the full, real path although none was given, so the path is made
    // canonical and escaped before it goes into the pattern.
    expectLines(run.out, {R"(^Checking the game's files in )"
                              + QRegularExpression::escape(QDir::toNativeSeparators(QDir(dir.path()).canonicalPath())) + "$",
                          R"(^img\\img_2\.bmp\s+missing\s)"});
}

// Defines main(), which creates the application object and runs the slots. The .moc file is
// included here because the class with Q_OBJECT is declared in a .cpp file, so its generated code
// has to be compiled together with it.
QTEST_MAIN(AssetCheckTest)
#include "tst_assetcheck.moc"
