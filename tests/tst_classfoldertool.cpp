// SPDX-License-Identifier: GPL-3.0-or-later
// The class-folder tool as teachers and lab administrators use it: from the
// command line, in the language it is asked for, and through its window,
// with the mouse and with the keyboard alone.
#include "classfolder.h"
#include "classfoldererror.h"
#include "classfolderwindow.h"
#include "commandline.h"
#include "fitdialog.h"
#include "picturefile.h"
#include "picturefit.h"
#include "shortcut.h"
#include "teacherlanguage.h"
#include "testkit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDirIterator>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <new>
#include <stdexcept>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// The game as the zip and the installer lay it out, with a stand-in for its
// program that writes down the folder it was started in.
class GameFolder
{
public:
    GameFolder()
    {
        layOutGame(dir.path(), QStringLiteral(GAME_ASSETS), "#!/bin/sh\npwd > \"" + QFile::encodeName(startedIn()) + "\"\n");
    }

    QString path() const { return dir.path(); }
    QString startedIn() const { return dir.filePath(QStringLiteral("started-in")); }

private:
    QTemporaryDir dir;
};

// Runs the tool with its settings in config, as a teacher's account with
// the given locale.
Run runTool(const QStringList &arguments, const QString &config, const QString &locale = QStringLiteral("C.UTF-8"),
            const QStringList &prefix = {})
{
    QProcessEnvironment environment = environmentWithLocale({QStringLiteral("LC_ALL=") + locale});
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("HOME"), config);
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    QProcess tool;
    tool.setProcessEnvironment(environment);
    if (prefix.isEmpty()) {
        tool.start(QStringLiteral(CLASSFOLDER), arguments);
    } else {
        tool.start(prefix.first(), prefix.mid(1) + QStringList{QStringLiteral(CLASSFOLDER)} + arguments);
    }
    return finish(tool, 60000);
}

#define EXPECT_RUN(run, status, text)                                                                                 \
    do {                                                                                                              \
        const Run ran = (run);                                                                                        \
        QVERIFY2(ran.exitCode == (status) && (ran.out + ran.err).contains(text),                                      \
                 qPrintable(QStringLiteral("exit %1, expected %2 and \"%3\":\n%4%5")                                  \
                                .arg(ran.exitCode)                                                                    \
                                .arg(status)                                                                          \
                                .arg(text, ran.out, ran.err)));                                                       \
    } while (false)

QImage bands(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QPainter painter(&picture);
    painter.fillRect(0, 0, size.width(), size.height() / 5, Qt::red);
    painter.fillRect(0, size.height() - size.height() / 5, size.width(), size.height() / 5, Qt::blue);
    return picture;
}

// A photo whose file ends before its last rows, as a copy that stopped
// leaves it.
QByteArray cutPhoto()
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage photo = bands({800, 600});
    QPainter(&photo).drawEllipse(100, 100, 600, 400);
    photo.save(&buffer, "JPEG", 90);
    return jpeg.left(jpeg.size() * 2 / 5);
}

// Answers the next modal dialog that appears with answer(dialog).
template<class Dialog>
QTimer *answerNext(const std::function<void(Dialog *)> &answer)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
    return timer;
}

template<class Widget>
Widget *findByText(QWidget *parent, const QString &text)
{
    for (Widget *widget : parent->findChildren<Widget *>()) {
        if (widget->text().remove(u'&') == text)
            return widget;
    }
    return nullptr;
}

// The letter after a single & in a text, lower case, or none.
QChar mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (text.at(i + 1) != u'&')
                return text.at(i + 1).toLower();
            ++i;
        }
    }
    return QChar();
}

// Every Alt+letter the window answers now, with what it belongs to: the
// menus and the visible buttons, labels of fields and tabs.
QMultiMap<QChar, QString> mnemonicsOf(QMainWindow *window)
{
    QMultiMap<QChar, QString> letters;
    const auto add = [&](const QString &text) {
        if (const QChar letter = mnemonic(text); !letter.isNull())
            letters.insert(letter, text);
    };
    for (QAction *menu : window->menuBar()->actions())
        add(menu->text());
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisible())
            add(button->text());
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisible() && label->buddy())
            add(label->text());
    }
    for (QTabBar *tabs : window->findChildren<QTabBar *>()) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            add(tabs->tabText(tab));
    }
    return letters;
}

} // namespace

class ClassFolderToolTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void help_data();
    void help();
    void teacherScript();
    void refusals_data();
    void refusals();
    void commandLineMistakes_data();
    void commandLineMistakes();
    void readOnlyFolder();
    void elevated_data();
    void elevated();
    void notReady();
    void window();
    void startPage();
    void keyboard();
    void language();
    void unexpectedError_data();
    void unexpectedError();

private:
    QTemporaryDir config;
};

void ClassFolderToolTest::initTestCase()
{
    QVERIFY(config.isValid());
    // The window's settings, and the shortcuts, stay in the test's folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("HOME", QFile::encodeName(config.path()));
    qunsetenv("XDG_DATA_HOME");
}

void ClassFolderToolTest::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("first");

    // Vietnamese whatever the system's language; English when asked for,
    // on the command line or in the window.
    QTest::newRow("English system") << QStringList{"--help"} << "en_US.UTF-8" << "" << "Cách dùng: hoclaptrinh-lop";
    QTest::newRow("C locale") << QStringList{"--help"} << "C.UTF-8" << "" << "Cách dùng: hoclaptrinh-lop";
    QTest::newRow("--lang en") << QStringList{"--lang", "en", "--help"} << "C.UTF-8" << "" << "Usage: hoclaptrinh-lop";
    QTest::newRow("--lang=en") << QStringList{"--help", "--lang=en"} << "vi_VN.UTF-8" << "" << "Usage: hoclaptrinh-lop";
    QTest::newRow("English chosen in the window") << QStringList{"-h"} << "C.UTF-8" << "en" << "Usage: hoclaptrinh-lop";
    QTest::newRow("--lang vi over the choice") << QStringList{"--lang", "vi", "-h"} << "C.UTF-8" << "en"
                                               << "Cách dùng: hoclaptrinh-lop";
}

void ClassFolderToolTest::help()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, remembered);
    QFETCH(QString, first);
#ifdef Q_OS_WIN
    if (!remembered.isEmpty())
        QSKIP("Windows keeps the choice in the registry, which the test does not touch");
#endif

    QTemporaryDir settings;
    if (!remembered.isEmpty()) {
        QVERIFY(QDir(settings.path()).mkpath(QStringLiteral("HocLapTrinh")));
        writeFile(settings.filePath(QStringLiteral("HocLapTrinh/giao-vien.conf")),
                  "[General]\nlanguage=" + remembered.toLatin1() + "\n");
    }
    const Run run = runTool(arguments, settings.path(), locale);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(first), qPrintable(run.out));
    QCOMPARE(run.err, QString());
    // It fits a console window of 80 columns.
    const QStringList lines = run.out.split(u'\n');
    QVERIFY(lines.size() > 20);
    for (const QString &line : lines)
        QVERIFY2(line.size() <= 80, qPrintable(line));

    // Every command of the tool's table, in its order, with as many
    // operands as it takes.
    qsizetype listed = 0;
    qsizetype after = 0;
    for (const CommandLine::Command &command : CommandLine::commands()) {
        const qsizetype at = run.out.indexOf(QStringLiteral("\n  ") + command.name + u' ', after);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1 not listed, or out of order").arg(command.name)));
        after = at + 1;
        const QString synopsis = run.out.mid(at + 3).section(u'\n', 0, 0).section(QStringLiteral("  "), 0, 0);
        QStringList operands = synopsis.split(u' ').mid(1);
        operands.removeIf([](const QString &word) { return word.startsWith(u'[') || word.endsWith(u']'); });
        QVERIFY2(operands.size() == command.operandCount(), qPrintable(synopsis));
        ++listed;
    }
    QVERIFY(listed > 0);
}

// What a lab administrator's script does for one class, command by command.
void ClassFolderToolTest::teacherScript()
{
    GameFolder game;
    QTemporaryDir work;
    const QString parent = work.filePath(QStringLiteral("Lớp học"));
    const QString folder = parent + QStringLiteral("/Lớp 6A");
    const QStringList withGame = {QStringLiteral("--game"), game.path()};

    EXPECT_RUN(runTool(withGame + QStringList{"create", parent, "Lớp 6A"}, config.path()), 0,
               QStringLiteral("Đã tạo thư mục lớp"));
    EXPECT_RUN(runTool(withGame + QStringList{"create", parent, "Lớp 6A"}, config.path()), 2,
               QStringLiteral("Đã có thư mục"));

    // A phone photo of 4000 x 3000 for the title screen, filled; a bitmap
    // for the phone screen, inside a colour.
    const QString photo = work.filePath(QStringLiteral("ảnh trường.jpg"));
    QVERIFY(bands({4000, 3000}).save(photo, "JPEG", 90));
    const QByteArray photoBytes = contents(photo);
    EXPECT_RUN(runTool(withGame + QStringList{"picture", folder, "img.bmp", photo}, config.path()), 0,
               QStringLiteral("Sẵn sàng cho học sinh."));
    const QString bitmap = work.filePath(QStringLiteral("phone.bmp"));
    QVERIFY(bands({400, 400}).save(bitmap, "BMP"));
    EXPECT_RUN(runTool(withGame + QStringList{"picture", folder, "img\\dienthoai.png", bitmap, "--inside",
                                              "--background", "#102030"},
                       config.path()),
               0, QStringLiteral("Đã ghi img\\dienthoai.png"));
    QCOMPARE(contents(photo), photoBytes);

    const QDir classDir(folder);
    const auto fitted = [](const QString &path, QSize size, PictureFit::Mode mode, QColor background) {
        return PictureFit::fit(PictureFit::read(path), size, mode, background);
    };
    const GameFile title = ClassFolder::gameFile(QStringLiteral("img.bmp"));
    const GameFile phone = ClassFolder::gameFile(QStringLiteral("dienthoai.png"));
    QCOMPARE(PictureFile::load(title.path, classDir.filesystemAbsolutePath()).convertToFormat(QImage::Format_RGB32),
             fitted(photo, title.size, PictureFit::Mode::Fill, Qt::black));
    const QImage phonePicture = PictureFile::load(phone.path, classDir.filesystemAbsolutePath());
    QCOMPARE(phonePicture.convertToFormat(QImage::Format_RGB32),
             fitted(bitmap, phone.size, PictureFit::Mode::Inside, QColor(0x10, 0x20, 0x30)));
    QCOMPARE(phonePicture.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
    QVERIFY(contents(classDir.filePath(QStringLiteral("img/dienthoai.png"))).startsWith("\x89PNG"));

    EXPECT_RUN(runTool(withGame + QStringList{"hero", folder, "Lê Thu Hà", "gai", "12"}, config.path()), 0,
               QStringLiteral("Đã ghi nhân vật \"Lê Thu Hà\", nữ, cấp độ 12."));
    QCOMPARE(contents(classDir.filePath(QStringLiteral("data/nv.kimobaravu"))),
             QByteArray("L\xc3\xaa Thu H\xc3\xa0\ngai\n12\n"));

    EXPECT_RUN(runTool(withGame + QStringList{"original", folder, "img.bmp"}, config.path()), 0,
               QStringLiteral("Đã đặt lại ảnh gốc img\\img.bmp."));
    QCOMPARE(contents(classDir.filePath(QStringLiteral("img/img.bmp"))),
             contents(QDir(game.path()).filePath(QStringLiteral("img/img.bmp"))));

    // A write cut short by a power cut left its temporary file behind.
    writeFileAged(classDir.filePath(QStringLiteral("img/.~img-Qw3rTy.bmp")), QByteArray(5000, 'B'), 3600);
    const Run check = runTool(withGame + QStringList{"check", folder}, config.path());
    EXPECT_RUN(check, 0, QStringLiteral("12 tệp: 12 đạt"));
    QVERIFY(check.out.startsWith(QStringLiteral("Đã xóa img\\.~img-Qw3rTy.bmp, tệp sót lại của một lần ghi bị ngắt giữa chừng.\n")));
    QVERIFY(check.out.contains(QStringLiteral("nhân vật \"Lê Thu Hà\", nữ, cấp độ 12")));

#ifndef Q_OS_WIN
    const Run shortcut = runTool(withGame + QStringList{"shortcut", folder}, config.path());
    EXPECT_RUN(shortcut, 0, QStringLiteral("Đã tạo lối tắt"));
    QDir applications(config.filePath(QStringLiteral(".local/share/applications")));
    const QStringList entries = applications.entryList({QStringLiteral("hoclaptrinh-lop-*.desktop")});
    QCOMPARE(entries.size(), 1);
    const QString entry = QString::fromUtf8(contents(applications.filePath(entries.first())));
    QVERIFY2(entry.contains(QStringLiteral("\nName=Học lập trình — Lớp 6A\n"))
                 && entry.contains(QStringLiteral("\nPath=") + QFileInfo(folder).absoluteFilePath() + u'\n'),
             qPrintable(entry));
#endif
    // Nothing but the game's files, and no temporary file left.
    QCOMPARE(snapshot(folder).size(), qsizetype(GameFile::all().size()));
}

void ClassFolderToolTest::refusals_data()
{
    QTest::addColumn<QStringList>("arguments"); // FOLDER, GAME and WORK stand for their paths
    QTest::addColumn<QString>("message");

    QTest::newRow("a text file named .jpg")
        << QStringList{"picture", "FOLDER", "img.bmp", "WORK/notes.jpg"} << "không phải ảnh mà chương trình này đọc được";
    QTest::newRow("a photo cut short")
        << QStringList{"picture", "FOLDER", "img.bmp", "WORK/cut.jpg"} << "cut.jpg bị hỏng, chỉ đọc được một phần của ảnh";
    QTest::newRow("a picture the game does not read")
        << QStringList{"picture", "FOLDER", "anh.bmp", "WORK/notes.jpg"} << "Trò chơi không đọc tệp nào tên anh.bmp";
    QTest::newRow("the hero as a picture")
        << QStringList{"picture", "FOLDER", "nv.kimobaravu", "WORK/notes.jpg"} << "là tệp nhân vật, không phải ảnh";
    QTest::newRow("the installed game") << QStringList{"hero", "GAME", "An", "trai", "1"} << "thuộc về trò chơi đã cài";
    QTest::newRow("the installed game's pictures")
        << QStringList{"original", "GAME/img", "img.bmp"} << "thuộc về trò chơi đã cài";
    QTest::newRow("a folder without img and data") << QStringList{"check", "WORK"} << "không có hai thư mục img và data";
    QTest::newRow("a gender of the file's other words") << QStringList{"hero", "FOLDER", "An", "nam", "1"}
                                                        << "nhân vật là trai (nam) hoặc gai (nữ)";
    QTest::newRow("a level out of range") << QStringList{"hero", "FOLDER", "An", "trai", "65536"}
                                          << "cấp độ là một số từ 0 đến 65535";
    QTest::newRow("a name on two lines") << QStringList{"hero", "FOLDER", "An\nBinh", "trai", "1"}
                                         << "Tên phải nằm trên một dòng";
    QTest::newRow("an unknown command") << QStringList{"xoa", "FOLDER"} << "lệnh không hợp lệ: xoa";
    QTest::newRow("arguments missing") << QStringList{"hero", "FOLDER", "An"} << "lệnh hero được cho sai tham số";
    QTest::newRow("a colour that is none")
        << QStringList{"picture", "FOLDER", "img.bmp", "WORK/notes.jpg", "--inside", "--background", "hong"}
        << "--background cần một màu";
    QTest::newRow("a language that is none") << QStringList{"--lang", "fr", "check", "FOLDER"}
                                             << "--lang cần en hoặc vi, chứ không phải fr";
}

void ClassFolderToolTest::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    GameFolder game;
    QTemporaryDir work;
    writeFile(work.filePath(QStringLiteral("notes.jpg")), "Bai 1: cau truc chuong trinh\n");
    writeFile(work.filePath(QStringLiteral("cut.jpg")), cutPhoto());
    ClassFolder::create(work.path(), QStringLiteral("Lớp 6A"), GameInstall::find(game.path()));
    const QString folder = work.filePath(QStringLiteral("Lớp 6A"));
    for (QString &argument : arguments) {
        argument.replace(QStringLiteral("FOLDER"), folder)
            .replace(QStringLiteral("GAME"), game.path())
            .replace(QStringLiteral("WORK"), work.path());
    }
    const auto before = snapshot(work.path());
    const auto gameBefore = snapshot(game.path());
    const Run run = runTool(QStringList{QStringLiteral("--game"), game.path()} + arguments, config.path());
    EXPECT_RUN(run, 2, message);
    QCOMPARE(snapshot(work.path()), before);
    QCOMPARE(snapshot(game.path()), gameBefore);
}

// Mistakes in the command line, whether it asks for the window or for a
// command: the mistake in one line, where to read the usage, status 2,
// nothing changed.
void ClassFolderToolTest::commandLineMistakes_data()
{
    QTest::addColumn<QStringList>("arguments"); // WORK stands for a folder
    QTest::addColumn<QString>("message");

    const QString noGame = QStringLiteral("--game cần thư mục của trò chơi");
    QTest::newRow("--game alone, window") << QStringList{"--game"} << noGame;
    QTest::newRow("--game after the folder, window") << QStringList{"WORK", "--game"} << noGame;
    QTest::newRow("--game before --lang, window") << QStringList{"--game", "--lang", "vi"} << noGame;
    QTest::newRow("--game after the command") << QStringList{"check", "WORK", "--game"} << noGame;
    QTest::newRow("--game in place of the folder") << QStringList{"check", "--game"} << noGame;
    QTest::newRow("an unknown option") << QStringList{"check", "WORK", "--all"} << "tùy chọn không hợp lệ: --all";
    QTest::newRow("a negative level") << QStringList{"hero", "WORK", "An", "trai", "-1"}
                                      << "cấp độ là một số từ 0 đến 65535, chứ không phải \"-1\"";

    for (const CommandLine::Command &command : CommandLine::commands()) {
        const QString name(command.name);
        for (const qsizetype count : {command.operandCount() - 1, command.operandCount() + 1}) {
            QStringList arguments{name};
            for (qsizetype operand = 0; operand < count; ++operand)
                arguments << QStringLiteral("WORK/%1").arg(operand);
            QTest::addRow("%s with %d operands", command.name.data(), int(count))
                << arguments << QStringLiteral("lệnh %1 được cho sai tham số").arg(name);
        }
    }
    // Each option with its own command only.
    QTest::newRow("--all-users with check") << QStringList{"check", "WORK", "--all-users"}
                                            << QStringLiteral("--all-users chỉ dùng với lệnh shortcut");
    QTest::newRow("--inside with shortcut") << QStringList{"shortcut", "--inside", "WORK"}
                                            << QStringLiteral("--inside và --background chỉ dùng với lệnh picture");
}

void ClassFolderToolTest::commandLineMistakes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir work;
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("WORK"), work.path());
    const auto before = snapshot(work.path());
    const Run run = runTool(arguments, config.path());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("hoclaptrinh-lop: ") + message + QStringLiteral("\nxem --help\n"));
    QCOMPARE(snapshot(work.path()), before);
}

// A folder that the teacher's account may read but not write: nothing is
// changed and the message says why. The same for the shortcut of every
// account, which only root may write.
void ClassFolderToolTest::readOnlyFolder()
{
#ifdef Q_OS_WIN
    QSKIP("Wine lets every file be written");
#else
    GameFolder game;
    QTemporaryDir work;
    ClassFolder::create(work.path(), QStringLiteral("Lớp 6A"), GameInstall::find(game.path()));
    const QString folder = work.filePath(QStringLiteral("Lớp 6A"));
    const QString picture = work.filePath(QStringLiteral("truong.png"));
    QVERIFY(bands({300, 200}).save(picture, "PNG"));
    // Root writes everywhere: the tool then runs as the unprivileged user
    // nobody, for whom the folders of the test are read-only.
    QStringList prefix;
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    for (const QString &path : {work.path(), folder, folder + QStringLiteral("/img"), folder + QStringLiteral("/data"),
                                game.path(), game.path() + QStringLiteral("/img"), game.path() + QStringLiteral("/data")})
        QVERIFY(QFile::setPermissions(path, ::geteuid() == 0 ? readable : QFileDevice::Permissions(readable & ~QFileDevice::WriteOwner)));
    if (::geteuid() == 0) {
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("setpriv, which runs the tool as another user, is missing");
        QTemporaryDir nobodyConfig;
        QFile::setPermissions(nobodyConfig.path(), readable | QFileDevice::WriteOther);
        prefix = {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                  QStringLiteral("--clear-groups")};
    }
    // Nor may it write the applications menu of every account.
    const QString everyAccount = QStringLiteral("/usr/local/share/applications/")
        + Shortcut::desktopEntryName(QDir(folder));
    const auto before = snapshot(folder);
    const QString readOnly = QStringLiteral("Không ghi được vào thư mục");
    const std::pair<QStringList, QString> refused[] = {
        {{"picture", folder, "img.bmp", picture}, readOnly},
        {{"hero", folder, "An", "trai", "3"}, readOnly},
        {{"original", folder, "img.bmp"}, readOnly},
        {{"shortcut", "--all-users", folder},
         QStringLiteral("Chỉ root mới được đặt lối tắt vào menu ứng dụng của mọi tài khoản.")},
    };
    for (const auto &[arguments, message] : refused) {
        const Run run = runTool(QStringList{QStringLiteral("--game"), game.path()} + arguments, QDir::tempPath(),
                                QStringLiteral("C.UTF-8"), prefix);
        EXPECT_RUN(run, 2, message);
    }
    QCOMPARE(snapshot(folder), before);
    QVERIFY(!QFileInfo::exists(everyAccount));
    for (const QString &path : {folder + QStringLiteral("/img"), folder + QStringLiteral("/data"), work.path()})
        QFile::setPermissions(path, readable);
#endif
}

void ClassFolderToolTest::elevated_data()
{
    QTest::addColumn<bool>("classFolder");
    QTest::addColumn<int>("status");

    QTest::newRow("a class folder") << true << int(CommandLine::Ready);
    // It runs with the administrator's right: what it is given is checked
    // as any command line is.
    QTest::newRow("not a class folder") << false << int(CommandLine::Failed);
}

// Windows' own prompt for the administrator's right, which Wine does not
// show: "runas" there runs the program as it is, so the tool's arguments
// are seen to reach it whole, and its status to come back.
void ClassFolderToolTest::elevated()
{
#ifndef Q_OS_WIN
    QSKIP("pkexec cannot be driven here: tst_classfolder gives it a stand-in");
#else
    QFETCH(bool, classFolder);
    QFETCH(int, status);

    // Spaces, and a backslash before the closing quote.
    QTemporaryDir top(QDir::tempPath() + QStringLiteral("/Học lập trình XXXXXX"));
    const QString gameFolder = top.filePath(QStringLiteral("trò chơi"));
    QVERIFY(QDir().mkpath(gameFolder));
    layOutGame(gameFolder, QStringLiteral(GAME_ASSETS), "MZ");
    const GameInstall game = GameInstall::find(gameFolder);
    QString folder = top.path();
    if (classFolder)
        folder = ClassFolder::create(top.path(), QStringLiteral("Lớp 6A"), game).folder().absolutePath();
    // The build's paths are this computer's, whose root Wine shows as Z:.
    const QString tool = QStringLiteral(CLASSFOLDER).startsWith(u'/') ? QStringLiteral("Z:" CLASSFOLDER)
                                                                      : QStringLiteral(CLASSFOLDER);

    int exitStatus = -1;
    QVERIFY(Shortcut::runElevated({QDir::toNativeSeparators(tool), QStringLiteral("--game"),
                                   QDir::toNativeSeparators(gameFolder) + u'\\', QStringLiteral("shortcut"),
                                   QStringLiteral("--all-users"), QDir::toNativeSeparators(folder)},
                                  &exitStatus));
    // The tool's own exit status: 0 only when it took the folder whole
    // and made the shortcuts, which classfolder-wine.sh reads back.
    QCOMPARE(exitStatus, status);
#endif
}

void ClassFolderToolTest::notReady()
{
    GameFolder game;
    QTemporaryDir work;
    ClassFolder::create(work.path(), QStringLiteral("Lớp 6A"), GameInstall::find(game.path()));
    const QString folder = work.filePath(QStringLiteral("Lớp 6A"));
    QVERIFY(QFile::remove(folder + QStringLiteral("/img/nen1.bmp")));

    // The hero is written, but the folder is not ready: status 1, and what
    // is left to fix.
    const Run run = runTool({QStringLiteral("--game"), game.path(), QStringLiteral("hero"), folder,
                             QStringLiteral("Lan"), QStringLiteral("gai"), QStringLiteral("3")},
                            config.path());
    EXPECT_RUN(run, 1, QStringLiteral("Chưa sẵn sàng cho học sinh: cần sửa img\\nen1.bmp (thiếu)."));
    const QSize lesson = ClassFolder::gameFile(QStringLiteral("nen1.bmp")).size;
    QVERIFY(run.out.contains(QStringLiteral("trò chơi hiện ảnh này ở kích thước %1 × %2").arg(lesson.width()).arg(lesson.height())));
    QCOMPARE(contents(folder + QStringLiteral("/data/nv.kimobaravu")), QByteArray("Lan\ngai\n3\n"));
    EXPECT_RUN(runTool({QStringLiteral("check"), folder}, config.path()), 1, QStringLiteral("1 bị thiếu"));
    // Putting the game's own picture back makes it ready.
    EXPECT_RUN(runTool({QStringLiteral("--game"), game.path(), QStringLiteral("original"), folder,
                        QStringLiteral("nen1.bmp")},
                       config.path()),
               0, QStringLiteral("Sẵn sàng cho học sinh."));
}

// The window played with the mouse: open a class folder, replace a picture
// through the file dialog and the preview, write the hero, try the game.
void ClassFolderToolTest::window()
{
    GameFolder game;
    QTemporaryDir work;
    const GameInstall install = GameInstall::find(game.path());
    ClassFolder::create(work.path(), QStringLiteral("Lớp 6A"), install);
    const QString folder = work.filePath(QStringLiteral("Lớp 6A"));
    const QString picture = work.filePath(QStringLiteral("truong.png"));
    QVERIFY(bands({600, 600}).save(picture, "PNG"));

    writeFileAged(folder + QStringLiteral("/img/.~nen1-a1B2c3.bmp"), QByteArray(5000, 'B'), 3600);
    // The first picture is looked for in the teacher's Pictures folder.
    TeacherLanguage::settings().remove(QStringLiteral("pictureFolder"));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(QDir().mkpath(pictures));

    TeacherLanguage::apply(TeacherLanguage::Language::Vietnamese, {QStringLiteral("classfolder")});
    ClassFolderWindow window(install);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.openFolder(folder));
    QCOMPARE(window.windowTitle(), QStringLiteral("Học lập trình — Thư mục lớp: Lớp 6A"));
    auto *leftovers = window.findChild<QLabel *>(QStringLiteral("leftovers"));
    QVERIFY(leftovers && leftovers->isVisible());
    QCOMPARE(leftovers->text(),
             QStringLiteral("Đã xóa img\\.~nen1-a1B2c3.bmp, tệp sót lại của một lần ghi bị ngắt giữa chừng."));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/img/.~nen1-a1B2c3.bmp")));
    auto *readiness = findByText<QLabel>(&window, QStringLiteral("Sẵn sàng cho học sinh."));
    QVERIFY(readiness && readiness->isVisible());

    // Every picture, with what it is in the game and its size.
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("pictures"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 11);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Màn hình mở đầu"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("img\\img.bmp"));
    const QSize title = ClassFolder::gameFile(QStringLiteral("img.bmp")).size;
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("%1 × %2").arg(title.width()).arg(title.height()));
    QCOMPARE(table->item(7, 0)->text(), QStringLiteral("Nút Chơi game, khi đưa chuột lên"));

    // The phone screen's picture, replaced by a square one shown whole.
    int row = -1;
    for (int line = 0; line < table->rowCount(); ++line) {
        if (table->item(line, 1)->text() == u"img\\dienthoai.png")
            row = line;
    }
    QVERIFY(row >= 0);
    table->setCurrentCell(row, 0);
    QString openedIn;
    answerNext<QFileDialog>([picture, &openedIn](QFileDialog *dialog) {
        openedIn = dialog->directory().absolutePath();
        // The path typed into the name box, as a person may: selectFile()
        // selects nothing while the dialog is still reading its folder.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name) {
            dialog->reject();
            return;
        }
        name->setText(picture);
        QTest::keyClick(name, Qt::Key_Return);
    });
    bool previewed = false;
    // Each answer waits for its own kind of dialog: the file dialog is a
    // QDialog too, and is up first.
    answerNext<FitDialog>([&previewed](FitDialog *dialog) {
        auto *inside = findByText<QRadioButton>(dialog, QStringLiteral("Hiện trọn ảnh, căn giữa trên một màu nền"));
        auto *save = findByText<QPushButton>(dialog, QStringLiteral("Lưu ảnh"));
        previewed = inside && save && QTest::qWaitForWindowExposed(dialog);
        if (!previewed) {
            dialog->reject();
            return;
        }
        // On its round mark, as a person clicks it.
        QTest::mouseClick(inside, Qt::LeftButton, {}, QPoint(8, inside->height() / 2));
        QTest::mouseClick(save, Qt::LeftButton);
    });
    QTest::mouseClick(findByText<QPushButton>(&window, QStringLiteral("Thay ảnh…")), Qt::LeftButton);
    QVERIFY(previewed);
    QCOMPARE(openedIn, QDir(pictures).absolutePath());
    const GameFile phone = ClassFolder::gameFile(QStringLiteral("dienthoai.png"));
    const QImage written = PictureFile::load(phone.path, QDir(folder).filesystemAbsolutePath());
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
             PictureFit::fit(PictureFit::read(picture), phone.size, PictureFit::Mode::Inside, Qt::black));

    // The next picture is looked for where the last one came from, and a
    // damaged one is refused before any preview.
    writeFile(work.filePath(QStringLiteral("cut.jpg")), cutPhoto());
    const auto before = snapshot(folder);
    answerNext<QFileDialog>([&](QFileDialog *dialog) {
        openedIn = dialog->directory().absolutePath();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name) {
            dialog->reject();
            return;
        }
        name->setText(work.filePath(QStringLiteral("cut.jpg")));
        QTest::keyClick(name, Qt::Key_Return);
    });
    QString refusal;
    QTimer *refused = answerNext<QMessageBox>([&refusal](QMessageBox *box) {
        refusal = box->text();
        box->accept();
    });
    bool previewedDamaged = false;
    QTimer *preview = answerNext<FitDialog>([&previewedDamaged](FitDialog *dialog) {
        previewedDamaged = true;
        dialog->reject();
    });
    QTest::mouseClick(findByText<QPushButton>(&window, QStringLiteral("Thay ảnh…")), Qt::LeftButton);
    delete preview;
    delete refused;
    QCOMPARE(openedIn, QDir(work.path()).absolutePath());
    QVERIFY2(refusal.startsWith(QDir::toNativeSeparators(work.filePath(QStringLiteral("cut.jpg")))
                                + QStringLiteral(" bị hỏng, chỉ đọc được một phần của ảnh")),
             qPrintable(refusal));
    QVERIFY(!previewedDamaged);
    QCOMPARE(snapshot(folder), before);

    // The hero, typed.
    auto *tabs = window.findChild<QTabWidget *>();
    tabs->setCurrentIndex(1);
    auto *name = window.findChild<QLineEdit *>();
    name->setFocus();
    name->selectAll();
    // Vietnamese letters come through the input method (Unikey, IBus), as
    // they do for a teacher.
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("Lê Thu Hà"));
    QApplication::sendEvent(name, &typed);
    auto *girl = findByText<QRadioButton>(&window, QStringLiteral("Nữ (gai)"));
    QTest::mouseClick(girl, Qt::LeftButton, {}, QPoint(8, girl->height() / 2));
    window.findChild<QSpinBox *>()->setValue(12);
    QTest::mouseClick(findByText<QPushButton>(&window, QStringLiteral("Lưu nhân vật")), Qt::LeftButton);
    QCOMPARE(contents(folder + QStringLiteral("/data/nv.kimobaravu")), QByteArray("L\xc3\xaa Thu H\xc3\xa0\ngai\n12\n"));

    // A name on two lines cannot even be pasted.
    name->selectAll();
    name->insert(QStringLiteral("An\nBinh"));
    QCOMPARE(name->text(), QStringLiteral("Lê Thu Hà"));

    // Trying the game starts it in the class folder.
#ifdef Q_OS_WIN
    QSKIP("The stand-in game is a shell script; under Wine, classfolder_wine starts the real game in a class "
          "folder");
#else
    QTest::mouseClick(findByText<QPushButton>(&window, QStringLiteral("Chơi thử")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(contents(game.startedIn())).trimmed(),
                              QFileInfo(folder).canonicalFilePath(), 10000);
#endif
}

// The first time, the start page says what to do instead of showing an
// empty list of recent folders.
void ClassFolderToolTest::startPage()
{
    GameFolder game;
    QTemporaryDir work;
    const GameInstall install = GameInstall::find(game.path());
    ClassFolder::create(work.path(), QStringLiteral("Lớp 6A"), install);
    TeacherLanguage::settings().remove(QStringLiteral("recentFolders"));
    TeacherLanguage::apply(TeacherLanguage::Language::Vietnamese, ClassFolderWindow::catalogues());

    ClassFolderWindow first(install);
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    auto *advice = first.findChild<QLabel *>(QStringLiteral("noRecent"));
    QVERIFY(advice && advice->isVisible());
    QVERIFY2(advice->text().contains(QStringLiteral("Tạo thư mục lớp mới")), qPrintable(advice->text()));
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(advice);
    QVERIFY(heard && heard->role() == QAccessible::StaticText);
    QCOMPARE(heard->text(QAccessible::Name), advice->text());
    QVERIFY(first.findChild<QListWidget *>()->isHidden());
    QVERIFY(first.openFolder(work.filePath(QStringLiteral("Lớp 6A"))));

    // Once a folder was opened, the list shows it instead.
    ClassFolderWindow next(install);
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QVERIFY(next.findChild<QLabel *>(QStringLiteral("noRecent"))->isHidden());
    auto *recent = next.findChild<QListWidget *>();
    QVERIFY(recent->isVisible());
    QCOMPARE(recent->count(), 1);
    QVERIFY(recent->item(0)->text().startsWith(QStringLiteral("Lớp 6A — ")));
}

// Every action of the window is reached with the keyboard alone.
void ClassFolderToolTest::keyboard()
{
    GameFolder game;
    QTemporaryDir work;
    const GameInstall install = GameInstall::find(game.path());
    ClassFolder::create(work.path(), QStringLiteral("Lớp 6A"), install);
    TeacherLanguage::apply(TeacherLanguage::Language::Vietnamese, {QStringLiteral("classfolder")});
    ClassFolderWindow window(install);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.openFolder(work.filePath(QStringLiteral("Lớp 6A"))));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Tab goes round every control of each tab; the tabs themselves are
    // switched with Ctrl+Tab.
    auto *tabs = window.findChild<QTabWidget *>();
    int checked = 0;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QSet<QWidget *> reached;
        QWidget *start = QApplication::focusWidget();
        if (start)
            reached.insert(start);
        for (int step = 0; step < 60; ++step) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            if (!now || (now == start && step > 0))
                break;
            reached.insert(now);
        }
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (!button->isVisible() || !button->isEnabled() || button->focusPolicy() == Qt::NoFocus)
                continue;
            QStringList chain;
            for (QWidget *widget : std::as_const(reached))
                chain << QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName() + u' ' + widget->accessibleName();
            // Of a group of radio buttons, Tab reaches the one that is on;
            // the arrow keys the others.
            const auto *radio = qobject_cast<QRadioButton *>(button);
            const bool groupReached = radio && std::any_of(reached.cbegin(), reached.cend(), [radio](QWidget *widget) {
                return qobject_cast<QRadioButton *>(widget) && widget->parentWidget() == radio->parentWidget();
            });
            QVERIFY2(reached.contains(button) || groupReached,
                     qPrintable(button->text() + QStringLiteral(" not in ") + chain.join(u'|')));
            // And every button says what it does to a screen reader.
            QVERIFY2(!button->text().remove(u'&').isEmpty() || !button->accessibleName().isEmpty(),
                     qPrintable(button->objectName()));
            ++checked;
        }
    }
    QVERIFY(checked >= 8);

    // No Alt+letter answers two controls, on any tab, in either language.
    int letters = 0;
    for (const TeacherLanguage::Language language :
         {TeacherLanguage::Language::Vietnamese, TeacherLanguage::Language::English}) {
        TeacherLanguage::apply(language, ClassFolderWindow::catalogues());
        ClassFolderWindow translated(install);
        translated.show();
        QVERIFY(QTest::qWaitForWindowExposed(&translated));
        QVERIFY(translated.openFolder(work.filePath(QStringLiteral("Lớp 6A"))));
        auto *pages = translated.findChild<QTabWidget *>();
        for (int tab = 0; tab < pages->count(); ++tab) {
            pages->setCurrentIndex(tab);
            const QMultiMap<QChar, QString> seen = mnemonicsOf(&translated);
            for (const QChar letter : seen.uniqueKeys()) {
                QVERIFY2(seen.count(letter) == 1,
                         qPrintable(QStringLiteral("Alt+%1: %2").arg(letter).arg(seen.values(letter).join(u'|'))));
                ++letters;
            }
        }
    }
    TeacherLanguage::apply(TeacherLanguage::Language::Vietnamese, ClassFolderWindow::catalogues());
    QVERIFY(letters >= 20);

    // Each menu is opened with Alt and its letter, and every action in it
    // has a letter of its own or a key.
    int actions = 0;
    for (QAction *menu : window.menuBar()->actions()) {
        QVERIFY2(menu->text().contains(u'&'), qPrintable(menu->text()));
        for (QAction *action : menu->menu()->actions()) {
            if (action->isSeparator())
                continue;
            QVERIFY2(action->text().contains(u'&') || !action->shortcut().isEmpty(), qPrintable(action->text()));
            ++actions;
        }
    }
    QVERIFY(actions >= 6);
}

// Choosing English in the window shows it again in English, on the same
// folder, and is remembered, for the command line too.
void ClassFolderToolTest::language()
{
    GameFolder game;
    QTemporaryDir work;
    const GameInstall install = GameInstall::find(game.path());
    ClassFolder::create(work.path(), QStringLiteral("Lớp 6A"), install);
    TeacherLanguage::remember(TeacherLanguage::Language::Vietnamese);
    TeacherLanguage::apply(TeacherLanguage::Language::Vietnamese, ClassFolderWindow::catalogues());
    QPointer<ClassFolderWindow> window = ClassFolderWindow::open(install, work.filePath(QStringLiteral("Lớp 6A")));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Học lập trình — Thư mục lớp: Lớp 6A"));

    QAction *english = nullptr;
    for (QAction *menu : window->menuBar()->actions()) {
        for (QAction *action : menu->menu()->actions()) {
            if (action->text() == u"&English")
                english = action;
        }
    }
    QVERIFY(english);
    english->trigger();
    QTRY_VERIFY(window.isNull());
    ClassFolderWindow *again = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<ClassFolderWindow *>(widget); found && found->isVisible())
            again = found;
    }
    QVERIFY(again);
    QCOMPARE(again->windowTitle(), QStringLiteral("Học lập trình — Class folder: Lớp 6A"));
    QVERIFY(findByText<QPushButton>(again, QStringLiteral("Try the game")));
    QCOMPARE(TeacherLanguage::remembered(), TeacherLanguage::Language::English);
    EXPECT_RUN(runTool({QStringLiteral("--help")}, config.path()), 0, QStringLiteral("Usage: hoclaptrinh-lop"));

    delete again;
    TeacherLanguage::remember(TeacherLanguage::Language::Vietnamese);
    TeacherLanguage::apply(TeacherLanguage::Language::Vietnamese, ClassFolderWindow::catalogues());
}

// Whatever an action of the window throws, the teacher reads what went
// wrong and the tool goes on.
void ClassFolderToolTest::unexpectedError_data()
{
    QTest::addColumn<std::function<void()>>("action");
    QTest::addColumn<QString>("message");

    QTest::newRow("the tool's own error")
        << std::function<void()>([] { throw ClassFolderError(QStringLiteral("Không có thư mục X.")); })
        << "Không có thư mục X.";
    QTest::newRow("a standard exception") << std::function<void()>([] { throw std::runtime_error("đĩa hỏng"); })
                                          << "Việc này chưa làm được: công cụ gặp một lỗi không lường trước (đĩa hỏng).";
    QTest::newRow("no memory") << std::function<void()>([] { throw std::bad_alloc(); })
                               << "Việc này chưa làm được: công cụ gặp một lỗi không lường trước (std::bad_alloc).";
    QTest::newRow("not an exception") << std::function<void()>([] { throw 42; })
                                      << "Việc này chưa làm được: công cụ gặp một lỗi không lường trước.";
}

void ClassFolderToolTest::unexpectedError()
{
    QFETCH(std::function<void()>, action);
    QFETCH(QString, message);

    GameFolder game;
    TeacherLanguage::apply(TeacherLanguage::Language::Vietnamese, ClassFolderWindow::catalogues());
    ClassFolderWindow window(GameInstall::find(game.path()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString title;
    QString shown;
    answerNext<QMessageBox>([&title, &shown](QMessageBox *box) {
        title = box->windowTitle();
        shown = box->text();
        box->accept();
    });
    QVERIFY(!window.attempt(action));
    QCOMPARE(title, QStringLiteral("Học lập trình — Thư mục lớp"));
    QCOMPARE(shown, message);
    bool done = false;
    QVERIFY(window.attempt([&done] { done = true; }));
    QVERIFY(done);
    QVERIFY(window.isVisible());
}

QTEST_MAIN(ClassFolderToolTest)
#include "tst_classfoldertool.moc"
