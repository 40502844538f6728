// SPDX-License-Identifier: GPL-3.0-or-later
#include "timage.h"

#include "picturefile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

TImage::TImage(QWidget *parent)
    : TControl(parent, QAccessible::Graphic)
{
}

const QImage &TImage::picture()
{
    // A built-in picture is decoded once: clearing the name makes later calls return the kept
    // image.
    if (!embedded.isEmpty()) {
        QImageReader reader(embedded);
        shown = reader.read();
        if (shown.isNull())
            qFatal("the built-in picture %s cannot be read: %s", qPrintable(embedded), qPrintable(reader.errorString()));
        embedded.clear();
    }
    return shown;
}

void TImage::setEmbeddedPicture(const QString &resource)
{
    // Decoding comes later, so a wrong name is caught here already.
    if (!QFileInfo(resource).isFile())
        qFatal("no built-in picture %s", qPrintable(resource));
    embedded = resource;
    update();
}

void TImage::setPicture(const QImage &image)
{
    // A name left here would make picture() decode the built-in picture over the new one.
    embedded.clear();
    shown = image;
    if (sizedToPicture)
        resize(shown.size());
    update();
}

void TImage::setAutoSize(bool value)
{
    sizedToPicture = value;
    // While a built-in picture waits to be decoded, shown is empty or still holds the picture
    // before it, so its size does not count.
    if (sizedToPicture && embedded.isEmpty() && !shown.isNull())
        resize(shown.size());
}

void TImage::LoadFromFile(std::string_view writtenPath)
{
    // A load that throws does so before setPicture changes anything.
    setPicture(PictureFile::load(writtenPath));
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!picture().isNull())
        painter.drawImage(0, 0, shown);
}
