// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TINDEX_H
#define TINDEX_H

#include "formdescription.h"
#include "nhanvat.h"
#include "tform.h"

#include <string>

class TImage;
class TLabel;

// The main window: the title screen, the hero choice and the menu, all made
// by showing, hiding and re-filling the same ten controls.
class Tindex : public TForm
{
    Q_OBJECT

public:
    Tindex();

    static const FormDescription<Tindex> description;

    TImage *batdau = nullptr;
    TLabel *gioithieu = nullptr;
    TLabel *bai2 = nullptr;
    TLabel *thoat = nullptr;
    TLabel *thongtin = nullptr;
    TLabel *lv = nullptr;
    TLabel *ten = nullptr;
    TImage *taonv = nullptr;
    TImage *nhanvat = nullptr;
    TImage *nen = nullptr;

    void bai2Click();
    void bai2MouseEnter();
    void bai2MouseLeave();
    void batdauClick();
    void FormCreate();
    void gioithieuClick();
    void gioithieuMouseEnter();
    void gioithieuMouseLeave();
    void nenClick();
    void taonvClick();
    void nhanvatClick();
    void thoatClick();

    void IntGame();
    void StartGame();
    // The hero record type and the hero picture control share the name
    // nhanvat; inside the class the name is the control, so the record is
    // written ::nhanvat.
    ::nhanvat LoadNV(const std::string &path);
    void HienMenu();
};

namespace main_window {
extern Tindex *index;
extern ::nhanvat nv; // the current hero
}

#endif // TINDEX_H
