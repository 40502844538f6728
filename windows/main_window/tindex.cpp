// SPDX-License-Identifier: GPL-3.0-or-later
#include "tindex.h"

#include "formbuilder.h"
#include "profilereader.h"
#include "tbai1.h"
#include "tbai2.h"

namespace main_window {
// Stays null here; the constructor does not set it.
Tindex *index = nullptr;
::nhanvat nv;
}

Tindex::Tindex()
    : TForm(description.caption, description.bounds, Kind::Main)
{
    FormBuilder::build(this, description);
}

void Tindex::FormCreate()
{
    IntGame();
}

void Tindex::IntGame()
{
    nen->LoadFromFile("img\\img.bmp");
    nen->setVisible(true);
    batdau->setVisible(true);
}

void Tindex::nenClick()
{
}

void Tindex::taonvClick()
{
}

void Tindex::batdauClick()
{
    StartGame();
}

void Tindex::nhanvatClick()
{
    HienMenu();
}

void Tindex::gioithieuMouseEnter()
{
    gioithieu->setColor(clOlive);
    thongtin->setCaption(gioithieu->accessibleDescription());
}

void Tindex::gioithieuMouseLeave()
{
    // Only the colour goes back; the entry's text stays in the panel until another entry is
    // pointed at.
    gioithieu->setColor(clSilver);
}

void Tindex::gioithieuClick()
{
    baihoc1::bai1->Show();
}

void Tindex::bai2MouseEnter()
{
    bai2->setColor(clOlive);
    thongtin->setCaption(bai2->accessibleDescription());
}

void Tindex::bai2MouseLeave()
{
    bai2->setColor(clSilver);
}

void Tindex::bai2Click()
{
    // The qualifier matters: plain bai2 is this window's label.
    baihoc2::bai2->Show();
}

void Tindex::thoatClick()
{
    Close();
}

// Fills main_window::nv before showing the hero picture, whose click leads to HienMenu, so the
// menu has a record to read.
void Tindex::StartGame()
{
    ::nhanvat moi;
    nen->LoadFromFile("img\\chonnv.bmp");
    moi = LoadNV("data\\nv.kimobaravu");
    main_window::nv = moi;
    // With an empty name no picture is loaded, and the control, whose description row names none,
    // is still shown.
    if (!main_window::nv.ten.empty())
        nhanvat->LoadFromFile(main_window::nv.isBoy() ? "img\\trai.bmp" : "img\\gai.bmp");
    nhanvat->setVisible(true);
    taonv->setVisible(true);
    // Hidden so that the profile cannot be loaded again from the hero choice.
    batdau->setVisible(false);
}

::nhanvat Tindex::LoadNV(const std::string &path)
{
    return ProfileReader::read(path);
}

// Takes the name and level from the global record, not from the file, so StartGame has to run
// first.
void Tindex::HienMenu()
{
    using main_window::nv;
    nen->LoadFromFile("img\\img_2.bmp");
    ten->setCaption(QStringLiteral("Tên Anh Hùng : ") + QString::fromStdString(nv.ten));
    lv->setCaption(QStringLiteral("LIVỜ : ") + QString::number(nv.lv));
    ten->setVisible(true);
    lv->setVisible(true);
    thongtin->setVisible(true);
    // Clears the designed caption "Thông Tin"; the panel stays blank until the pointer enters a
    // lesson entry.
    thongtin->setCaption(QString());
    nhanvat->setVisible(false);
    taonv->setVisible(false);
    thoat->setVisible(true);
    gioithieu->setVisible(true);
    bai2->setVisible(true);
}
