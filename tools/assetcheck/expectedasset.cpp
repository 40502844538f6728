/*
 * Builds a constant table of the picture and profile files on the first call and hands every
 * caller a reference to that same table.
 */
#include "expectedasset.h"

const std::vector<ExpectedAsset> &ExpectedAsset::all()
{
    using Kind = ExpectedAsset::Kind;
    static const QSize screen(1069, 590);
    static const QSize hero(174, 296);
    static const QSize button(202, 55);
    // The profile's size is a default QSize, which is invalid (-1 × -1), so look at the kind
    // before using it.
    static const std::vector<ExpectedAsset> assets = {
        {"img\\img.bmp", Kind::Bitmap, screen},
        {"img\\chonnv.bmp", Kind::Bitmap, screen},
        {"img\\trai.bmp", Kind::Bitmap, hero},
        {"img\\gai.bmp", Kind::Bitmap, hero},
        {"img\\img_2.bmp", Kind::Bitmap, screen},
        {"img\\nen1.bmp", Kind::Bitmap, {1000, 604}},
        {"img\\choigame.bmp", Kind::Bitmap, button},
        {"img\\choigame_2.bmp", Kind::Bitmap, button},
        {"img\\bxh.bmp", Kind::Bitmap, button},
        {"img\\bxh_2.bmp", Kind::Bitmap, button},
        {"img\\dienthoai.png", Kind::Png, {823, 480}},
        {"data\\nv.kimobaravu", Kind::Profile, {}},
    };
    return assets;
}
