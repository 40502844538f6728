#include "timage.h"

#include "picturefile.h"

#include <QPainter>

TImage::TImage(QWidget *parent)
    : TControl(parent)
{
}

void TImage::setPicture(const QImage &image)
{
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
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}
