// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TBAI1_H
#define TBAI1_H

#include "formdescription.h"
#include "tform.h"

class TImage;

// The introduction window: an empty picture area under its caption.
class Tbai1 : public TForm
{
    Q_OBJECT

public:
    Tbai1();

    static const FormDescription<Tbai1> description;

    TImage *Image1 = nullptr;
};

namespace baihoc1 {
extern Tbai1 *bai1;
}

#endif // TBAI1_H
