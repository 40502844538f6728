// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PALETTE_H
#define PALETTE_H

#include <QColor>

// One palette for every picture, so the screens look like one game.
namespace Palette {
inline const QColor ink{26, 16, 32};
inline const QColor night0{13, 10, 34};
inline const QColor night1{27, 22, 64};
inline const QColor night2{44, 33, 96};
inline const QColor purple{66, 46, 126};
inline const QColor violet{98, 70, 160};

inline const QColor gold{255, 208, 72};
inline const QColor goldLight{255, 236, 160};
inline const QColor goldDark{196, 134, 18};
inline const QColor bronze{120, 76, 14};

inline const QColor red{224, 67, 58};
inline const QColor redLight{255, 128, 96};
inline const QColor redDark{156, 31, 34};
inline const QColor redDeep{84, 12, 20};

inline const QColor cream{255, 246, 223};
// Shared by the phone screen and the corners of the start button, which sits on both.
inline const QColor paper{248, 243, 230};
inline const QColor silver{201, 207, 219};

inline const QColor chalkboard{34, 70, 58};
inline const QColor chalkboardDark{22, 48, 40};
inline const QColor chalk{236, 240, 228};
inline const QColor wood{128, 78, 40};
inline const QColor woodDark{82, 48, 22};
inline const QColor woodLight{170, 112, 62};

inline const QColor codeKeyword{255, 208, 72};
inline const QColor codeString{140, 230, 150};
inline const QColor codeNumber{255, 150, 120};
inline const QColor codeText{236, 232, 255};
}

#endif
