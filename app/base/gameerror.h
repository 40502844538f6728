// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef GAMEERROR_H
#define GAMEERROR_H

#include <stdexcept>
#include <string>

// The one error type of the game. A failing step throws it; the handler
// dispatch catches it and shows the error dialog. The message is UTF-8.
class GameError : public std::runtime_error
{
public:
    explicit GameError(const std::string &message)
        : std::runtime_error(message)
    {
    }
};

#endif // GAMEERROR_H
