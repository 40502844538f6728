// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformchoice.h"

#include <cstdlib>

std::string PlatformChoice::choose(const Session &session)
{
    if (!session.qtPlatform.empty())
        return {};
    // Either sign is enough: with WAYLAND_DISPLAY empty, a session type of exactly "wayland" still
    // counts.
    const bool wayland = !session.waylandDisplay.empty() || session.sessionType == "wayland";
    if (!wayland)
        return {};
    return session.x11Display.empty() ? "wayland" : "xcb";
}

PlatformChoice::Session PlatformChoice::current()
{
    const auto variable = [](const char *name) {
        // getenv returns null for an unset variable, and a std::string must not be built from
        // null.
        const char *value = std::getenv(name);
        return std::string(value ? value : "");
    };
    return {variable("QT_QPA_PLATFORM"), variable("WAYLAND_DISPLAY"), variable("XDG_SESSION_TYPE"),
            variable("DISPLAY")};
}
