// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CLASSPAGE_H
#define CLASSPAGE_H

#include "classfolder.h"
#include "classfoldererror.h"
#include "gameinstall.h"

#include <QFileSystemWatcher>
#include <QTimer>
#include <QWidget>

#include <optional>

class CheckTab;
class HeroTab;
class PicturesTab;
class QLabel;
class QPushButton;
class QTabWidget;

// An open class folder: whether it is ready for pupils, its pictures, its
// hero and the check of every file, kept up to date when the files change
// on disk, and the buttons that try the game in it and make its shortcuts.
class ClassPage : public QWidget
{
    Q_OBJECT

public:
    ClassPage(const GameInstall &game, Attempt attempt, QWidget *parent = nullptr);

    void setFolder(const ClassFolder &folder);
    QString folderPath() const;
    // Asks what to do with a hero that is not saved yet; false when the
    // teacher stays.
    bool confirmLeaving();
    void refresh();

private:
    void replacePicture(int file);
    void restorePicture(int file);
    void saveHero(const QString &name, bool boy, int level);
    void play();
    void makeShortcuts();
    void watch();

    GameInstall game;
    Attempt attempt;
    std::optional<ClassFolder> folder;
    QLabel *path;
    QLabel *readiness;
    QLabel *readOnly;
    QLabel *leftovers;
    QTabWidget *tabs;
    PicturesTab *pictures;
    HeroTab *hero;
    CheckTab *checks;
    QFileSystemWatcher watcher;
    QTimer refreshSoon;
};

#endif // CLASSPAGE_H
