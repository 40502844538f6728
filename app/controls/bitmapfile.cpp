// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmapfile.h"

#include <QFile>

namespace {

[[noreturn]] void cannotRead(const QFile &file)
{
    throw BitmapError("the file cannot be read: " + file.errorString().toStdString());
}

} // namespace

// The callback holds file by reference, so file must outlive this reader.
BitmapFile::BitmapFile(QFile &file)
    : BitmapReader(std::uint64_t(file.size()), [&file](std::uint64_t at, std::span<std::uint8_t> into) {
        if (!file.seek(qint64(at)))
            cannotRead(file);
        const qint64 got = file.read(reinterpret_cast<char *>(into.data()), qint64(into.size()));
        // Only a negative count is an error; a short read, or 0 at the end of the file, is
        // returned as its count.
        if (got < 0)
            cannotRead(file);
        return std::size_t(got);
    })
{
}
