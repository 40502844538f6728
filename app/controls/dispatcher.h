// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DISPATCHER_H
#define DISPATCHER_H

#include <functional>

class ErrorReporter;
class QString;

// The one place where the game's handlers run. An error thrown by a handler
// ends it there and is shown by the error reporter; OK goes on, Cancel ends
// the program at once with status 0.
//
// Handlers never nest: Qt delivers some events synchronously from inside a
// handler (hiding a widget under the pointer sends it a leave event at
// once). Such a handler is held back and runs right after the current one.
class Dispatcher
{
public:
    // Never throws: Qt must not see an exception leave an event handler.
    static void run(std::function<void()> handler) noexcept;

    // Replaces the error dialog, for tests; nullptr restores the real one.
    static void setReporter(ErrorReporter *reporter);

    static QString dialogText(const QString &message);
    static QString dialogTitle();

private:
    static void runNow(const std::function<void()> &handler) noexcept;
    static void report(const char *message) noexcept;
};

#endif // DISPATCHER_H
