// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef GAMEFIXTURE_H
#define GAMEFIXTURE_H

#include "errorreporter.h"

#include <QColor>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

// Records what the error dialog would have said, and always answers OK.
class RecordingReporter : public ErrorReporter
{
public:
    bool report(const QString &title, const QString &text) override;

    QStringList titles;
    QStringList messages; // the part of the dialog text before the empty line
};

// A working directory for one test: every picture file the game reads, each
// a flat colour of its own at the designed size, and a hero profile. The
// game's windows are created on start() and destroyed with the fixture.
class GameFixture
{
public:
    GameFixture();
    ~GameFixture();

    struct Picture
    {
        const char *name;
        QSize size;
        QColor color;
    };
    static const QList<Picture> &pictures();
    static QColor colorOf(const char *name);

    void writePicture(const QString &name, QSize size, QColor color);
    void writeProfile(const QByteArray &bytes);
    void removeFile(const QString &relativePath);
    QString path(const QString &relativePath) const;

    // Creates the three windows as the program does and shows the main one.
    void start();

    RecordingReporter reporter;

private:
    QTemporaryDir dir;
    QString previousDir;
    bool started = false;
};

#endif // GAMEFIXTURE_H
