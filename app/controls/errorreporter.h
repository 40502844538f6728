// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ERRORREPORTER_H
#define ERRORREPORTER_H

#include <QString>

// Shows an error that ended a handler. Returns true when the player chose
// to go on (OK), false when the program must end (Cancel).
class ErrorReporter
{
public:
    virtual ~ErrorReporter() = default;
    virtual bool report(const QString &title, const QString &text) = 0;
};

#endif // ERRORREPORTER_H
