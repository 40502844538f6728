// SPDX-License-Identifier: GPL-3.0-or-later
#include "messageboxreporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>

bool MessageBoxReporter::report(const QString &title, const QString &text)
{
    QPointer<QWidget> wasActive = QApplication::activeWindow();

    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Cancel);
    box.setTextFormat(Qt::PlainText);
    // The message tells which button does what by the names "OK" and
    // "Cancel", whatever language Qt's own texts are shown in.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancel"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    box.setWindowModality(Qt::ApplicationModal);
    const bool ok = box.exec() == QMessageBox::Ok;

    if (ok && wasActive && wasActive->isVisible())
        wasActive->activateWindow();
    return ok;
}
