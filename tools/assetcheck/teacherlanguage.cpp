// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacherlanguage.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

const QString languageKey = QStringLiteral("language");

// An unknown code leaves *language as it was; remembered() relies on this to keep its default.
bool parse(const QString &code, TeacherLanguage::Language *language)
{
    if (code == u"vi") {
        *language = TeacherLanguage::Language::Vietnamese;
        return true;
    }
    if (code == u"en") {
        *language = TeacherLanguage::Language::English;
        return true;
    }
    return false;
}

// The translators belong to the application object, which may delete them first. QPointer then
// turns null, and apply() skips the entry.
QList<QPointer<QTranslator>> &installed()
{
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

} // namespace

// Takes the language options out of arguments, so the program's own parsing sees only the rest.
// The last valid option wins over earlier ones and over the remembered language.
TeacherLanguage::Language TeacherLanguage::fromArguments(QStringList &arguments, QString *error)
{
    Language language = remembered();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString argument = arguments.at(i);
        if (argument == u"--")
            break;
        QString code;
        qsizetype taken = 1;
        if (argument == u"--lang") {
            code = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
            taken = 2;
        } else if (argument.startsWith(u"--lang=")) {
            code = argument.mid(7);
        } else {
            continue;
        }
        // A --lang at the very end has an empty code and fails here too. The error is then a pair
        // of quotes, because callers take an empty error to mean success.
        if (!parse(code, &language)) {
            *error = code.isEmpty() ? QStringLiteral("\"\"") : code;
            return remembered();
        }
        arguments.remove(i, qMin(taken, arguments.size() - i));
        // The next argument has moved into place i. With "--lang en dir" at 1 to 3, dir is now at
        // 1, and the loop must look at 1 again.
        --i;
    }
    return language;
}

TeacherLanguage::Language TeacherLanguage::remembered()
{
    Language language = Language::Vietnamese;
    parse(settings().value(languageKey).toString(), &language);
    return language;
}

void TeacherLanguage::remember(Language language)
{
    // The temporary QSettings is destroyed at the end of the statement, which writes the value
    // out.
    settings().setValue(languageKey, code(language));
}

void TeacherLanguage::apply(Language language, const QStringList &catalogues)
{
    // The old translators go first, so that repeated calls do not pile up and English finds none
    // left.
    for (const QPointer<QTranslator> &translator : std::as_const(installed())) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed().clear();
    // Qt names the types of files in the locale's language, so the file
    // dialog's "Type" column speaks the teacher's language too.
    QLocale::setDefault(language == Language::English ? QLocale::system() : QLocale(QLocale::Vietnamese, QLocale::Vietnam));
    // The texts are written in English; Vietnamese is their translation.
    if (language == Language::English)
        return;
    // Qt searches the translator installed last first, so the caller's catalogues take precedence
    // over assetrules.
    for (const QString &catalogue : QStringList{QStringLiteral("assetrules")} + catalogues) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(catalogue + QStringLiteral("_vi"), QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(translator);
            installed() << translator;
        } else {
            // A catalogue that does not load is dropped, and its texts stay in English.
            delete translator;
        }
    }
}

QSettings TeacherLanguage::settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HocLapTrinh"),
                     QStringLiteral("giao-vien"));
}

QString TeacherLanguage::code(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("vi");
}
