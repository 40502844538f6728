// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamepath.h"

// Cuts the text at each backslash and joins the parts with the path's own operator; the part with
// no backslash after it is the last.
std::filesystem::path GamePath::native(std::string_view written)
{
    std::filesystem::path result;
    while (true) {
        const auto separator = written.find('\\');
        result /= std::filesystem::path(written.substr(0, separator));
        if (separator == std::string_view::npos)
            return result;
        written.remove_prefix(separator + 1);
    }
}
