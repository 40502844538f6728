#ifndef EXPECTEDASSET_H
#define EXPECTEDASSET_H

#include <QSize>

#include <vector>

// A file the game reads from its working directory, named the game's way
// ("img\nen1.bmp"), with its format and, for a picture, the size its
// screen is designed for.
struct ExpectedAsset
{
    enum class Kind { Bitmap, Png, Profile };

    const char *path;
    Kind kind;
    QSize size;

    static const std::vector<ExpectedAsset> &all();
};

#endif // EXPECTEDASSET_H
