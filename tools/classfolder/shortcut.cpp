// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortcut.h"

#include "classfoldererror.h"
#include "safefile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
#endif

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

#ifdef Q_OS_WIN

QString knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = QString::fromWCharArray(path);
    CoTaskMemFree(path);
    return folder;
}

// Writes the shortcut through the shell, as Explorer itself does.
void saveLink(const QString &temporary, const QDir &classFolder, const GameInstall &game, const QString &title)
{
    IShellLinkW *link = nullptr;
    IPersistFile *file = nullptr;
    const std::wstring program = QDir::toNativeSeparators(game.program()).toStdWString();
    const std::wstring folder = QDir::toNativeSeparators(classFolder.absolutePath()).toStdWString();
    const std::wstring icon = QDir::toNativeSeparators(game.icon()).toStdWString();
    const std::wstring description = title.toStdWString();
    const std::wstring target = QDir::toNativeSeparators(temporary).toStdWString();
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

// The first of the folders where the shortcut can be written.
QString saveInFirst(const QStringList &folders, const QDir &classFolder, const GameInstall &game)
{
    const QString title = Shortcut::title(classFolder);
    QString failure;
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(title + QStringLiteral(".lnk"));
        try {
            SafeFile::replace(
                path, [&](const QString &temporary) { saveLink(temporary, classFolder, game, title); }, {});
            return path;
        } catch (const ClassFolderError &error) {
            failure = error.message();
        }
    }
    throw ClassFolderError(failure);
}

#else

// A value of a desktop entry, with its escapes.
QString escaped(QString value)
{
    value.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'\n', QLatin1String("\\n"))
        .replace(u'\t', QLatin1String("\\t"))
        .replace(u'\r', QLatin1String("\\r"));
    if (value.startsWith(u' '))
        value = QLatin1String("\\s") + value.mid(1);
    return value;
}

// A program's path as one argument of a desktop entry's Exec line.
QString execArgument(const QString &path)
{
    QString argument = path;
    argument.replace(u'%', QLatin1String("%%"));
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (std::none_of(argument.cbegin(), argument.cend(), [](QChar c) { return reserved.contains(c); }))
        return argument;
    QString quoted;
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

QStringList Shortcut::make(const QDir &classFolder, const GameInstall &game)
{
    if (!game.problem().isEmpty())
        throw ClassFolderError(game.problem());
    QStringList made;
#ifdef Q_OS_WIN
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    struct Uninitialize
    {
        bool needed;
        ~Uninitialize()
        {
            if (needed)
                CoUninitialize();
        }
    } uninitialize{SUCCEEDED(com)};
    made << saveInFirst({knownFolder(FOLDERID_PublicDesktop), knownFolder(FOLDERID_Desktop)}, classFolder, game);
    made << saveInFirst({knownFolder(FOLDERID_CommonPrograms), knownFolder(FOLDERID_Programs)}, classFolder, game);
#else
    const QByteArray entry = desktopEntry(classFolder, game);
    const QString name = desktopEntryName(classFolder);
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    if (!QDir().mkpath(applications))
        throw ClassFolderError(tr("Cannot make the folder %1.").arg(shown(applications)));
    writeEntry(QDir(applications).filePath(name), entry, false);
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
