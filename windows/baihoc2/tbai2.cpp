// SPDX-License-Identifier: GPL-3.0-or-later
#include "tbai2.h"

#include "formbuilder.h"
#include "tedit.h"
#include "timage.h"
#include "tlabel.h"

namespace baihoc2 {
// Moves one window through its start, phone and result screens by hiding and showing controls.
// FormCreate() resets score and name through IntGame(), VoGame() swaps in the phone screen, and
// choiClick() takes the name and shows the result. Score and name live in the namespace, outside
// the window, so they outlast it until IntGame() resets them.
Tbai2 *bai2 = nullptr;
quint16 diem = 0;
QString ten;
}

Tbai2::Tbai2()
    : TForm(description.caption, description.bounds)
{
    FormBuilder::build(this, description);
}

void Tbai2::FormCreate()
{
    IntGame();
}

void Tbai2::IntGame()
{
    baihoc2::diem = 0;
    baihoc2::ten.clear();
    nen->LoadFromFile("img\\nen1.bmp");
}

void Tbai2::bxhClick()
{
}

void Tbai2::bxhMouseEnter()
{
    bxh->LoadFromFile("img\\bxh_2.bmp");
}

void Tbai2::bxhMouseLeave()
{
    bxh->LoadFromFile("img\\bxh.bmp");
}

void Tbai2::choigameClick()
{
    VoGame();
}

void Tbai2::choigameMouseEnter()
{
    choigame->LoadFromFile("img\\choigame_2.bmp");
}

void Tbai2::choigameMouseLeave()
{
    choigame->LoadFromFile("img\\choigame.bmp");
}

void Tbai2::choiClick()
{
    baihoc2::ten = nhapten.get()->Text();
    nhapten.get()->setVisible(false);
    choi->setVisible(false);
    tennv->setCaption(QStringLiteral("Tên bạn : ") + baihoc2::ten);
    tennv->setVisible(true);
    diemnv->setCaption(QString::number(baihoc2::diem));
    diemnv->setVisible(true);
}

void Tbai2::nenClick()
{
}

void Tbai2::VoGame()
{
    choigame->setVisible(false);
    bxh->setVisible(false);
    nhapten.get()->setVisible(true);
    nen->LoadFromFile("img\\dienthoai.png");
    // Shrinks the client area from 1000 by 604 to 823 by 500; the phone picture's 480 rows leave
    // 20 below.
    setClientWidth(phoneClientSize.width());
    setClientHeight(phoneClientSize.height());
    choi->setVisible(true);
}
