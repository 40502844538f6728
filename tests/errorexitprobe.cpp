// SPDX-License-Identifier: GPL-3.0-or-later
// Raises an error through the dispatcher with the real error dialog, and
// answers the dialog the way its argument says: "cancel", "escape" or
// "close". The program must then end at once with status 0, before the
// step after the failing one runs.
#include "dispatcher.h"
#include "gameerror.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString answer = argc > 1 ? QString::fromLatin1(argv[1]) : QString();

    auto timer = new QTimer(&app);
    QObject::connect(timer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (answer == u"cancel")
            box->button(QMessageBox::Cancel)->click();
        else if (answer == u"escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (answer == u"close")
            box->close();
        else
            box->button(QMessageBox::Ok)->click();
    });
    timer->start(20);

    Dispatcher::run([] {
        std::puts("before");
        std::fflush(stdout);
        throw GameError("File not found");
    });
    std::puts("after");
    return 3;
}
