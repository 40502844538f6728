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
    std::string gioitinh;  // "trai" is a boy; anything else a girl
};

#endif // NHANVAT_H
