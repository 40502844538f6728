// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLATFORMCHOICE_H
#define PLATFORMCHOICE_H

#include <string>

// The display platform the game asks Qt for. The windows open at designed
// places on the screen, which a Wayland compositor does not allow; through
// XWayland they can. An empty value counts as unset.
class PlatformChoice
{
public:
    struct Session
    {
        std::string qtPlatform;     // QT_QPA_PLATFORM: the player's own choice
        std::string waylandDisplay; // WAYLAND_DISPLAY
        std::string sessionType;    // XDG_SESSION_TYPE
        std::string x11Display;     // DISPLAY
    };

    // The value for QT_QPA_PLATFORM, or empty to leave it as it is: "xcb" in
    // a Wayland session with an X server, "wayland" in one without.
    static std::string choose(const Session &session);

    static Session current();
};

#endif // PLATFORMCHOICE_H
