// SPDX-License-Identifier: GPL-3.0-or-later
#include "herofile.h"

// Builds, checks and writes out the three-line hero file. The layout lives in bytes() alone:
// isToolWritten() writes the hero again through it and compares the result with the file.
nhanvat HeroFile::hero(const QString &name, bool boy, int level)
{
    nhanvat hero;
    hero.ten = name.toStdString();
    hero.gioitinh = boy ? "trai" : "gai";
    // Limited before narrowing: 70000 becomes 65535, where the bare cast would wrap to 4464.
    hero.lv = std::uint16_t(qBound(0, level, maxLevel));
    return hero;
}

QString HeroFile::nameProblem(const QString &name)
{
    for (const QChar character : name) {
        if (character == u'\n' || character == u'\r')
            return tr("The name must stay on one line.");
        // Ctrl-Z is a control character too, so it needs its own test before the general one.
        if (character == QChar(26))
            return tr("The name cannot hold the character Ctrl-Z: the game would stop reading there.");
        if (character.category() == QChar::Other_Control)
            return tr("The name cannot hold control characters.");
    }
    return QString();
}

QByteArray HeroFile::bytes(const nhanvat &hero)
{
    return QByteArray::fromStdString(hero.ten) + '\n' + QByteArray::fromStdString(hero.gioitinh) + '\n'
        + QByteArray::number(hero.lv) + '\n';
}

bool HeroFile::isToolWritten(const QByteArray &file, const nhanvat &asRead)
{
    const QString name = QString::fromStdString(asRead.ten);
    // Invalid UTF-8 does not survive the conversion to QString and back, so comparing the names
    // exposes it.
    return (asRead.gioitinh == "trai" || asRead.gioitinh == "gai") && nameProblem(name).isEmpty()
        && name.toStdString() == asRead.ten && file == bytes(asRead);
}
