// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TFORM_H
#define TFORM_H

#include <QWidget>

#include <functional>

// A top-level window of the game. It opens at its designed place (the outer
// top-left corner, frame included) with its designed client size. Closing
// the main window ends the program; closing any other only hides it, and
// Escape closes those others as their close box does.
//
// The windows keep the keyboard mode, which they read from what the player
// does to them: a Tab, Space or Enter starts it, a press of the mouse on a
// control ends it. The focus ring and a label's feedback from the focus
// show only in that mode. A window also decides where the focus goes when
// a click or a control that hides takes it from a control.
class TForm : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Main, Other };

    explicit TForm(const char *caption, const QRect &designed, Kind kind = Kind::Other);
    ~TForm() override;

    // Makes the window visible, brings it to the front and activates it.
    // A minimised window stays minimised.
    void Show();
    void Close() { close(); }

    // Client area size; the outer top-left corner stays where it is.
    void setClientWidth(int width) { resize(width, height()); }
    void setClientHeight(int height) { resize(width(), height); }

    // Gives the keyboard focus to the first control of the screen shown, in
    // the tab order: the first control that Tab reaches, or, where there is
    // nothing to press, the first text shown, for a screen reader to read.
    // While the player uses only the mouse the text boxes are passed over,
    // so that no text cursor appears that the mouse did not put there.
    void focusFirstControl();

    // Runs the handler of a click or press on one of the window's controls.
    // When it changes what the window shows and the focus no longer rests
    // on a control that shows, the focus goes to the new screen's first
    // control, so that Space works at once and a screen reader says where
    // the player is.
    void runClickHandler(const std::function<void()> &handler);

    bool isMainWindow() const { return kind == Kind::Main; }

    // The player has used the keyboard since the last mouse press on a
    // control; every game starts with the mouse.
    static bool keyboardInUse() { return keyboard; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startKeyboard();

    const Kind kind;
    static inline bool keyboard = false;
};

#endif // TFORM_H
