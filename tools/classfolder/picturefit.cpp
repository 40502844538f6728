// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturefit.h"

#include "bitmapdecoder.h"
#include "classfoldererror.h"
#include "picturefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QMutex>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The warnings that this thread gives while it lives: a decoder says only
// through them that it met a picture cut short, and shows what it read with
// the rest filled in. Other threads' messages go on as before.
class ThreadWarnings
{
public:
    ThreadWarnings()
    {
        const QMutexLocker lock(&mutex);
        if (users++ == 0)
            previous = qInstallMessageHandler(handle);
        current = &messages;
    }
    ~ThreadWarnings()
    {
        current = nullptr;
        const QMutexLocker lock(&mutex);
        if (--users == 0)
            qInstallMessageHandler(previous);
    }
    ThreadWarnings(const ThreadWarnings &) = delete;
    ThreadWarnings &operator=(const ThreadWarnings &) = delete;

    QStringList messages;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (current && (type == QtWarningMsg || type == QtCriticalMsg)) {
            current->append(message);
            return;
        }
        QtMessageHandler forward;
        {
            const QMutexLocker lock(&mutex);
            forward = previous;
        }
        if (forward)
            forward(type, context, message);
    }

    static inline QMutex mutex;
    static inline int users = 0;
    static inline QtMessageHandler previous = nullptr;
    static inline thread_local QStringList *current = nullptr;
};

// Qt's GIF reader shows a picture whose file ends inside its data as far as
// the data goes, and says nothing: whether the first picture's data blocks
// all lie in the file.
bool gifWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const auto byte = [&file](qint64 at) {
        char value = 0;
        return file.seek(at) && file.getChar(&value) ? int(quint8(value)) : -1;
    };
    const auto colourTable = [](int flags) { return flags & 0x80 ? 3 * (2 << (flags & 7)) : 0; };
    // Data blocks end with an empty one; returns where it ends, or -1.
    const auto blocksEnd = [&byte](qint64 at) -> qint64 {
        for (int length = byte(at); length > 0; length = byte(at))
            at += 1 + length;
        return byte(at) == 0 ? at + 1 : -1;
    };
    const int screenFlags = byte(10);
    if (screenFlags < 0)
        return false;
    qint64 at = 13 + colourTable(screenFlags);
    for (;;) {
        switch (byte(at)) {
        case 0x21: // an extension: its label, then its data blocks
            at = blocksEnd(at + 2);
            if (at < 0)
                return false;
            break;
        case 0x2C: { // a picture: where it lies, its colours, its code size
            const int flags = byte(at + 9);
            return flags >= 0 && blocksEnd(at + 10 + colourTable(flags) + 1) >= 0;
        }
        default:
            return false;
        }
    }
}

} // namespace

QImage PictureFit::read(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile())
        throw ClassFolderError(tr("There is no picture file %1.").arg(shown));
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        throw ClassFolderError(
            tr("%1 is not a picture that this program can read (PNG, JPEG, BMP or GIF).").arg(shown));
    }
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > PictureFile::maxPixels) {
        throw ClassFolderError(tr("%1 is %2 × %3 pixels, more than the %4 megapixels the game can read. "
                                  "Make it smaller first, for example in Paint.")
                                   .arg(shown)
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(PictureFile::maxPixels / (1024 * 1024)));
    }
    // Asked before the read: the reader finds no format once it has read.
    const bool gif = reader.format() == "gif";
    // A bitmap is read by the game's own decoder, which refuses a file cut
    // short where Qt's fills in the rest.
    if (reader.format() == "bmp") {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw ClassFolderError(tr("%1 cannot be read: %2").arg(shown, file.errorString()));
        try {
            return PictureFile::decodeBitmap(file);
        } catch (const BitmapError &error) {
            throw ClassFolderError(tr("%1 cannot be read: %2").arg(shown, QString::fromStdString(error.what())));
        }
    }
    QImage picture;
    QStringList warnings;
    {
        const ThreadWarnings reading;
        picture = reader.read();
        warnings = reading.messages;
    }
    if (picture.isNull())
        throw ClassFolderError(tr("%1 cannot be read: %2").arg(shown, reader.errorString()));
    if (warnings.isEmpty() && gif && !gifWhole(path))
        warnings << tr("the file ends inside the picture");
    if (!warnings.isEmpty()) {
        throw ClassFolderError(tr("%1 is damaged, only part of the picture can be read (%2). Copy it again from "
                                  "the camera or the program it came from, or choose another picture.")
                                   .arg(shown, warnings.first()));
    }
    return picture;
}

QImage PictureFit::fit(const QImage &picture, QSize size, Mode mode, const QColor &background)
{
    QImage result(size, QImage::Format_RGB32);
    result.fill(background.rgb());
    if (picture.isNull() || size.isEmpty())
        return result;

    const double across = double(size.width()) / picture.width();
    const double down = double(size.height()) / picture.height();
    const double scale = mode == Mode::Fill ? std::max(across, down) : std::min(across, down);
    // Rounded, then kept to the size in the direction that decides the
    // scale, so that Fill covers every pixel and Inside stays inside.
    QSize scaled(std::max(1, int(std::lround(picture.width() * scale))),
                 std::max(1, int(std::lround(picture.height() * scale))));
    scaled = mode == Mode::Fill ? scaled.expandedTo(size) : scaled.boundedTo(size);

    const QImage resized = scaled == picture.size()
        ? picture
        : picture.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&result);
    painter.drawImage(QPoint((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2), resized);
    return result;
}
