// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BITMAPFILE_H
#define BITMAPFILE_H

#include "bitmapreader.h"

class QFile;

// An open bitmap file, read by the game's decoder as it goes. When the
// system refuses a read, its reason follows "the file cannot be read".
class BitmapFile : public BitmapReader
{
public:
    explicit BitmapFile(QFile &file);
};

#endif // BITMAPFILE_H
