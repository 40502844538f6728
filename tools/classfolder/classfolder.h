// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CLASSFOLDER_H
#define CLASSFOLDER_H

#include "assetchecker.h"
#include "gamefiles.h"
#include "gameinstall.h"
#include "nhanvat.h"
#include "picturefit.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>

// A class's own copy of the files the game reads: its pictures in img and
// its hero in data, in a folder that a shortcut starts the game in. Every
// change replaces one file whole (see SafeFile), after reading it back the
// way the game will; a change that fails leaves the folder as it was.
// Failures throw ClassFolderError.
class ClassFolder
{
    Q_DECLARE_TR_FUNCTIONS(ClassFolder)

public:
    // The hero as the game reads it from the folder.
    struct Hero
    {
        nhanvat hero;
        // The game's own message when it cannot read the file; then hero is empty.
        QString error;
        // The file holds something other than what this tool writes: an old
        // code page, other lines. It is only replaced when the teacher saves.
        bool foreign = false;
    };

    // A folder that holds img and data, outside the installed game.
    static ClassFolder open(const QString &path, const GameInstall &game);
    // parent/name, made as a copy of the game's own img and data. The
    // folder appears whole or not at all.
    static ClassFolder create(const QString &parent, const QString &name, const GameInstall &game);
    // Why name cannot name a class folder, or empty.
    static QString nameProblem(const QString &name);

    QDir folder() const { return dir; }
    QString name() const { return dir.dirName(); }
    // Whether this account may change the folder's files.
    bool isWritable() const;

    QList<AssetChecker::Row> check() const;
    // Removes the temporary files that a write cut short by a crash or a
    // power cut left beside the game's files (see SafeFile), once they are
    // old enough that no write of another window or script is still making
    // them. Returns them as the game writes paths: "img\.~img-Ab12Cd.bmp".
    QStringList removeLeftovers() const;
    // What the teacher is told of one of them.
    static QString leftoverRemoved(const QString &path);
    // In one sentence: ready for pupils, or which files are left to fix.
    static QString readiness(const QList<AssetChecker::Row> &rows);
    // Where new class folders go unless the teacher chooses another place:
    // a folder that every pupil's account can read.
    static QString defaultParent();
    // The picture as the game reads it; a null picture when it cannot.
    QImage picture(const GameFile &file) const;
    // Writes the picture, which has the file's size, in the format the game
    // reads under the file's name.
    void setPicture(const GameFile &file, const QImage &picture) const;
    // Puts the game's own picture back.
    void restorePicture(const GameFile &file) const;

    Hero hero() const;
    void setHero(const QString &name, bool boy, int level) const;

    // The file of the game's table that a teacher names: "img.bmp",
    // "img\img.bmp" or "img/img.bmp". Throws for any other.
    static const GameFile &gameFile(const QString &name);
    static const GameFile &profileFile();

    // Where the file of the game's table lies in this folder.
    QString pathOf(const GameFile &file) const;

private:
    ClassFolder(const QDir &folder, const GameInstall &game);
    void refuseProtected() const;

    QDir dir;
    GameInstall game;
};

#endif // CLASSFOLDER_H
