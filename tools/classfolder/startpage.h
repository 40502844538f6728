// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef STARTPAGE_H
#define STARTPAGE_H

#include <QWidget>

class GameInstall;
class QLabel;
class QListWidget;

// What the tool shows before a class folder is open: what a class folder
// is, and the ways to make one or open one.
class StartPage : public QWidget
{
    Q_OBJECT

public:
    explicit StartPage(const GameInstall &game, QWidget *parent = nullptr);
    void setRecent(const QStringList &folders);

Q_SIGNALS:
    void newRequested();
    void openRequested();
    void recentChosen(const QString &folder);

private:
    QLabel *recentLabel;
    QListWidget *recent;
    // Shown in place of the list while it is empty.
    QLabel *noRecent;
};

#endif // STARTPAGE_H
