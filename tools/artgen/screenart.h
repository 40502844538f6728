#ifndef SCREENART_H
#define SCREENART_H

#include <QImage>
#include <QRect>
#include <QSize>

// The main window's full backgrounds before the lessons: title and hero choice. The spots
// are where the game puts its picture button and heroes, in window client pixels.
class ScreenArt
{
public:
    static constexpr QSize screenSize{1069, 590};
    static constexpr QRect startButtonSpot{424, 480, 180, 46};
    static constexpr QRect heroSpot{152, 200, 174, 296};
    static constexpr QRect createHeroSpot{712, 208, 214, 290};

    static QImage windowBackground();
    static QImage title();
    static QImage heroChoice();
};

#endif
