// SPDX-License-Identifier: GPL-3.0-or-later
#include "testkit.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// Prepares files and folders for tests of separate programs, runs down what those programs left
// behind, and gathers their output. Failures show in different ways: the writers fail the test but
// return only from themselves, so their caller goes on; copyTree() returns false; layOutGame()
// ends the test program. An unreadable file reads as empty, which snapshot() passes on.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

void writeFileAged(const QString &path, const QByteArray &bytes, int seconds)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
    // Written out first, or closing it would write it, and date it, again.
    QVERIFY(file.flush());
    // Done while the file is open, as setFileTime() requires; 60 dates it one minute back.
    QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-seconds), QFileDevice::FileModificationTime));
}

// Stops at the first failure and leaves what it has copied. QFile::copy() does not overwrite, so a
// file already in place is such a failure. Hidden files and empty folders are not copied.
bool copyTree(const QString &from, const QString &to)
{
    const QDir source(from);
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = QDir(to).filePath(source.relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(file, copy))
            return false;
    }
    return true;
}

void layOutGame(const QString &folder, const QString &assets, const QByteArray &script)
{
#ifdef Q_OS_WIN
    QFile program(QDir(folder).filePath(QStringLiteral("hoclaptrinh.exe")));
#else
    QFile program(QDir(folder).filePath(QStringLiteral("hoclaptrinh")));
#endif
    // The copy runs first because it creates the folders the program's file is then opened in.
    if (!copyTree(assets, folder) || !program.open(QIODevice::WriteOnly) || program.write(script) != script.size())
        qFatal("cannot lay the game out in %s", qPrintable(folder));
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                           | QFileDevice::ExeOther | QFileDevice::ReadOther);
}

// Paths are kept relative, so snapshots of two folders can be compared. Hidden files are included,
// empty folders are not.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), contents(path));
    }
    return files;
}

QProcessEnvironment environmentWithLocale(const QStringList &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed first, as an inherited LC_ALL would override a given LANG.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (const QString &variable : locale)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return environment;
}

// A timeout or a crash gives the default Run, with exit code -1 and no output, and a process that
// timed out is left running. Call it once for each run: waitForFinished() returns false for a
// process already known to have ended.
Run finish(QProcess &process, int timeoutMilliseconds)
{
    Run run;
    if (!process.waitForFinished(timeoutMilliseconds) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    run.err = QString::fromUtf8(process.readAllStandardError()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Newer Qt warns on standard error when the locale is not UTF-8; that
    // warning is Qt's, not the program's.
    run.err.remove(QRegularExpression(QStringLiteral("^Detected locale \"[^\\n]*\\nQt depends on a UTF-8 locale[^\\n]*\\n"
                                                     "If this causes problems[^\\n]*\\nfor more information\\.\\n"),
                                      QRegularExpression::MultilineOption));
    return run;
}
