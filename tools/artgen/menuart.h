// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MENUART_H
#define MENUART_H

#include <QImage>

// The main window's menu screen: a board under the lesson entries, an old computer, and a
// panel the game writes the hero's information over. The labels' places come from the main
// window's description.
class MenuArt
{
public:
    static QImage menu();
};

#endif
