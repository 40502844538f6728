// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TESTKIT_H
#define TESTKIT_H

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QProcess;

// Helpers shared by the tests of the teachers' programs.

// The file's bytes, or none when it cannot be read.
QByteArray contents(const QString &path);
// Writes the file whole; a failure fails the test that calls it.
void writeFile(const QString &path, const QByteArray &bytes);
// Writes the file whole, as last written the given seconds ago.
void writeFileAged(const QString &path, const QByteArray &bytes, int seconds);
// Copies every file below `from` to the same place below `to`.
bool copyTree(const QString &from, const QString &to);
// The game in `folder` as the zip and the installer lay it out: its own img
// and data, copied from `assets`, and a stand-in for its program, the shell
// script given, which anyone may run. Ends the test program when it cannot.
void layOutGame(const QString &folder, const QString &assets, const QByteArray &script);
// Every file below the folder with its bytes, to see that nothing changed.
QMap<QString, QByteArray> snapshot(const QString &folder);

// What a program run from the command line did.
struct Run
{
    int exitCode = -1; // -1 when it did not end by itself in time
    QString out;
    QString err;
    QString output() const { return out + err; }
};

// This test's environment with none of LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG but the given ones ("LANG=vi_VN.UTF-8").
QProcessEnvironment environmentWithLocale(const QStringList &locale);
// Waits for the started process to end, and what it wrote, with CR LF line
// ends (a Windows program's) as LF.
Run finish(QProcess &process, int timeoutMilliseconds);

#endif // TESTKIT_H
