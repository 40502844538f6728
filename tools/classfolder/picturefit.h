// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PICTUREFIT_H
#define PICTUREFIT_H

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

// Turns a teacher's picture, a phone photo or a drawing in any format Qt
// reads, into a picture of the exact size the game shows it at.
class PictureFit
{
    Q_DECLARE_TR_FUNCTIONS(PictureFit)

public:
    enum class Mode {
        Fill,   // scaled to cover the whole size, centred, the rest cut off
        Inside, // scaled to fit inside, centred on the background colour
    };

    // Reads the picture, turned the way the camera was held. Refuses a file
    // that holds no picture, and a picture larger than the game decodes,
    // before decoding it, and a picture that could be read only in part,
    // which the decoder would fill in. Throws ClassFolderError.
    static QImage read(const QString &path);

    // The picture of exactly size, opaque: transparent parts show the
    // background colour, as does the border that Inside leaves.
    static QImage fit(const QImage &picture, QSize size, Mode mode, const QColor &background);
};

#endif // PICTUREFIT_H
