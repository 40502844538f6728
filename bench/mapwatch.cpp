// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as a person sees it: the moment the X server maps a program's
// window, seen from outside the program. Watches the root window of the
// display and spawns, in turn, the floor (a bare window reading the pictures
// the game's start-up must read) and the game, timing each from its spawn to
// the map of its window titled "index"; prints the ratio of the medians.
//   mapwatch <barewindow> <gamedriver> [pairs]
// Run it in the game's assets folder, on an X display without a window
// manager, so that a program's window is a child of the root window and its
// map is seen there. The programs end after their first paint.
#include "benchrow.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

double now()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

template<class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

std::string titleOf(xcb_connection_t *connection, xcb_window_t window)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY,
                                                0, 256),
                               nullptr),
        &std::free);
    if (!reply)
        return {};
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get()));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from the spawn of the program to the map of its window
// titled "index"; the program is waited for.
double mapped(xcb_connection_t *connection, const char *program, const char *mode)
{
    char *arguments[] = {const_cast<char *>(program), const_cast<char *>(mode), nullptr};
    // What the programs print of their own phases is not wanted here.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const double start = now();
    if (posix_spawn(&child, program, &quiet, nullptr, arguments, environ) != 0) {
        std::perror(program);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&quiet);
    double map = -1;
    int status = 0;
    bool ended = false;
    while (map < 0 && !ended) {
        pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&display, 1, 100);
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "mapwatch: the X connection broke\n");
            std::exit(1);
        }
        while (xcb_generic_event_t *raw = xcb_poll_for_event(connection)) {
            const Reply<xcb_generic_event_t> event(raw, &std::free);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY || map >= 0)
                continue;
            const double at = now();
            const auto *notify = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (titleOf(connection, notify->window) == "index")
                map = at - start;
        }
        ended = waitpid(child, &status, WNOHANG) == child;
    }
    if (!ended)
        waitpid(child, &status, 0);
    if (map < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "mapwatch: %s %s %s\n", program, mode,
                     map < 0 ? "ended without mapping a window titled index" : "failed");
        std::exit(1);
    }
    return map;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <barewindow> <gamedriver> [pairs]\n", argv[0]);
        return 2;
    }
    const int pairs = argc > 3 ? std::atoi(argv[3]) : 21;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (const int error = xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwatch: cannot connect to the X display (xcb error %d)\n", error);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));

    // The first runs fill the file cache.
    for (int i = 0; i < 3; ++i) {
        mapped(connection, argv[1], "floor");
        mapped(connection, argv[2], "title");
    }
    std::vector<double> floor, game;
    for (int i = 0; i < pairs; ++i) {
        floor.push_back(mapped(connection, argv[1], "floor"));
        game.push_back(mapped(connection, argv[2], "title"));
        std::fprintf(stderr, "seen from outside %2d: floor %.1f ms, game %.1f ms\n", i + 1, floor.back(), game.back());
    }
    xcb_disconnect(connection);
    char detail[200];
    std::snprintf(detail, sizeof detail, "median of %d: game %.1f ms, floor %.1f ms, to the X server's map", pairs,
                  median(game), median(floor));
    printBenchRow("start-up seen from outside, xcb", median(game) / median(floor), 1.15, detail);
    return 0;
}
