// SPDX-License-Identifier: GPL-3.0-or-later
#include "tbai1.h"

#include "formbuilder.h"

namespace baihoc1 {
// Builds the introduction window from a table: the constructor hands the caption and bounds to
// TForm and the whole description to FormBuilder.
Tbai1 *bai1 = nullptr;
}

// The one picture has the window's own 863 by 468, so it fills the client area.
const FormDescription<Tbai1> Tbai1::description = {
    .caption = "Giới Thiệu Về Ngôn Ngữ Lập Trình",
    .accessibleName = "Giới thiệu về ngôn ngữ lập trình",
    .bounds = {349, 105, 863, 468},
    .controls = {
        ImageRow<Tbai1>{
            .field = &Tbai1::Image1,
            .name = "Image1",
            .bounds = {0, 0, 863, 468},
            .visible = true,
            .accessibleName = "Giới thiệu",
        },
    },
};

Tbai1::Tbai1()
    : TForm(description.caption, description.bounds)
{
    FormBuilder::build(this, description);
}
