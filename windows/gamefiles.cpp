// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefiles.h"

#include "tbai2.h"
#include "tindex.h"

#include <algorithm>
#include <cstring>

namespace {

// Tells which files the game uses, with the kind, picture size and role of each. The sizes come
// from the windows' descriptions, so a changed layout changes the table too. The list is built on
// the first call to all() and shared by later callers; heroPicture() looks its row up there, by
// these two paths.
const char boyPicture[] = "img\\trai.bmp";
const char girlPicture[] = "img\\gai.bmp";

} // namespace

const std::vector<GameFile> &GameFile::all()
{
    using Kind = GameFile::Kind;
    const auto &index = Tindex::description;
    const auto &lesson = Tbai2::description;
    static const QSize screen = index.boundsOf(&Tindex::nen).size();
    static const QSize hero = index.boundsOf(&Tindex::nhanvat).size();
    static const QSize play = lesson.boundsOf(&Tbai2::choigame).size();
    static const QSize leaderboard = lesson.boundsOf(&Tbai2::bxh).size();
    static const QSize phone = Tbai2::phonePictureSize;
    // The lesson picture's size is the window's 1000 by 604, not the 1000 by 608 of the control
    // that shows it.
    static const std::vector<GameFile> files = {
        {"img\\img.bmp", Kind::Bitmap, screen, QT_TRANSLATE_NOOP("GameFile", "Title screen")},
        {"img\\chonnv.bmp", Kind::Bitmap, screen, QT_TRANSLATE_NOOP("GameFile", "Hero choice screen")},
        {boyPicture, Kind::Bitmap, hero, QT_TRANSLATE_NOOP("GameFile", "Boy hero")},
        {girlPicture, Kind::Bitmap, hero, QT_TRANSLATE_NOOP("GameFile", "Girl hero")},
        {"img\\img_2.bmp", Kind::Bitmap, screen, QT_TRANSLATE_NOOP("GameFile", "Menu screen")},
        {"img\\nen1.bmp", Kind::Bitmap, lesson.bounds.size(), QT_TRANSLATE_NOOP("GameFile", "Lesson window (Bài 1)")},
        {"img\\choigame.bmp", Kind::Bitmap, play, QT_TRANSLATE_NOOP("GameFile", "Chơi game button")},
        {"img\\choigame_2.bmp", Kind::Bitmap, play, QT_TRANSLATE_NOOP("GameFile", "Chơi game button, under the mouse")},
        {"img\\bxh.bmp", Kind::Bitmap, leaderboard, QT_TRANSLATE_NOOP("GameFile", "bảng xếp hạng button")},
        {"img\\bxh_2.bmp", Kind::Bitmap, leaderboard, QT_TRANSLATE_NOOP("GameFile", "bảng xếp hạng button, under the mouse")},
        {"img\\dienthoai.png", Kind::Png, phone, QT_TRANSLATE_NOOP("GameFile", "Phone screen, where pupils type their name")},
        {"data\\nv.kimobaravu", Kind::Profile, {}, QT_TRANSLATE_NOOP("GameFile", "Hero: name, boy or girl, level")},
    };
    return files;
}

const GameFile &GameFile::heroPicture(bool boy)
{
    const char *path = boy ? boyPicture : girlPicture;
    const auto &files = all();
    // Compares addresses, not letters: it works because the table's rows hold these same two
    // arrays. Both rows must stay, since the result is dereferenced without a check for the end.
    return *std::find_if(files.begin(), files.end(), [&](const GameFile &file) { return file.path == path; });
}

const char *GameFile::fileName() const
{
    // "img\trai.bmp" gives "trai.bmp"; the result points into path, so the caller has nothing to
    // free.
    const char *separator = std::strrchr(path, '\\');
    return separator ? separator + 1 : path;
}
