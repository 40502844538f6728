// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time or peak memory of the game against a bare Qt window
// program, measured side by side from process start to process end. Each
// figure has a floor beside it: the same ratio for a bare window that only
// shows what the game's screen cannot do without (its picture, its text).
//   launchbench start-up <barewindow> <gamedriver> [pairs]
//   launchbench memory <barewindow> <gamedriver>
// Run it in the game's assets folder. Start-ups alternate, bare window then
// game, and the medians are compared; the programs end right after their
// first paint, the game driver for memory right after the screen it is
// played on to.
#include "benchrow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Launch
{
    double milliseconds = 0;
    long peakKilobytes = 0;
    std::string output;
};

double now()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

Launch launch(const std::vector<std::string> &command)
{
    std::vector<char *> arguments;
    for (const std::string &argument : command)
        arguments.push_back(const_cast<char *>(argument.c_str()));
    arguments.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    Launch result;
    const double start = now();
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) {
        std::perror(arguments[0]);
        std::exit(1);
    }
    close(output[1]);
    int status = 0;
    rusage usage{};
    // The programs print a line at most, well below a pipe's buffer.
    wait4(child, &status, 0, &usage);
    result.milliseconds = now() - start;
    result.peakKilobytes = usage.ru_maxrss;
    posix_spawn_file_actions_destroy(&actions);

    char buffer[256];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, n);
    close(output[0]);

    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s %s failed\n", command[0].c_str(), command.size() > 1 ? command[1].c_str() : "");
        std::exit(1);
    }
    return result;
}

template<class T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void compareStartUp(const std::string &bare, const std::string &game, int pairs)
{
    // The first runs fill the file cache.
    for (int i = 0; i < 3; ++i) {
        launch({bare});
        launch({bare, "title"});
        launch({game, "title"});
    }

    std::vector<double> bareTimes, floorTimes, gameTimes;
    for (int i = 0; i < pairs; ++i) {
        const Launch b = launch({bare});
        const Launch f = launch({bare, "title"});
        const Launch g = launch({game, "title"});
        bareTimes.push_back(b.milliseconds);
        floorTimes.push_back(f.milliseconds);
        gameTimes.push_back(g.milliseconds);
        std::fprintf(stderr, "start-up %2d: bare %.1f ms, bare with title picture %.1f ms, game %.1f ms\n", i + 1,
                     b.milliseconds, f.milliseconds, g.milliseconds);
    }
    const double bareTime = median(bareTimes);
    const double floorTime = median(floorTimes);
    const double gameTime = median(gameTimes);
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const std::string figure = std::string("start-up to first paint, ") + (platform ? platform : "default");
    char detail[200];
    std::snprintf(detail, sizeof detail, "median of %d: game %.1f ms, bare window %.1f ms", pairs, gameTime, bareTime);
    printBenchRow(figure.c_str(), gameTime / bareTime, 1.15, detail);
    std::snprintf(detail, sizeof detail, "median of %d: %.1f ms", pairs, floorTime);
    printBenchRow("  floor: bare window with title picture", floorTime / bareTime, 1.15, detail);
}

// The allowance over the bare window is twice the decoded pictures on
// screen; the figure is the game's extra memory over that allowance.
void compareMemory(const std::string &bare, const std::string &game)
{
    std::vector<long> barePeaks;
    for (int i = 0; i < 5; ++i)
        barePeaks.push_back(launch({bare}).peakKilobytes);
    const long barePeak = median(barePeaks);
    std::vector<long> floorPeaks;
    for (int i = 0; i < 5; ++i)
        floorPeaks.push_back(launch({bare, "menu"}).peakKilobytes);
    const long floorPeak = median(floorPeaks);

    for (const char *screen : {"menu", "result"}) {
        std::vector<long> peaks;
        long long pictureBytes = 0;
        for (int i = 0; i < 5; ++i) {
            const Launch g = launch({game, screen});
            peaks.push_back(g.peakKilobytes);
            pictureBytes = std::atoll(g.output.c_str());
        }
        const long peak = median(peaks);
        const double allowance = 2.0 * pictureBytes / 1024.0;
        char detail[200];
        std::snprintf(detail, sizeof detail,
                      "peak RSS: game %ld KiB, bare window %ld KiB, pictures on screen %.0f KiB",
                      peak, barePeak, pictureBytes / 1024.0);
        const std::string figure = std::string("extra memory at the ") + screen + " / allowance";
        printBenchRow(figure.c_str(), (peak - barePeak) / allowance, 1.0, detail);
        if (std::strcmp(screen, "menu") == 0) {
            std::snprintf(detail, sizeof detail, "peak RSS: %ld KiB", floorPeak);
            printBenchRow("  floor: bare window with picture, text", (floorPeak - barePeak) / allowance, 1.0, detail);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    const std::string what = argc > 1 ? argv[1] : "";
    if (argc < 4 || (what != "start-up" && what != "memory")) {
        std::fprintf(stderr, "usage: %s start-up|memory <barewindow> <gamedriver> [pairs]\n", argv[0]);
        return 2;
    }
    if (what == "start-up")
        compareStartUp(argv[2], argv[3], argc > 4 ? std::atoi(argv[4]) : 21);
    else
        compareMemory(argv[2], argv[3]);
    return 0;
}
