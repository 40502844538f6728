#include "artkit.h"
#include "artwriter.h"
#include "buttonart.h"
#include "heroart.h"
#include "iconart.h"
#include "lessonart.h"
#include "phoneart.h"
#include "screenart.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {
bool drawAll(ArtWriter &out)
{
    const QImage chooser = ScreenArt::heroChoice();
    const QImage lesson = LessonArt::lesson();
    const QRect play(LessonArt::playButtonSpot, QSize(202, 55));
    const QRect rank(LessonArt::rankButtonSpot, QSize(202, 55));
    // The copies built into the program are one pixel larger each way.
    const QRect playBuiltIn(LessonArt::playButtonSpot, QSize(203, 57));
    const QRect rankBuiltIn(LessonArt::rankButtonSpot, QSize(203, 57));
    const QString playText = QStringLiteral("Chơi game");
    const QString rankText = QStringLiteral("bảng xếp hạng");
    using Icon = ButtonArt::Icon;

    QList<QImage> icons;
    for (int side : IconArt::sizes())
        icons << IconArt::icon(side);

    bool ok = out.saveBmp(QStringLiteral("resources/index_nen.bmp"), ScreenArt::windowBackground())
        && out.saveBmp(QStringLiteral("resources/batdau.bmp"),
                       ButtonArt::start(ScreenArt::startButtonSpot.size()))
        && out.saveBmp(QStringLiteral("resources/taonv.bmp"),
                       HeroArt::createHeroPicture(chooser.copy(ScreenArt::createHeroSpot)))
        && out.savePng(QStringLiteral("resources/bai2_nen.png"), PhoneArt::dizzy())
        && out.saveBmp(QStringLiteral("resources/choigame.bmp"),
                       ButtonArt::lessonButton(lesson.copy(playBuiltIn), playText, Icon::Play, false))
        && out.saveBmp(QStringLiteral("resources/bxh.bmp"),
                       ButtonArt::lessonButton(lesson.copy(rankBuiltIn), rankText, Icon::Trophy, false));
    for (int i = 0; ok && i < icons.size(); ++i)
        ok = out.savePng(QStringLiteral("resources/icon/hoclaptrinh-%1.png").arg(icons.at(i).width()),
                         icons.at(i));
    ok = ok && out.saveIco(QStringLiteral("resources/hoclaptrinh.ico"), icons)
        && out.saveBmp(QStringLiteral("assets/img/img.bmp"), ScreenArt::title())
        && out.saveBmp(QStringLiteral("assets/img/chonnv.bmp"), chooser)
        && out.saveBmp(QStringLiteral("assets/img/trai.bmp"),
                       HeroArt::heroPicture(chooser.copy(ScreenArt::heroSpot), HeroArt::boy()))
        && out.saveBmp(QStringLiteral("assets/img/gai.bmp"),
                       HeroArt::heroPicture(chooser.copy(ScreenArt::heroSpot), HeroArt::girl()))
        && out.saveBmp(QStringLiteral("assets/img/img_2.bmp"), LessonArt::menu())
        && out.saveBmp(QStringLiteral("assets/img/nen1.bmp"), lesson)
        && out.saveBmp(QStringLiteral("assets/img/choigame.bmp"),
                       ButtonArt::lessonButton(lesson.copy(play), playText, Icon::Play, false))
        && out.saveBmp(QStringLiteral("assets/img/choigame_2.bmp"),
                       ButtonArt::lessonButton(lesson.copy(play), playText, Icon::Play, true))
        && out.saveBmp(QStringLiteral("assets/img/bxh.bmp"),
                       ButtonArt::lessonButton(lesson.copy(rank), rankText, Icon::Trophy, false))
        && out.saveBmp(QStringLiteral("assets/img/bxh_2.bmp"),
                       ButtonArt::lessonButton(lesson.copy(rank), rankText, Icon::Trophy, true))
        && out.savePng(QStringLiteral("assets/img/dienthoai.png"), PhoneArt::nameEntry())
        && out.saveText(QStringLiteral("assets/data/nv.kimobaravu"), QByteArrayLiteral("Minh\ntrai\n5\n"));
    return ok;
}
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: artgen <game source directory>\n");
        return 2;
    }
    const QString sourceDir = args.at(1);
    if (!QFileInfo(sourceDir).isDir()) {
        std::fprintf(stderr, "artgen: %s is not a directory\n", qPrintable(sourceDir));
        return 1;
    }

    QString error;
    if (!ArtKit::loadFonts(&error)) {
        std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
        return 1;
    }

    ArtWriter out(sourceDir);
    if (!drawAll(out)) {
        std::fprintf(stderr, "artgen: %s\n", qPrintable(out.lastError()));
        return 1;
    }
    std::printf("artgen: wrote %lld files under %s\n", static_cast<long long>(out.written().size()),
                qPrintable(QFileInfo(sourceDir).absoluteFilePath()));
    return 0;
}
