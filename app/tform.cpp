/*
 * Gives a window its title, font and designed place, brings it to the front on request, and quits
 * the application when the main form closes.
 */
#include "tform.h"

#include <QCoreApplication>

TForm::TForm(const char *caption, const QRect &designed)
{
    setWindowTitle(QString::fromUtf8(caption));
    QFont windowDefault(QStringLiteral("Tahoma"));
    // In pixels, so the text keeps its size whatever the screen's DPI.
    windowDefault.setPixelSize(11);
    setFont(windowDefault);
    move(designed.topLeft());
    resize(designed.size());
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
