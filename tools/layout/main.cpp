// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the windows and the controls that a player clicks are, as
// the window descriptions give them, one "KEY VALUE" a line:
//   index.corner 211,36        a window's outer top-left corner
//   index.client 1068x589      a window's client size
//   index.background 0,-1      where the main window's background picture
//                              lies in its client area
//   index.batdau 514 503       the centre of a control, in its window's
//                              client area
// so that a test driving the real program from outside takes them from the
// program rather than from a copy.
#include "tbai1.h"
#include "tbai2.h"
#include "tindex.h"

#include <cstdio>
#include <string>

namespace {

void point(const char *key, const QPoint &point)
{
    std::printf("%s %d,%d\n", key, point.x(), point.y());
}

void size(const char *key, const QSize &size)
{
    std::printf("%s %dx%d\n", key, size.width(), size.height());
}

void window(const char *name, const QRect &bounds)
{
    point((std::string(name) + ".corner").c_str(), bounds.topLeft());
    size((std::string(name) + ".client").c_str(), bounds.size());
}

// The centre as the tests click it: half the width and height, rounded down.
void centre(const char *key, const QRect &bounds)
{
    std::printf("%s %d %d\n", key, bounds.x() + bounds.width() / 2, bounds.y() + bounds.height() / 2);
}

} // namespace

int main()
{
    const auto &index = Tindex::description;
    window("index", index.bounds);
    point("index.background", index.boundsOf(&Tindex::nen).topLeft());
    centre("index.batdau", index.boundsOf(&Tindex::batdau));
    centre("index.nhanvat", index.boundsOf(&Tindex::nhanvat));
    centre("index.gioithieu", index.boundsOf(&Tindex::gioithieu));
    centre("index.bai2", index.boundsOf(&Tindex::bai2));

    window("bai1", Tbai1::description.bounds);

    const auto &lesson = Tbai2::description;
    window("bai2", lesson.bounds);
    centre("bai2.choigame", lesson.boundsOf(&Tbai2::choigame));
    size("bai2.phone", Tbai2::phoneClientSize);
    centre("bai2.nhapten", lesson.boundsOf(&Tbai2::nhapten));
    centre("bai2.choi", lesson.boundsOf(&Tbai2::choi));
    return std::fflush(stdout) == 0 ? 0 : 1;
}
