// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HEROFILE_H
#define HEROFILE_H

#include "nhanvat.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The hero file as the class-folder tool writes it: the name, "trai" or
// "gai", and the level in decimal, each on a line that ends in a line feed,
// in UTF-8 without a byte-order mark.
class HeroFile
{
    Q_DECLARE_TR_FUNCTIONS(HeroFile)

public:
    static constexpr int maxLevel = 65535;

    // The hero the tool writes for these choices.
    static nhanvat hero(const QString &name, bool boy, int level);
    // Why the name cannot be written, or empty. A line break would start
    // the gender line, a Ctrl-Z end the file for the game, and other
    // control characters show as boxes.
    static QString nameProblem(const QString &name);
    // The file's bytes; the hero must have a name without problem, a
    // gender of "trai" or "gai" and be what hero() makes.
    static QByteArray bytes(const nhanvat &hero);
    // Whether these bytes are exactly what the tool writes for the hero the
    // game reads from them.
    static bool isToolWritten(const QByteArray &file, const nhanvat &asRead);
};

#endif // HEROFILE_H
