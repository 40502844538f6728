// SPDX-License-Identifier: GPL-3.0-or-later
#include "safefile.h"

#include "classfoldererror.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSaveFile>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#endif

namespace {

// Qt's own rename never replaces a file that exists.
bool renameOver(const QString &from, const QString &to, QString *reason)
{
#ifdef Q_OS_WIN
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    *reason = qt_error_string(int(GetLastError()));
#else
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *reason = qt_error_string(errno);
#endif
    return false;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

void SafeFile::replace(const QString &target, const QByteArray &bytes, const Check &check)
{
    replace(
        target,
        [&bytes](const QString &temporaryPath) {
            // QSaveFile flushes the bytes to the disk before it gives them
            // the temporary name.
            QSaveFile file(temporaryPath);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
                throw ClassFolderError(
                    tr("Cannot write %1: %2").arg(shown(temporaryPath), file.errorString()));
            }
        },
        check);
}

void SafeFile::replace(const QString &target, const std::function<void(const QString &)> &write, const Check &check)
{
    const QFileInfo info(target);
    // The temporary file keeps the extension: a picture is checked by the
    // same decoder that the game chooses by it.
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString temporaryPath;
    {
        // QTemporaryFile keeps its file open until it goes, and Windows
        // renames no file that is open: only the unique name is taken here.
        QTemporaryFile temporary(
            info.dir().filePath(QStringLiteral(".~%1-XXXXXX%2").arg(info.completeBaseName(), suffix)));
        temporary.setAutoRemove(false);
        if (!temporary.open()) {
            throw ClassFolderError(tr("Cannot write in the folder %1: %2")
                                       .arg(shown(info.absolutePath()), temporary.errorString()));
        }
        temporaryPath = temporary.fileName();
    }
    bool replaced = false;
    const auto removeTemporary = qScopeGuard([&] {
        if (!replaced)
            QFile::remove(temporaryPath);
    });
    write(temporaryPath);

    // Pupils' accounts read what a teacher writes: the new file may be read
    // as the old one could, or by everyone.
    const QFileDevice::Permissions permissions = info.exists()
        ? info.permissions()
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
            | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(temporaryPath, permissions);

    if (check)
        check(temporaryPath);
    QString reason;
    if (!renameOver(temporaryPath, target, &reason))
        throw ClassFolderError(tr("Cannot replace %1: %2").arg(shown(target), reason));
    replaced = true;
}
