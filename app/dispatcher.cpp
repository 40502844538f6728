/*
 * Runs handlers one at a time and turns what they throw into an error report. A handler that
 * arrives while another runs waits in a queue, which the outermost run() empties in order of
 * arrival. The reporter's answer decides whether the program goes on or ends at once. The state is
 * shared by all callers and has no lock.
 */
#include "dispatcher.h"

#include "errorreporter.h"
#include "messageboxreporter.h"

#include <QCoreApplication>
#include <QFileInfo>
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

void Dispatcher::run(std::function<void()> handler)
{
    if (running) {
        heldBack.push_back(std::move(handler));
        return;
    }
    runNow(handler);
    while (!heldBack.empty()) {
        const auto next = std::move(heldBack.front());
        heldBack.pop_front();
        runNow(next);
    }
}

void Dispatcher::runNow(const std::function<void()> &handler)
{
    // Stays set during a report too, so a handler arriving meanwhile is queued.
    running = true;
    try {
        handler();
    } catch (const std::exception &error) {
        report(QString::fromUtf8(error.what()));
    } catch (...) {
        report(QStringLiteral("Unknown error"));
    }
    running = false;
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

void Dispatcher::report(const QString &message)
{
    MessageBoxReporter dialog;
    ErrorReporter &reporter = replacement ? *replacement : dialog;
    if (!reporter.report(dialogTitle(), dialogText(message))) {
        // _Exit runs no destructors or exit handlers and need not flush, so C output streams are
        // flushed first.
        std::fflush(nullptr);
        std::_Exit(0);
    }
}
