// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TIMAGE_H
#define TIMAGE_H

#include "tcontrol.h"

#include <QImage>

#include <string_view>

// A picture at its natural size from the control's top-left corner, cut to
// the control, never scaled. Transparent pixels show what lies beneath.
// Without a picture the control draws nothing but still takes the mouse.
class TImage : public TControl
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent);

    // The picture shown, decoded here first if it is a built-in one.
    const QImage &picture();
    void setPicture(const QImage &image);

    // A picture built into the program, decoded only when it is first
    // needed: most of them are replaced by a file before they are ever seen.
    // A name that is not built in, or a built-in picture that cannot be
    // decoded, is a fault of the program itself: it stops with the name.
    void setEmbeddedPicture(const QString &resource);

    // Reads the file again on every call. On failure throws, and the control
    // keeps its picture, size and visibility.
    void LoadFromFile(std::string_view writtenPath);

    // Whether the control takes the size of every picture it is given.
    void setAutoSize(bool value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage shown;
    QString embedded; // a built-in picture not decoded yet
    bool sizedToPicture = false;
};

#endif // TIMAGE_H
