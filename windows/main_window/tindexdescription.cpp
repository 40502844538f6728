// SPDX-License-Identifier: GPL-3.0-or-later
#include "tindex.h"

// The main window as designed. Every control starts hidden; the title
// screen shows the first two. The controls that react to a click are
// buttons, for the keyboard and for screen readers, all but the background:
// its click does nothing, and as a button it would only be one more Tab stop
// under every screen where Space does nothing. A menu entry's description
// is the text that pointing at it puts into the panel.
const FormDescription<Tindex> Tindex::description = {
    .caption = "index",
    .accessibleName = "Học lập trình",
    .bounds = {211, 36, 1068, 589},
    .onCreate = &Tindex::FormCreate,
    .controls = {
        ImageRow<Tindex>{
            .field = &Tindex::nen,
            .bounds = {0, -1, 1069, 590},
            .picture = ":/pictures/index_nen.bmp",
            .autoSize = true,
            .onClick = &Tindex::nenClick,
            .accessibleName = "Hình nền",
        },
        ImageRow<Tindex>{
            .field = &Tindex::batdau,
            .bounds = {424, 480, 180, 46},
            .picture = ":/pictures/batdau.bmp",
            .onClick = &Tindex::batdauClick,
            .accessibleName = "Chiến Thôi!",
            .accessibleRole = QAccessible::Button,
        },
        ImageRow<Tindex>{
            .field = &Tindex::nhanvat,
            .bounds = {152, 200, 174, 296},
            .onClick = &Tindex::nhanvatClick,
            .accessibleName = "Nhân vật",
            .accessibleRole = QAccessible::Button,
        },
        ImageRow<Tindex>{
            .field = &Tindex::taonv,
            .bounds = {712, 208, 210, 288},
            .picture = ":/pictures/taonv.bmp",
            .onClick = &Tindex::taonvClick,
            .accessibleName = "Tạo nhân vật",
            .accessibleRole = QAccessible::Button,
        },
        LabelRow<Tindex>{
            .field = &Tindex::ten,
            .bounds = {616, 200, 36, 16},
            .caption = "Tên là",
            .font = {"Tahoma", 13, clYellow},
        },
        LabelRow<Tindex>{
            .field = &Tindex::lv,
            .bounds = {616, 216, 31, 24},
            .caption = "livờ",
            .font = {"Tahoma", 20, clYellow},
        },
        LabelRow<Tindex>{
            .field = &Tindex::thongtin,
            .bounds = {616, 264, 256, 224},
            .caption = "Thông Tin",
            .font = {"Tahoma", 19, clWhite},
            .autoSize = false,
            .wordWrap = true,
        },
        LabelRow<Tindex>{
            .field = &Tindex::thoat,
            .bounds = {920, 552, 131, 29},
            .caption = "Thoát Game",
            .font = {"Tahoma", 24, clBlack},
            .transparent = false,
            .color = clSilver,
            .onClick = &Tindex::thoatClick,
            .accessibleRole = QAccessible::Button,
        },
        LabelRow<Tindex>{
            .field = &Tindex::gioithieu,
            .bounds = {192, 200, 56, 53},
            .caption = "Giới thiệu\r\nPascal",
            .font = {"Tahoma", 15, clMaroon},
            .transparent = false,
            .color = clSilver,
            .autoSize = false,
            .wordWrap = true,
            .onClick = &Tindex::gioithieuClick,
            .onMouseEnter = &Tindex::gioithieuMouseEnter,
            .onMouseLeave = &Tindex::gioithieuMouseLeave,
            .accessibleRole = QAccessible::Button,
            .accessibleDescription = "Giới Thiệu Cơ bản về lâp trình và ngôn ngữ pascal",
        },
        LabelRow<Tindex>{
            .field = &Tindex::bai2,
            .bounds = {260, 200, 56, 53},
            .caption = "Bài 1",
            .transparent = false,
            .color = clSilver,
            .autoSize = false,
            .onClick = &Tindex::bai2Click,
            .onMouseEnter = &Tindex::bai2MouseEnter,
            .onMouseLeave = &Tindex::bai2MouseLeave,
            .accessibleRole = QAccessible::Button,
            .accessibleDescription = "Bài học đầu tiên : cấu trúc chương trình PASCAL",
        },
    },
};
