// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef GAMEFILES_H
#define GAMEFILES_H

#include <QSize>
#include <QtGlobal>

#include <vector>

// Every file the game reads from its working directory, named as the game
// writes it ("img\nen1.bmp"), with its format and, for a picture, the size
// of the place it is designed for. The sizes come from the window
// descriptions, so a control that moves or grows takes its pictures along.
// The asset check, the art generator, the test fixture and the benchmarks
// all read this table.
struct GameFile
{
    enum class Kind { Bitmap, Png, Profile };

    const char *path;
    Kind kind;
    QSize size; // empty for the profile
    // What the file is in the game, for teachers: English, translated in
    // the context "GameFile" by the teachers' programs.
    const char *role;

    static const std::vector<GameFile> &all();
    // The hero's picture, a boy's or a girl's.
    static const GameFile &heroPicture(bool boy);
    // The file's name alone, as under img/: "nen1.bmp"; the whole path
    // when it names no folder.
    const char *fileName() const;
};

#endif // GAMEFILES_H
