#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const QString catalogueFolder = QStringLiteral(":/i18n/");
const QString catalogueSuffix = QStringLiteral(".qm");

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

QStringList programLanguages()
{
    QStringList languages{QStringLiteral("es")};
    for (const QString& file :
        QDir(catalogueFolder).entryList({QLatin1Char('*') + catalogueSuffix}))
        languages << file.chopped(catalogueSuffix.size());
    return languages;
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
    if (m_program.load(catalogueFolder + language + catalogueSuffix))
        QCoreApplication::installTranslator(&m_program);
    const QString qtLanguage = qtLanguages.contains(language) ? language : QStringLiteral("es");
    if (m_qt.load(QStringLiteral("qtbase_") + qtLanguage,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}
