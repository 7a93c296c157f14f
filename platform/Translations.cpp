#include "Translations.h"

#include "Catalogue.h"
#include "TranslatedLanguages.h"

#include <QCoreApplication>

namespace {

const QString catalogueFolder = QStringLiteral(":/i18n/");
const QString catalogueSuffix = QStringLiteral(".qm");

QString catalogueOf(const QString& language)
{
    return catalogueFolder + language + catalogueSuffix;
}

// The language of a locale name such as "ca_ES.UTF-8@valencia"; empty for C and POSIX.
QString languageOf(const QString& locale)
{
    const QString language = locale.section(QLatin1Char('.'), 0, 0)
                                 .section(QLatin1Char('@'), 0, 0)
                                 .section(QLatin1Char('_'), 0, 0)
                                 .toLower();
    return language == QLatin1String("c") || language == QLatin1String("posix") ? QString()
                                                                                : language;
}

} // namespace

QStringList programLanguages()
{
    QStringList languages{QStringLiteral("es")};
    for (const char* language : translatedLanguages)
        languages << QLatin1String(language);
    return languages;
}

QString languageName(const QString& language)
{
    const std::string spanishName(ownLanguageName);
    QTranslator catalogue;
    if (catalogue.load(catalogueOf(language))) {
        const QString name = catalogue.translate("", spanishName.c_str());
        if (!name.isEmpty())
            return name;
    }
    return QString::fromStdString(spanishName);
}

QString chooseLanguage(const QString& requested, const QProcessEnvironment& environment)
{
    const QStringList spoken = programLanguages();
    if (spoken.contains(requested))
        return requested;
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(variable));
        if (!locale.isEmpty())
            break;
    }
    const QString localeLanguage = languageOf(locale);
    if (localeLanguage.isEmpty())
        return spoken.first();
    // As in GNU gettext, LANGUAGE's list wins over the locale, but not over C.
    const QString preferences = environment.value(QStringLiteral("LANGUAGE"));
    for (const QString& preference : preferences.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString language = languageOf(preference);
        if (spoken.contains(language))
            return language;
    }
    return spoken.contains(localeLanguage) ? localeLanguage : spoken.first();
}

Translations::Translations(const QString& language)
{
    setLanguage(language);
    QCoreApplication::installTranslator(&m_toolkit);
}

// The catalogue of the language before goes first: a text missing from the new one (all
// of them, for Spanish) must not be found there.
void Translations::setLanguage(const QString& language)
{
    m_language = language;
    QCoreApplication::removeTranslator(&m_program);
    if (m_program.load(catalogueOf(language)))
        QCoreApplication::installTranslator(&m_program);
    m_toolkit.setLanguage(language);
}
