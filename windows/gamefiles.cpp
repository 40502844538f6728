// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefiles.h"

#include "tbai2.h"
#include "tindex.h"

#include <cstring>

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
    static const std::vector<GameFile> files = {
        {"img\\img.bmp", Kind::Bitmap, screen},
        {"img\\chonnv.bmp", Kind::Bitmap, screen},
        {"img\\trai.bmp", Kind::Bitmap, hero},
        {"img\\gai.bmp", Kind::Bitmap, hero},
        {"img\\img_2.bmp", Kind::Bitmap, screen},
        {"img\\nen1.bmp", Kind::Bitmap, lesson.bounds.size()},
        {"img\\choigame.bmp", Kind::Bitmap, play},
        {"img\\choigame_2.bmp", Kind::Bitmap, play},
        {"img\\bxh.bmp", Kind::Bitmap, leaderboard},
        {"img\\bxh_2.bmp", Kind::Bitmap, leaderboard},
        {"img\\dienthoai.png", Kind::Png, phone},
        {"data\\nv.kimobaravu", Kind::Profile, {}},
    };
    return files;
}

const char *GameFile::fileName() const
{
    const char *separator = std::strrchr(path, '\\');
    return separator ? separator + 1 : path;
}
