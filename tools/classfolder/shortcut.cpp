// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortcut.h"

#include "classfoldererror.h"
#include "commandline.h"
#include "safefile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <QGuiApplication>
#include <QWindow>

#include <windows.h>
#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>
#endif

namespace {

// Makes the launchers that start the game in a class folder: .lnk files through the shell on
// Windows, desktop entries elsewhere. make() tries three ways in turn: every account with this
// process's own right, the same through a second, elevated run of this tool, and at last this
// account alone. Each way asks game.problem() before it writes, and each file goes through
// SafeFile::replace(), so making a launcher again replaces the old one whole. Failures travel as
// ClassFolderError, which make() swallows only after its first try.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

#ifdef Q_OS_WIN

// Gives an empty string when the shell knows no such folder; saveIn() turns that into an error.
QString knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = QString::fromWCharArray(path);
    // The caller frees this buffer whether the call succeeded or not, and null is accepted.
    CoTaskMemFree(path);
    return folder;
}

// Writes the shortcut through the shell, as Explorer itself does.
void saveLink(const QString &temporary, const QDir &classFolder, const GameInstall &game, const QString &title)
{
    // Both start as null because the chain below stops at its first failure: whatever is still
    // null was never obtained and must not be released.
    IShellLinkW *link = nullptr;
    IPersistFile *file = nullptr;
    const std::wstring program = QDir::toNativeSeparators(game.program()).toStdWString();
    const std::wstring folder = QDir::toNativeSeparators(classFolder.absolutePath()).toStdWString();
    const std::wstring icon = QDir::toNativeSeparators(game.icon()).toStdWString();
    const std::wstring description = title.toStdWString();
    const std::wstring target = QDir::toNativeSeparators(temporary).toStdWString();
    // The order matters: the link must exist before it is filled in, and its IPersistFile is asked
    // for last, to save what was set. The working directory is the class folder and not the
    // program's own, since the game takes its pictures from where it starts.
    const bool saved = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                                  reinterpret_cast<void **>(&link)))
        && SUCCEEDED(link->SetPath(program.c_str())) && SUCCEEDED(link->SetWorkingDirectory(folder.c_str()))
        && SUCCEEDED(link->SetIconLocation(icon.c_str(), 0)) && SUCCEEDED(link->SetDescription(description.c_str()))
        && SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)))
        && SUCCEEDED(file->Save(target.c_str(), TRUE));
    if (file)
        file->Release();
    if (link)
        link->Release();
    if (!saved)
        throw ClassFolderError(Shortcut::tr("Windows could not write the shortcut %1.").arg(shown(temporary)));
}

QString saveIn(const QString &folder, const QDir &classFolder, const GameInstall &game)
{
    // QDir takes an empty path as the current directory, so without this test the shortcut would
    // land wherever the tool was started.
    if (folder.isEmpty())
        throw ClassFolderError(Shortcut::tr("Windows did not say where the shortcut goes."));
    const QString title = Shortcut::title(classFolder);
    const QString path = QDir(folder).filePath(title + QStringLiteral(".lnk"));
    // The shell writes the temporary file itself, so this uses the overload that takes a writing
    // function. The title names the file too: the folder "Lớp 6A" gives "Học lập trình — Lớp
    // 6A.lnk".
    SafeFile::replace(path, [&](const QString &temporary) { saveLink(temporary, classFolder, game, title); }, {});
    return path;
}

// The shell's objects live while it does.
class Com
{
public:
    // CoInitializeEx also succeeds when this thread had COM already, and that call too must be
    // matched by a CoUninitialize. It fails when the thread is in another threading mode, and then
    // there is nothing to undo.
    Com()
        : initialized(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
    {
    }
    ~Com()
    {
        if (initialized)
            CoUninitialize();
    }
    // A copy would uninitialize a second time for one initialization.
    Com(const Com &) = delete;
    Com &operator=(const Com &) = delete;

private:
    bool initialized;
};

#else

// A value of a desktop entry, with its escapes.
QString escaped(QString value)
{
    // The backslash goes first: later it would double the backslashes that the other replacements
    // put in.
    value.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'\n', QLatin1String("\\n"))
        .replace(u'\t', QLatin1String("\\t"))
        .replace(u'\r', QLatin1String("\\r"));
    // Blanks after the equals sign are ignored by readers of the entry, so a leading space has to
    // be written as \s. One is enough, as the spaces after it no longer lead.
    if (value.startsWith(u' '))
        value = QLatin1String("\\s") + value.mid(1);
    return value;
}

// A program's path as one argument of a desktop entry's Exec line.
QString execArgument(const QString &path)
{
    QString argument = path;
    // A percent sign starts a field code in Exec, quoted or not, so it is doubled before the early
    // return below.
    argument.replace(u'%', QLatin1String("%%"));
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (std::none_of(argument.cbegin(), argument.cend(), [](QChar c) { return reserved.contains(c); }))
        return argument;
    QString quoted;
    // Inside the quotes only these four characters take a backslash; a space or an ampersand needs
    // no more than the quotes. "/opt/my $game" becomes "/opt/my \$game" between quotes, and
    // escaped() later doubles that backslash for the file.
    for (const QChar c : std::as_const(argument)) {
        if (QStringLiteral("\"`$\\").contains(c))
            quoted += u'\\';
        quoted += c;
    }
    return u'"' + quoted + u'"';
}

// The class's name in plain letters for a file name: "Lớp 6A" is "lop-6a".
QString plainName(const QString &name)
{
    QString plain;
    // The decomposed form splits "ớ" into a plain o and its marks, and the marks are dropped
    // without leaving a hyphen. "đ" has no such decomposition, so it is handled by name. A run of
    // other characters gives a single hyphen: "6A - Toán" becomes "6a-toan". A name without any
    // plain letter or digit ends up empty.
    for (const QChar c : name.normalized(QString::NormalizationForm_D)) {
        if (c == u'đ' || c == u'Đ')
            plain += u'd';
        else if (c.isLetterOrNumber() && c.unicode() < 128)
            plain += c.toLower();
        else if (!c.isMark() && !plain.endsWith(u'-'))
            plain += u'-';
    }
    while (plain.startsWith(u'-'))
        plain.remove(0, 1);
    while (plain.endsWith(u'-'))
        plain.chop(1);
    return plain.left(40);
}


// The rights to run are added to those the file already has, so the reading rights that SafeFile
// gave or kept stay. They are set after the rename, on the final file.
void writeEntry(const QString &path, const QByteArray &entry, bool executable)
{
    SafeFile::replace(path, entry);
    // A desktop shows an entry on it as a launcher only when it may be run.
    if (executable) {
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser
                                        | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    }
}

#endif

} // namespace

QString Shortcut::title(const QDir &classFolder)
{
    return tr("Học lập trình — %1").arg(classFolder.dirName());
}

// The name follows from the folder's path alone, so making the entry again overwrites the same
// file, while a folder moved or renamed gets another name.
QString Shortcut::desktopEntryName(const QDir &classFolder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(classFolder)
    return QString();
#else
    // One entry for each folder, whatever its name: the hash tells apart two
    // classes of the same name in different places.
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(classFolder.absolutePath()),
                                                     QCryptographicHash::Sha1).toHex().left(8);
    const QString plain = plainName(classFolder.dirName());
    // "Lớp 6A" gives "hoclaptrinh-lop-lop-6a-", eight hex digits and ".desktop". When the plain
    // name is empty its hyphen goes too, and the hash alone tells the classes apart.
    return QStringLiteral("hoclaptrinh-lop-%1%2.desktop")
        .arg(plain.isEmpty() ? QString() : plain + u'-', QString::fromLatin1(hash));
#endif
}

QByteArray Shortcut::desktopEntry(const QDir &classFolder, const GameInstall &game)
{
#ifdef Q_OS_WIN
    Q_UNUSED(classFolder)
    Q_UNUSED(game)
    return QByteArray();
#else
    // Exec passes through two layers, and their order counts: execArgument() quotes the path for
    // the command line, then escaped() protects the result as a value of the entry. The other
    // values need only the second.
    const QStringList lines = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=") + escaped(title(classFolder)),
        QStringLiteral("Comment=") + escaped(tr("The game with the pictures and hero of %1").arg(classFolder.dirName())),
        // The game reads img and data from the folder it starts in.
        QStringLiteral("Path=") + escaped(classFolder.absolutePath()),
        QStringLiteral("Exec=") + escaped(execArgument(game.program())),
        QStringLiteral("Icon=") + escaped(game.icon()),
        QStringLiteral("Terminal=false"),
        QStringLiteral("Categories=Education;ComputerScience;"),
    };
    return (lines.join(u'\n') + u'\n').toUtf8();
#endif
}

QStringList Shortcut::makeForThisAccount(const QDir &classFolder, const GameInstall &game)
{
    if (!game.problem().isEmpty())
        throw ClassFolderError(game.problem());
    QStringList made;
#ifdef Q_OS_WIN
    // Declared before the links are saved, so that it outlives every shell object saveLink() uses.
    const Com com;
    made << saveIn(knownFolder(FOLDERID_Desktop), classFolder, game);
    made << saveIn(knownFolder(FOLDERID_Programs), classFolder, game);
#else
    const QByteArray entry = desktopEntry(classFolder, game);
    const QString name = desktopEntryName(classFolder);
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    // A new account may not have this folder yet; mkpath() also succeeds when it exists.
    if (!QDir().mkpath(applications))
        throw ClassFolderError(tr("Cannot make the folder %1.").arg(shown(applications)));
    writeEntry(QDir(applications).filePath(name), entry, false);
    // The applications entry must stay first in the list: make() names paths.first() as the file
    // an administrator can copy.
    made << QDir(applications).filePath(name);
    // Without a desktop folder of its own, the desktop is the home folder,
    // which gets no entry.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (QFileInfo(desktop).isDir() && QDir(desktop) != QDir::home()) {
        writeEntry(QDir(desktop).filePath(name), entry, true);
        made << QDir(desktop).filePath(name);
    }
#endif
    return made;
}

QStringList Shortcut::makeForEveryAccount(const QDir &classFolder, const GameInstall &game, const System &system)
{
    if (!game.problem().isEmpty())
        throw ClassFolderError(game.problem());
    // Outside the try block, so that the handler still knows which files were finished.
    QStringList made;
    try {
#ifdef Q_OS_WIN
        Q_UNUSED(system)
        const Com com;
        for (REFKNOWNFOLDERID folder : {FOLDERID_PublicDesktop, FOLDERID_CommonPrograms})
            made << saveIn(knownFolder(folder), classFolder, game);
#else
        if (!QDir().mkpath(system.applications))
            throw ClassFolderError(tr("Cannot make the folder %1.").arg(shown(system.applications)));
        const QString path = QDir(system.applications).filePath(desktopEntryName(classFolder));
        writeEntry(path, desktopEntry(classFolder, game), false);
        made << path;
#endif
    } catch (const ClassFolderError &error) {
        // All or none: if the desktop's shortcut was written and the Start menu's fails, the first
        // is removed again, even where it had replaced an older one.
        for (const QString &path : std::as_const(made))
            QFile::remove(path);
#ifdef Q_OS_WIN
        throw ClassFolderError(tr("%1 Only an administrator may put the shortcut on the desktop of every account.")
                                   .arg(error.message()));
#else
        throw ClassFolderError(tr("%1 Only root may put the shortcut in the applications menu of every account.")
                                   .arg(error.message()));
#endif
    }
    return made;
}

QString Shortcut::madeForEveryAccount(const QDir &classFolder)
{
#ifdef Q_OS_WIN
    return tr("Made the shortcut \"%1\" on the desktop of every account and in the Start menu.").arg(title(classFolder));
#else
    return tr("Made \"%1\" in the applications menu of every account.").arg(title(classFolder));
#endif
}

Shortcut::Made Shortcut::make(const QDir &classFolder, const GameInstall &game, const System &system)
{
    // No prompt for what cannot be made.
    if (!game.problem().isEmpty())
        throw ClassFolderError(game.problem());
    const QString name = title(classFolder);
    // Begins as the outcome for every account. After an elevated run paths stays empty, because
    // another process wrote the files.
    Made made{true, {}, QString()};
#ifdef Q_OS_WIN
    made.message = tr("Pupils start the game of this class with the shortcut \"%1\", on the desktop of every account "
                      "and in the Start menu.")
                       .arg(name);
#else
    made.message = tr("Pupils start the game of this class with \"%1\", in the applications menu of every account.")
                       .arg(name);
#endif
    // An administrator needs no prompt.
    try {
        made.paths = makeForEveryAccount(classFolder, game, system);
        return made;
    } catch (const ClassFolderError &) {
    }
    // A true result only says that the command ran. pkexec reports a refused prompt through its
    // own exit code, 126 or 127, so the status has to be one of the tool's two accepted codes as
    // well.
    int status = CommandLine::Failed;
    if (runElevated(elevatedCommand(classFolder, game, system), &status)
        && (status == CommandLine::Ready || status == CommandLine::NotReady))
        return made;

    // What was set for every account is now replaced. If this last way throws too, the error goes
    // on to the caller.
    made.everyAccount = false;
    made.paths = makeForThisAccount(classFolder, game);
#ifdef Q_OS_WIN
    made.message = tr("Only this account sees the shortcut \"%1\", on its desktop and in its Start menu: pupils who "
                      "log in with their own accounts do not. Putting it on the desktop of every account needs the "
                      "administrator's right, which was not given.")
                       .arg(name);
#else
    made.message = tr("Only this account sees \"%1\", in its applications menu: pupils who log in with their own "
                      "accounts do not. Putting it in the menu of every account needs the administrator's right, "
                      "which was not given; a lab administrator can copy %2 into %3.")
                       .arg(name, made.paths.first(), system.applications);
#endif
    return made;
}

#ifdef Q_OS_WIN
bool Shortcut::runElevated(const QStringList &command, int *status)
{
    const std::wstring file = QDir::toNativeSeparators(command.first()).toStdWString();
    const std::wstring parameters = Shortcut::windowsCommandLine(command.mid(1)).toStdWString();
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof info;
    // NOCLOSEPROCESS hands back the process handle that the wait below needs, which must then be
    // closed here.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC;
    if (QWindow *window = QGuiApplication::focusWindow())
        info.hwnd = reinterpret_cast<HWND>(window->winId());
    info.lpVerb = L"runas";
    info.lpFile = file.c_str();
    info.lpParameters = parameters.c_str();
    info.nShow = SW_HIDE;
    // A refused prompt fails with ERROR_CANCELLED.
    if (!ShellExecuteExW(&info) || !info.hProcess)
        return false;
    // The window still paints while the program runs.
    while (WaitForSingleObject(info.hProcess, 50) == WAIT_TIMEOUT)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Stays at Failed unless Windows gives the real code. It has to be read before the handle is
    // closed.
    DWORD code = DWORD(CommandLine::Failed);
    const bool known = GetExitCodeProcess(info.hProcess, &code);
    CloseHandle(info.hProcess);
    *status = known ? int(code) : CommandLine::Failed;
    return known;
}
#else
bool Shortcut::runElevated(const QStringList &command, int *status)
{
    if (!QFileInfo(command.first()).isExecutable())
        return false;
    QProcess child;
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(command.first(), command.mid(1));
    if (!child.waitForStarted())
        return false;
    // The window still paints while the prompt is shown.
    while (child.state() != QProcess::NotRunning) {
        child.waitForFinished(50);
        // Clicks and keys are held back, so the user cannot start another action while this
        // function is still waiting.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    *status = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : int(CommandLine::Failed);
    // A child that crashed also counts as run; its status is then Failed.
    return true;
}
#endif

QStringList Shortcut::elevatedCommand(const QDir &classFolder, const GameInstall &game, const System &system)
{
    QStringList command;
#ifdef Q_OS_WIN
    Q_UNUSED(system)
#else
    // Asked in a terminal the window was started from, nobody would see
    // the question: without the desktop's own prompt it is refused.
    command << system.pkexec << QStringLiteral("--disable-internal-agent");
#endif
    // On Windows the tool itself is the first element, on Linux pkexec is. runElevated() starts
    // the first and passes the rest as arguments.
    command << shown(QCoreApplication::applicationFilePath());
    if (!game.givenFolder().isEmpty())
        command << QStringLiteral("--game") << shown(game.givenFolder());
    // The path is absolute because the elevated process may start in another working directory.
    // With a given game folder, the Linux command reads: pkexec --disable-internal-agent TOOL
    // --game GAME shortcut --all-users CLASS.
    return command << QStringLiteral("shortcut") << QStringLiteral("--all-users") << shown(classFolder.absolutePath());
}

QString Shortcut::windowsCommandLine(const QStringList &arguments)
{
    QStringList quoted;
    for (const QString &argument : arguments) {
        // An empty argument must be quoted too, or it would vanish from the line. Backslashes
        // alone need no quotes: C:\game stays as it is.
        const bool plain = !argument.isEmpty() && std::none_of(argument.cbegin(), argument.cend(), [](QChar c) {
            return c == u'"' || c == u' ' || c == u'\t' || c == u'\n' || c == u'\v';
        });
        if (plain) {
            quoted << argument;
            continue;
        }
        // Backslashes are doubled only before a quote, the argument's own
        // or the closing one.
        QString text = QStringLiteral("\"");
        qsizetype backslashes = 0;
        for (const QChar c : argument) {
            if (c == u'\\') {
                ++backslashes;
                continue;
            }
            // The count is settled only when the next character is known. Before a quote, one
            // backslash becomes three: two stand for itself and the third escapes the quote.
            // Before another character it stays one.
            text += QString(c == u'"' ? 2 * backslashes + 1 : backslashes, u'\\') + c;
            backslashes = 0;
        }
        quoted << text + QString(2 * backslashes, u'\\') + u'"';
    }
    return quoted.join(u' ');
}
