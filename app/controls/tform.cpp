// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform.h"

#include "tcontrol.h"

#include <QCoreApplication>

TForm::TForm(const char *caption, const QRect &designed)
{
    setWindowTitle(QString::fromUtf8(caption));
    QFont windowDefault(QStringLiteral("Tahoma"));
    windowDefault.setPixelSize(11);
    setFont(windowDefault);
    move(designed.topLeft());
    resize(designed.size());
    // The window keeps the keyboard focus until the player presses Tab;
    // otherwise Qt would hand it to the first control when the window
    // opens, and Space would press a button that shows no focus.
    setFocus(Qt::OtherFocusReason);
}

TForm::~TForm()
{
    // The window's own class is gone by now: the focus and the pointer
    // leaving its controls while it closes must not run its handlers.
    const auto controls = findChildren<TControl *>();
    for (TControl *control : controls) {
        control->onClick = {};
        control->onMouseEnter = {};
        control->onMouseLeave = {};
    }
}

void TForm::Show()
{
    if (isHidden())
        show();
    raise();
    if (!isMinimized())
        activateWindow();
}

void TForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (isMainForm)
        QCoreApplication::quit();
}
