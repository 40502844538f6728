// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "controlaccessibility.h"
#include "gameversion.h"
#include "platformchoice.h"
#include "tbai1.h"
#include "tbai2.h"
#include "tindex.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFileInfo>
#include <QIcon>
#include <QTranslator>

#include <cstdio>
#include <cstring>

int Application::run(int argc, char **argv)
{
    // The only argument of the game's own; it needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("hoclaptrinh %s\n", GAME_VERSION_TEXT);
        return 0;
    }
    configureDisplay();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    prepare();
    createWindows();
    main_window::index->show();
    app.exec();
    destroyWindows();
    return 0;
}

void Application::configureDisplay()
{
    // Every place and size in the game is in pixels at the base resolution.
    // On a screen the desktop scales (Xft.dpi on X11, the output's scale on
    // Wayland) the game is enlarged as a whole by the largest whole factor
    // within the screen's, as Windows enlarges programs that do not know
    // about scaling: at 200 % everything is twice as large, pictures with
    // sharp pixel edges; at 150 % it keeps its designed size. Factors given
    // in the environment are not rounded by Qt, so they are left out.
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);

    const std::string platform = PlatformChoice::choose(PlatformChoice::current());
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", platform.c_str());
}

void Application::prepare()
{
    // The windows are designed in Tahoma; where it is missing, DejaVu Sans
    // Condensed is about as wide and draws the Vietnamese letters with all
    // their marks. Qt tries a substitute only when Tahoma itself is missing.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});

    // The windows' icon, in the sizes window systems draw it at. Qt decodes
    // each file as it is added; the larger ones, for the desktop entry and
    // Explorer, would only delay the first window. Each file is named after
    // its size: hoclaptrinh-48.png.
    QIcon icon;
    const QDir icons(QStringLiteral(":/pictures/icon"));
    for (const QString &name : icons.entryList(QDir::Files)) {
        if (QFileInfo(name).completeBaseName().section(u'-', -1).toInt() <= 64)
            icon.addFile(icons.filePath(name));
    }
    QApplication::setWindowIcon(icon);
    // The compositor matches the windows to the desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.hoclaptrinh.hoclaptrinh"));

    // The game speaks Vietnamese, Qt's own texts included: the menu of the
    // name box. Built in, since the game reads nothing outside its folder.
    auto *qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load(QStringLiteral(":/i18n/qt_vi")))
        QCoreApplication::installTranslator(qtTexts);

    ControlAccessibility::install();
}

void Application::createWindows()
{
    createForm(main_window::index);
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
