#include "LanguageSetting.h"

#include <QSettings>

namespace {

const QString languageKey = QStringLiteral("language");

QSettings programSettings()
{
    return QSettings(QStringLiteral("distancia-tiempo"), QStringLiteral("distancia-tiempo"));
}

} // namespace

QString rememberedLanguage()
{
    return programSettings().value(languageKey).toString();
}

void rememberLanguage(const QString& language)
{
    programSettings().setValue(languageKey, language);
}
