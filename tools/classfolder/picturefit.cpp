// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturefit.h"

#include "classfoldererror.h"
#include "picturefile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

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
    QImage picture = reader.read();
    if (picture.isNull())
        throw ClassFolderError(tr("%1 cannot be read: %2").arg(shown, reader.errorString()));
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
