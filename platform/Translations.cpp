#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// What Qt ships its own translations for, of the languages the program speaks.
const QStringList qtLanguages{"es", "ca", "en"};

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

QString chooseLanguage(const QString& requested, const QProcessEnvironment& environment)
{
    if (programLanguages.contains(requested))
        return requested;
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(variable));
        if (!locale.isEmpty())
            break;
    }
    const QString localeLanguage = languageOf(locale);
    if (localeLanguage.isEmpty())
        return programLanguages.first();
    // As in GNU gettext, LANGUAGE's list wins over the locale, but not over C.
    const QString preferences = environment.value(QStringLiteral("LANGUAGE"));
    for (const QString& preference : preferences.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString language = languageOf(preference);
        if (programLanguages.contains(language))
            return language;
    }
    return programLanguages.contains(localeLanguage) ? localeLanguage : programLanguages.first();
}

Translations::Translations(const QString& language)
{
    if (m_program.load(QStringLiteral(":/i18n/%1.qm").arg(language)))
        QCoreApplication::installTranslator(&m_program);
    const QString qtLanguage = qtLanguages.contains(language) ? language : QStringLiteral("es");
    if (m_qt.load(QStringLiteral("qtbase_") + qtLanguage,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}
