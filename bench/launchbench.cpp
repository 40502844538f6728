// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time or peak memory of the game against bare Qt window programs,
// measured side by side. Start-up is compared with its floor, a bare window
// that reads the two pictures the game's start-up must read and shows the
// title, to the moment the window is mapped and to its first paint, with
// where the time goes. Memory is compared with a bare window, beside the
// same ratio for a bare window that shows only what the menu cannot do
// without (its picture, its text).
//   launchbench start-up <barewindow> <gamedriver> [pairs]
//   launchbench memory <barewindow> <gamedriver>
// Run it in the game's assets folder. Start-ups alternate, empty window,
// floor, game, and the medians are compared; the programs end right after
// their first paint, the game driver for memory right after the screen it is
// played on to.
#include "benchrow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <sstream>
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

// "phase NAME MS" lines of a program's output, and other "NAME MS" lines.
std::map<std::string, double> phasesOf(const std::string &output)
{
    std::map<std::string, double> phases;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        if (name == "phase")
            words >> name;
        double value = 0;
        if (words >> value)
            phases[name] = value;
    }
    return phases;
}

// Each program prints when it was done with Qt's start, its windows, and
// when its window was mapped and painted, counted from its spawn.
struct StartUp
{
    std::vector<std::map<std::string, double>> runs;

    void add(const Launch &launch)
    {
        auto phases = phasesOf(launch.output);
        for (const char *name : {"qt", "windows", "map", "paint"}) {
            if (!phases.count(name)) {
                std::fprintf(stderr, "no phase %s in: %s\n", name, launch.output.c_str());
                std::exit(1);
            }
        }
        runs.push_back(std::move(phases));
    }

    // The median of one moment, or of the time between two.
    double at(const char *name, const char *after = nullptr) const
    {
        std::vector<double> values;
        for (const auto &phases : runs) {
            const auto found = phases.find(name);
            if (found != phases.end())
                values.push_back(found->second - (after ? phases.at(after) : 0.0));
        }
        return values.empty() ? 0 : median(values);
    }
};

void compareStartUp(const std::string &bare, const std::string &game, int pairs)
{
    const auto spawn = [](const std::vector<std::string> &command) {
        char moment[32];
        std::snprintf(moment, sizeof moment, "%.3f", now());
        setenv("BENCH_SPAWN_MS", moment, 1);
        return launch(command);
    };
    // The first runs fill the file cache.
    for (int i = 0; i < 3; ++i) {
        spawn({bare});
        spawn({bare, "floor"});
        spawn({game, "title"});
    }

    StartUp empty, floor, ours;
    for (int i = 0; i < pairs; ++i) {
        empty.add(spawn({bare}));
        floor.add(spawn({bare, "floor"}));
        ours.add(spawn({game, "title"}));
        std::fprintf(stderr, "start-up %2d, map / paint: bare %.1f / %.1f ms, floor %.1f / %.1f ms, game %.1f / %.1f ms\n",
                     i + 1, empty.runs.back()["map"], empty.runs.back()["paint"], floor.runs.back()["map"],
                     floor.runs.back()["paint"], ours.runs.back()["map"], ours.runs.back()["paint"]);
    }
    unsetenv("BENCH_SPAWN_MS");

    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const std::string on = platform ? platform : "default";
    char detail[300];
    for (const char *moment : {"map", "paint"}) {
        const std::string figure = std::string(moment[0] == 'm' ? "start-up to the map, " : "start-up to first paint, ") + on;
        std::snprintf(detail, sizeof detail, "median of %d: game %.1f ms, floor %.1f ms (empty window %.1f ms)", pairs,
                      ours.at(moment), floor.at(moment), empty.at(moment));
        printBenchRow(figure.c_str(), ours.at(moment) / floor.at(moment), 1.15, detail);
    }
    std::printf("  where it goes, medians in ms        Qt start  prepare  windows (pictures)  to map  to paint\n");
    std::printf("  game                                %8.1f  %7.1f  %7.1f  (%6.1f)    %6.1f  %8.1f\n", ours.at("qt"),
                ours.at("prepare", "qt"), ours.at("windows", "prepare"), ours.at("pictures"), ours.at("map", "windows"),
                ours.at("paint", "map"));
    std::printf("  floor                               %8.1f  %7s  %7.1f  (%6s)    %6.1f  %8.1f\n", floor.at("qt"), "",
                floor.at("windows", "qt"), "all", floor.at("map", "windows"), floor.at("paint", "map"));
    std::fflush(stdout);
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
