// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "controlaccessibility.h"
#include "platformchoice.h"
#include "tbai1.h"
#include "tbai2.h"
#include "tindex.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>

int Application::run(int argc, char **argv)
{
    // Every place and size in the game is in pixels at the base resolution,
    // so the layout must not follow the display's scaling.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    const std::string platform = PlatformChoice::choose(PlatformChoice::current());
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", platform.c_str());

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    prepare();
    createWindows();
    main_window::index->show();
    app.exec();
    destroyWindows();
    return 0;
}

void Application::prepare()
{
    // The windows are designed in Tahoma; where it is missing, DejaVu Sans
    // Condensed is about as wide and draws the Vietnamese letters with all
    // their marks. Qt tries a substitute only when Tahoma itself is missing.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});

    // The icon in every size built into the program.
    QIcon icon;
    const QDir icons(QStringLiteral(":/pictures/icon"));
    for (const QString &name : icons.entryList(QDir::Files))
        icon.addFile(icons.filePath(name));
    QApplication::setWindowIcon(icon);
    // The compositor matches the windows to the desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.hoclaptrinh.hoclaptrinh"));

    ControlAccessibility::install();
}

void Application::createWindows()
{
    createForm(main_window::index);
    main_window::index->isMainForm = true;
    createForm(baihoc1::bai1);
    createForm(baihoc2::bai2);
}

void Application::destroyWindows()
{
    delete baihoc2::bai2;
    baihoc2::bai2 = nullptr;
    delete baihoc1::bai1;
    baihoc1::bai1 = nullptr;
    delete main_window::index;
    main_window::index = nullptr;
    main_window::nv = {};
    baihoc2::ten.clear();
}
