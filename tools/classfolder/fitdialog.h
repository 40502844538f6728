// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FITDIALOG_H
#define FITDIALOG_H

#include "gamefiles.h"
#include "picturefit.h"

#include <QColor>
#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QRadioButton;

// Shows how a teacher's picture will be fitted to the size the game shows
// it at, before anything is written: filled and cut, centred, or whole on a
// background colour.
class FitDialog : public QDialog
{
    Q_OBJECT

public:
    FitDialog(const GameFile &file, const QImage &picture, const QString &pictureName, QWidget *parent = nullptr);

    // The picture as it will be written.
    QImage fitted() const { return result; }

private:
    // Fits the picture again as the dialog now says, and shows the result.
    void refit();
    void chooseBackground();

    const GameFile &file;
    QImage picture;
    QImage result;
    QColor background = Qt::black;
    QRadioButton *fill;
    QRadioButton *inside;
    QPushButton *backgroundButton;
    QLabel *preview;
    QLabel *scale;
};

#endif // FITDIALOG_H
