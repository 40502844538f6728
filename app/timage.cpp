// SPDX-License-Identifier: GPL-3.0-or-later
#include "timage.h"

#include "picturefile.h"

#include <QPainter>

TImage::TImage(QWidget *parent)
    : TControl(parent, QAccessible::Graphic)
{
}

const QImage &TImage::Picture()
{
    // The resource is decoded on first use; clearing its name makes later calls return the kept
    // image.
    if (!embedded.isEmpty()) {
        picture = QImage(embedded);
        embedded.clear();
    }
    return picture;
}

void TImage::setEmbeddedPicture(const QString &resource)
{
    embedded = resource;
    update();
}

void TImage::setPicture(const QImage &image)
{
    // A resource still pending would otherwise replace this image at the next Picture() call.
    embedded.clear();
    picture = image;
    if (AutoSize)
        resize(picture.size());
    update();
}

void TImage::LoadFromFile(std::string_view writtenPath)
{
    setPicture(PictureFile::load(writtenPath));
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Picture() has to run before the draw, since it may only now fill picture.
    if (!Picture().isNull())
        painter.drawImage(0, 0, picture);
}
