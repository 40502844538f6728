// SPDX-License-Identifier: GPL-3.0-or-later
#include "tbai2.h"

// The lesson window as designed. No picture here sizes itself: the
// background stays 1000 x 608 whatever it shows. As in the main window, the
// background is no button: its click does nothing.
const FormDescription<Tbai2> Tbai2::description = {
    .caption = "bai2",
    .accessibleName = "Bài 1",
    .bounds = {161, 81, 1000, 604},
    .onCreate = &Tbai2::FormCreate,
    .controls = {
        ImageRow<Tbai2>{
            .field = &Tbai2::nen,
            .name = "nen",
            .bounds = {0, 0, 1000, 608},
            .visible = true,
            .picture = ":/pictures/bai2_nen.png",
            .onClick = &Tbai2::nenClick,
            .accessibleName = "Hình nền",
        },
        ImageRow<Tbai2>{
            .field = &Tbai2::choigame,
            .name = "choigame",
            .bounds = {776, 48, 202, 55},
            .visible = true,
            .picture = ":/pictures/choigame.bmp",
            .onClick = &Tbai2::choigameClick,
            .onMouseEnter = &Tbai2::choigameMouseEnter,
            .onMouseLeave = &Tbai2::choigameMouseLeave,
            .accessibleName = "Chơi game",
            .accessibleRole = QAccessible::Button,
        },
        ImageRow<Tbai2>{
            .field = &Tbai2::bxh,
            .name = "bxh",
            .bounds = {776, 192, 202, 55},
            .visible = true,
            .picture = ":/pictures/bxh.bmp",
            .onClick = &Tbai2::bxhClick,
            .onMouseEnter = &Tbai2::bxhMouseEnter,
            .onMouseLeave = &Tbai2::bxhMouseLeave,
            .accessibleName = "bảng xếp hạng",
            .accessibleRole = QAccessible::Button,
        },
        EditRow<Tbai2>{
            .field = &Tbai2::nhapten,
            .name = "nhapten",
            .bounds = {248, 152, 344, 32},
            .text = "Nhập tên bạn gái cậu vào đây vào đây",
            .font = {"Tahoma", 19, clBlack},
            .accessibleName = "Nhập tên",
        },
        ImageRow<Tbai2>{
            .field = &Tbai2::choi,
            .name = "choi",
            .bounds = {320, 384, 192, 48},
            .picture = ":/pictures/batdau.bmp",
            .onClick = &Tbai2::choiClick,
            .accessibleName = "Chiến Thôi!", // the words on its picture
            .accessibleRole = QAccessible::Button,
        },
        LabelRow<Tbai2>{
            .field = &Tbai2::cauhoi,
            .name = "cauhoi",
            .bounds = {232, 96, 368, 56},
            .caption = "hêhhehsohfuiosdfhiosfhosdhfjksfhjshdjfhsjdfhsjfhasjfhsjdfhjsdhfjs",
            .transparent = false,
            .color = clYellow,
            .autoSize = false,
            .alignment = Qt::AlignHCenter,
        },
        LabelRow<Tbai2>{
            .field = &Tbai2::tennv,
            .name = "tennv",
            .bounds = {144, 192, 55, 13},
            .caption = "kimobaravu",
        },
        LabelRow<Tbai2>{
            .field = &Tbai2::diemnv,
            .name = "diemnv",
            .bounds = {144, 208, 42, 13},
            .caption = "1919109",
        },
    },
};
