// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SCREENTOUR_H
#define SCREENTOUR_H

#include "errorreporter.h"

#include <QDir>
#include <QStringList>

class QWidget;

// Plays the game headless the way a player would and saves every screen as
// a PNG file: the title, the hero choice with the boy and with the girl,
// the menu, the introduction, the lesson, the phone, the result and the
// error dialog. The windows are the game's own, created as the game creates
// them, in the assets folder or in a changed copy of it.
class ScreenTour : public ErrorReporter
{
public:
    ScreenTour(const QString &assetDir, const QString &outputDir);

    // False, with the reason on standard error, when a step did not show
    // what it should or a screen could not be saved.
    bool run();

    // The game's error dialogs outside the error step: recorded, answered OK.
    bool report(const QString &title, const QString &text) override;

private:
    bool playLesson();
    bool heroGirl();
    bool errorDialog();

    bool start(const QString &workingDir);
    void stop();
    bool copyAssets(const QString &target) const;

    bool save(QWidget *window, const QString &name);
    bool expect(bool condition, const char *what);

    QDir assets;
    QDir output;
    QStringList gameErrors;
    QString previousDir;
};

#endif // SCREENTOUR_H
