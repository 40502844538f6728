// The smallest Qt window program: one empty widget the size of the game's
// main window. Like the game driver it ends right after its first paint, so
// that the two start-up times compare.
#include "paintwatch.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1068, 589);
    PaintWatch firstPaint(&window);
    window.show();
    firstPaint.wait();
    std::_Exit(0);
}
