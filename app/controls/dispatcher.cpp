// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispatcher.h"

#include "errorreporter.h"
#include "messageboxreporter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>

namespace {
bool running = false;
std::deque<std::function<void()>> heldBack;
ErrorReporter *replacement = nullptr;
}

void Dispatcher::run(std::function<void()> handler) noexcept
{
    if (running) {
        try {
            heldBack.push_back(std::move(handler));
        } catch (...) {
            std::fputs("An event was lost: no memory left to hold it back\n", stderr);
        }
        return;
    }
    runNow(handler);
    while (!heldBack.empty()) {
        const auto next = std::move(heldBack.front());
        heldBack.pop_front();
        runNow(next);
    }
}

void Dispatcher::runNow(const std::function<void()> &handler) noexcept
{
    // Whatever happens below, the next handler must not be held back for ever.
    const QScopedValueRollback guard(running, true);
    try {
        handler();
    } catch (const std::exception &error) {
        report(error.what());
    } catch (...) {
        report("Unknown error");
    }
}

void Dispatcher::setReporter(ErrorReporter *reporter)
{
    replacement = reporter;
}

QString Dispatcher::dialogText(const QString &message)
{
    QString text = message;
    if (!text.isEmpty() && !text.endsWith(u'.'))
        text += u'.';
    return text + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                                 "Press Cancel to kill the program.");
}

QString Dispatcher::dialogTitle()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void Dispatcher::report(const char *message) noexcept
{
    try {
        MessageBoxReporter dialog;
        ErrorReporter &reporter = replacement ? *replacement : dialog;
        if (reporter.report(dialogTitle(), dialogText(QString::fromUtf8(message))))
            return;
    } catch (...) {
        // The dialog itself failed, most likely for want of memory. The
        // error goes to the standard error stream and the game goes on, as
        // after OK: the player can still close the window.
        std::fprintf(stderr, "%s (the error dialog could not be shown)\n", message);
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}
