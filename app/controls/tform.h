// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TFORM_H
#define TFORM_H

#include <QWidget>

// A top-level window of the game. It opens at its designed place (the outer
// top-left corner, frame included) with its designed client size. Closing
// the main window ends the program; closing any other only hides it.
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(const char *caption, const QRect &designed);
    ~TForm() override;

    // Makes the window visible, brings it to the front and activates it.
    // A minimised window stays minimised.
    void Show();
    void Close() { close(); }

    // Client area size; the outer top-left corner stays where it is.
    void setClientWidth(int width) { resize(width, height()); }
    void setClientHeight(int height) { resize(width(), height); }

    bool isMainForm = false;

protected:
    void closeEvent(QCloseEvent *event) override;
};

#endif // TFORM_H
