// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef NHANVAT_H
#define NHANVAT_H

#include <cstdint>
#include <string>

// The player's hero. A new record is empty with level 0; records are
// plain values, so assigning one copies all three fields.
struct nhanvat
{
    std::string ten;       // the hero's name, UTF-8; empty when there is none
    std::uint16_t lv = 0;  // the hero's level
    std::string gioitinh;  // the hero's gender, as written

    // Exactly "trai" is a boy; anything else, "gai" or not, a girl.
    bool isBoy() const { return gioitinh == "trai"; }
};

#endif // NHANVAT_H
