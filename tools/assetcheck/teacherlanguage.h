// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TEACHERLANGUAGE_H
#define TEACHERLANGUAGE_H

#include <QSettings>
#include <QString>
#include <QStringList>

// The teachers' programs speak Vietnamese whatever language the system
// shows, since many school labs run English Windows. English is there on
// request: "--lang en" on the command line, or the choice remembered from
// the class-folder tool's menu, which every teachers' program follows.
class TeacherLanguage
{
public:
    enum class Language { Vietnamese, English };

    // Takes "--lang CODE" or "--lang=CODE" (vi or en) out of arguments and
    // returns that language, else the remembered one. When the option names
    // no language, sets error to what it names and returns the remembered one.
    static Language fromArguments(QStringList &arguments, QString *error);
    static Language remembered();
    static void remember(Language language);
    // Loads the translations of the shared checks and of the program's own
    // catalogues ("classfolder", "qt" for Qt's own texts), replacing those
    // loaded before, and makes the language the default locale's.
    static void apply(Language language, const QStringList &catalogues = {});
    static QString code(Language language);
    // What the teachers' programs remember for each user: on Windows in
    // HKEY_CURRENT_USER\Software\HocLapTrinh\giao-vien, on Linux in
    // ~/.config/HocLapTrinh/giao-vien.conf.
    static QSettings settings();
};

#endif // TEACHERLANGUAGE_H
