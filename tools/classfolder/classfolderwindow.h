// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CLASSFOLDERWINDOW_H
#define CLASSFOLDERWINDOW_H

#include "gameinstall.h"
#include "teacherlanguage.h"

#include <QMainWindow>

#include <functional>

class ClassPage;
class QMenu;
class QStackedWidget;
class StartPage;

// The class-folder tool's window: a start page until a class folder is
// open, then the class's page. Every action of the teacher's runs through
// attempt().
class ClassFolderWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ClassFolderWindow(const GameInstall &game, QWidget *parent = nullptr);

    // A window that deletes itself when closed, shown, on the folder when
    // one is given.
    static ClassFolderWindow *open(const GameInstall &game, const QString &folder = QString(),
                                   const QRect &geometry = QRect());
    // The translations of the tool beside the shared checks.
    static QStringList catalogues();

    // Opens the class folder and shows it; false when it cannot.
    bool openFolder(const QString &path);
    QString currentFolder() const;
    // Asks what to do with changes not saved yet; false when the teacher
    // stays.
    bool confirmLeaving();
    // Runs an action of the teacher's. When it throws, whatever it throws,
    // says what went wrong in the teacher's language and returns false.
    bool attempt(const std::function<void()> &action);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void newFolder();
    void chooseFolder();
    void remember(const QString &path);
    QStringList recentFolders() const;
    void updateRecent();
    void about();
    // Remembers the language for every teachers' program and shows this
    // window again in it.
    void chooseLanguage(TeacherLanguage::Language language);

    GameInstall game;
    QStackedWidget *pages;
    StartPage *start;
    ClassPage *classPage;
    QMenu *recentMenu;
};

#endif // CLASSFOLDERWINDOW_H
