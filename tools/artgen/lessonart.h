#ifndef LESSONART_H
#define LESSONART_H

#include <QImage>
#include <QPoint>
#include <QSize>

// The lesson menu and the first lesson's window, in window client pixels.
class LessonArt
{
public:
    static constexpr QSize size{1000, 604};
    static constexpr QPoint playButtonSpot{776, 48};
    static constexpr QPoint rankButtonSpot{776, 192};

    // The menu screen shares the main window, so it has the main window's size.
    static QImage menu();
    static QImage lesson();
};

#endif
