// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef GAMEFIXTURE_H
#define GAMEFIXTURE_H

#include "errorreporter.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

class QWidget;
class TLabel;
class Tindex;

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

    // The screens a mouse player goes through, in order.
    enum class Screen { Title, HeroChoice, Menu, Lesson };
    // Clicks on from one screen to a later one as a mouse player does: the
    // start button, the hero, the first lesson's menu entry. The lesson
    // opens in a window of its own, exposed when this returns.
    static void walk(Screen from, Screen to);

    // The names of a game window's controls, as its description gives them.
    static QStringList controlNames(const QWidget *window);
    // Those of them the window shows, in alphabetical order.
    static QStringList shownControls(const QWidget *window);

    // What pointing at a menu entry of the main window puts into the panel.
    static QString describedBy(TLabel *Tindex::*entry);

    // Where two pictures differ: each pixel outside `skipped` that only one
    // of them has, or whose red, green, blue or alpha differs by more than
    // `tolerance`; rectangle by rectangle of what is left, row by row.
    static QList<QPoint> differences(const QImage &actual, const QImage &expected, const QRegion &skipped = {},
                                     int tolerance = 0);

    RecordingReporter reporter;

private:
    QTemporaryDir dir;
    QString previousDir;
    bool started = false;
};

Q_DECLARE_METATYPE(GameFixture::Screen)

#endif // GAMEFIXTURE_H
