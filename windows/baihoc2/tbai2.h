// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TBAI2_H
#define TBAI2_H

#include "deferred.h"
#include "formdescription.h"
#include "tform.h"

#include <QSize>
#include <QString>

class TEdit;
class TImage;
class TLabel;

// The lesson window: a start screen with play and leaderboard buttons, then
// a phone screen with a name box, then the player's name and score.
class Tbai2 : public TForm
{
    Q_OBJECT

public:
    Tbai2();

    static const FormDescription<Tbai2> description;
    // The phone screen: the window's client size while it shows, and the
    // phone picture, drawn from its top-left corner, which leaves a strip
    // of window colour beneath it.
    static constexpr QSize phoneClientSize{823, 500};
    static constexpr QSize phonePictureSize{823, 480};

    TImage *choigame = nullptr;
    TImage *bxh = nullptr;
    TImage *choi = nullptr;
    TLabel *cauhoi = nullptr;
    TLabel *diemnv = nullptr;
    TLabel *tennv = nullptr;
    Deferred<TEdit> nhapten; // built when the phone screen first shows
    TImage *nen = nullptr;

    void bxhClick();
    void bxhMouseEnter();
    void bxhMouseLeave();
    void choigameClick();
    void choigameMouseEnter();
    void choigameMouseLeave();
    void FormCreate();
    void choiClick();
    void nenClick();

    void IntGame();
    void VoGame();
};

namespace baihoc2 {
extern Tbai2 *bai2;
extern quint16 diem; // the player's score
extern QString ten;  // the player's name
}

#endif // TBAI2_H
