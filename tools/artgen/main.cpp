// SPDX-License-Identifier: GPL-3.0-or-later
#include "artkit.h"
#include "artwriter.h"
#include "buttonart.h"
#include "gamefiles.h"
#include "heroart.h"
#include "iconart.h"
#include "lessonart.h"
#include "lessonprogram.h"
#include "menuart.h"
#include "phoneart.h"
#include "screenart.h"
#include "tbai2.h"
#include "tindex.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <map>
#include <string_view>
#include <utility>

namespace {
using Kind = GameFile::Kind;
using Icon = ButtonArt::Icon;

// The screens the buttons and heroes are drawn over, drawn once.
struct Backgrounds
{
    QImage chooser = ScreenArt::heroChoice();
    QImage lesson = LessonArt::lesson();
};

const GameFile *findGameFile(std::string_view path)
{
    for (const GameFile &file : GameFile::all()) {
        if (path == file.path)
            return &file;
    }
    return nullptr;
}

// Where a built-in picture that a window description names lies in the
// source folder: ":/pictures/batdau.bmp" is resources/batdau.bmp.
template<class Form>
QString builtInFile(const FormDescription<Form> &description, TImage *Form::*field)
{
    const QString name = QString::fromUtf8(description.pictureOf(field));
    const QString prefix = QStringLiteral(":/pictures/");
    if (!name.startsWith(prefix))
        return QString();
    return QStringLiteral("resources/") + name.mid(prefix.size());
}

// The words on a picture button: what a screen reader says for it.
template<class Form>
QString wordsOn(const FormDescription<Form> &description, TImage *Form::*field)
{
    const ImageRow<Form> *row = description.rowOf(field);
    return row && row->accessibleName ? QString::fromUtf8(row->accessibleName) : QString();
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// Every file of the game's table, at the size the table gives it.
QString drawGameFiles(ArtWriter &out, const Backgrounds &screens)
{
    const QRect hero = Tindex::description.boundsOf(&Tindex::nhanvat);
    const QRect play = Tbai2::description.boundsOf(&Tbai2::choigame);
    const QRect leaderboard = Tbai2::description.boundsOf(&Tbai2::bxh);
    const QString playText = wordsOn(Tbai2::description, &Tbai2::choigame);
    const QString leaderboardText = wordsOn(Tbai2::description, &Tbai2::bxh);
    const auto &chooser = screens.chooser;
    const auto &lesson = screens.lesson;
    const std::map<std::string_view, std::function<QImage(const QSize &)>> pictures = {
        {"img.bmp", [](const QSize &) { return ScreenArt::title(); }},
        {"chonnv.bmp", [&](const QSize &) { return chooser; }},
        {"trai.bmp", [&](const QSize &) { return HeroArt::heroPicture(chooser.copy(hero), HeroArt::boy()); }},
        {"gai.bmp", [&](const QSize &) { return HeroArt::heroPicture(chooser.copy(hero), HeroArt::girl()); }},
        {"img_2.bmp", [](const QSize &) { return MenuArt::menu(); }},
        {"nen1.bmp", [&](const QSize &) { return lesson; }},
        {"choigame.bmp", [&](const QSize &) {
             return ButtonArt::lessonButton(lesson.copy(play), playText, Icon::Play, false); }},
        {"choigame_2.bmp", [&](const QSize &) {
             return ButtonArt::lessonButton(lesson.copy(play), playText, Icon::Play, true); }},
        {"bxh.bmp", [&](const QSize &) {
             return ButtonArt::lessonButton(lesson.copy(leaderboard), leaderboardText, Icon::Trophy, false); }},
        {"bxh_2.bmp", [&](const QSize &) {
             return ButtonArt::lessonButton(lesson.copy(leaderboard), leaderboardText, Icon::Trophy, true); }},
        {"dienthoai.png", [](const QSize &size) { return PhoneArt::nameEntry(size); }},
    };

    for (const GameFile &file : GameFile::all()) {
        const QString path = QStringLiteral("assets/") + QString::fromLatin1(file.path).replace(u'\\', u'/');
        if (file.kind == Kind::Profile) {
            // A hero to start with, so that the hero choice has someone to show.
            if (!out.saveText(path, QByteArrayLiteral("Minh\ntrai\n5\n")))
                return out.lastError();
            continue;
        }
        const auto draw = pictures.find(file.fileName());
        if (draw == pictures.end())
            return QStringLiteral("no drawing for %1").arg(path);
        const QImage picture = draw->second(file.size);
        if (picture.size() != file.size)
            return QStringLiteral("%1 is drawn at %2, but the game's table says %3")
                .arg(path, sizeText(picture.size()), sizeText(file.size));
        const bool saved = file.kind == Kind::Png ? out.savePng(path, picture) : out.saveBmp(path, picture);
        if (!saved)
            return out.lastError();
    }
    return {};
}

// The pictures built into the windows. Each keeps the size it was designed at, which is not
// always its control's: a control shows its picture from the top-left corner and cuts off
// whatever lies beyond its own size.
QString drawBuiltIn(ArtWriter &out, const Backgrounds &screens)
{
    const QRect start = Tindex::description.boundsOf(&Tindex::batdau);
    const QRect createHero = Tindex::description.boundsOf(&Tindex::taonv);
    const QRect play = Tbai2::description.boundsOf(&Tbai2::choigame);
    const QRect leaderboard = Tbai2::description.boundsOf(&Tbai2::bxh);
    // The create-hero card was designed at 214 x 290 and the lesson buttons at 203 x 57, one
    // pixel wider and two taller than their 202 x 55 controls; the extra pixels at the right
    // and bottom are never seen. The pictures read from disk are cut to the controls' sizes.
    const QSize createHeroPicture(214, 290);
    const QSize lessonButtonPicture(203, 57);
    const QRect playPicture(play.topLeft(), lessonButtonPicture);
    const QRect leaderboardPicture(leaderboard.topLeft(), lessonButtonPicture);
    const std::pair<QRect, QSize> cutPictures[] = {
        {createHero, createHeroPicture}, {play, lessonButtonPicture}, {leaderboard, lessonButtonPicture}};
    for (const auto &[control, picture] : cutPictures) {
        if (picture.width() < control.width() || picture.height() < control.height())
            return QStringLiteral("a built-in picture of %1 no longer covers its %2 control")
                .arg(sizeText(picture), sizeText(control.size()));
    }
    const GameFile *phone = findGameFile("img\\dienthoai.png");
    if (!phone)
        return QStringLiteral("the game's table has no phone picture");

    const auto &chooser = screens.chooser;
    const auto &lesson = screens.lesson;
    const auto &index = Tindex::description;
    const auto &bai2 = Tbai2::description;
    const QString playText = wordsOn(bai2, &Tbai2::choigame);
    const QString leaderboardText = wordsOn(bai2, &Tbai2::bxh);
    // Each picture under the name its window's description gives it; the
    // lesson's go button shows the start button of the main window.
    const std::pair<QString, std::function<QImage()>> pictures[] = {
        {builtInFile(index, &Tindex::nen), [] { return ScreenArt::windowBackground(); }},
        {builtInFile(index, &Tindex::batdau), [&] {
             return ButtonArt::start(start.size(), wordsOn(index, &Tindex::batdau)); }},
        {builtInFile(index, &Tindex::taonv), [&] {
             return HeroArt::createHeroPicture(chooser.copy(QRect(createHero.topLeft(), createHeroPicture)),
                                               createHero.size()); }},
        // The lesson window starts with the same phone as the name entry, its screen blank.
        {builtInFile(bai2, &Tbai2::nen), [&] { return PhoneArt::dizzy(phone->size); }},
        {builtInFile(bai2, &Tbai2::choigame), [&] {
             return ButtonArt::lessonButton(lesson.copy(playPicture), playText, Icon::Play, false); }},
        {builtInFile(bai2, &Tbai2::bxh), [&] {
             return ButtonArt::lessonButton(lesson.copy(leaderboardPicture), leaderboardText, Icon::Trophy,
                                            false); }},
    };
    for (const auto &[file, draw] : pictures) {
        if (file.isEmpty())
            return QStringLiteral("a control drawn here has no built-in picture in its window's description");
        const QImage picture = draw();
        const bool saved = file.endsWith(u".png") ? out.savePng(file, picture) : out.saveBmp(file, picture);
        if (!saved)
            return out.lastError();
    }
    return QString();
}

QString drawIcons(ArtWriter &out)
{
    QList<QImage> icons;
    for (int side : IconArt::sizes()) {
        icons << IconArt::icon(side);
        if (!out.savePng(QStringLiteral("resources/icon/hoclaptrinh-%1.png").arg(side), icons.last()))
            return out.lastError();
    }
    return out.saveIco(QStringLiteral("resources/hoclaptrinh.ico"), icons) ? QString() : out.lastError();
}
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() == 2 && args.at(1) == QLatin1String("--stack")) {
        // What the drawing depends on besides this program: the pictures come out the same
        // byte for byte wherever these are the same.
        std::printf("Qt %s\n", qVersion());
        for (const QString &line : ArtKit::fontFingerprints())
            std::printf("%s\n", qPrintable(line));
        return 0;
    }
    if (args.size() == 2 && args.at(1) == QLatin1String("--lesson-program")) {
        for (std::u16string_view line : LessonProgram::lines)
            std::printf("%s\n", QStringView(line).toUtf8().constData());
        return 0;
    }
    if (args.size() == 2 && args.at(1) == QLatin1String("--lesson-output")) {
        std::printf("%s\n", QStringView(LessonProgram::output).toUtf8().constData());
        return 0;
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: artgen FOLDER\n"
                             "       artgen --stack\n"
                             "       artgen --lesson-program | --lesson-output\n"
                             "Draws every picture of the game into FOLDER/resources and FOLDER/assets:\n"
                             "the game's source folder, or any other to compare with it. With --stack,\n"
                             "prints the Qt version and the fonts that the drawing depends on; with\n"
                             "--lesson-program and --lesson-output, the program that the lesson's\n"
                             "picture shows and what its console box says the program prints.\n");
        return 2;
    }
    const QString folder = args.at(1);
    if (!QFileInfo(folder).isDir()) {
        std::fprintf(stderr, "artgen: %s is not a folder\n", qPrintable(folder));
        return 1;
    }

    QString error;
    if (!ArtKit::loadFonts(&error)) {
        std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
        return 1;
    }

    ArtWriter out(folder);
    const Backgrounds screens;
    error = drawBuiltIn(out, screens);
    if (error.isEmpty())
        error = drawIcons(out);
    if (error.isEmpty())
        error = drawGameFiles(out, screens);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("artgen: wrote %lld files under %s\n", static_cast<long long>(out.written().size()),
                qPrintable(QFileInfo(folder).absoluteFilePath()));
    return 0;
}
