#include "LanguageMenu.h"

#include "Catalogue.h"
#include "LanguageSetting.h"
#include "Translations.h"

#include <QActionGroup>
#include <QMenu>

namespace {

// TRANSLATORS: the submenu of the languages; keep the word "Idioma" too if it is not a
// close cognate, so that whoever does not read the language can find the way back.
constexpr std::string_view languageEntry = translatable("&Idioma");

} // namespace

LanguageMenu::LanguageMenu(Translations& translations, QWidget& owner)
    : TranslatedAction(languageEntry, &owner)
    , m_translations(translations)
{
    auto* menu = new QMenu(&owner);
    m_languages = new QActionGroup(menu);
    setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, &LanguageMenu::showLanguages);
}

void LanguageMenu::showLanguages()
{
    QMenu* languages = menu();
    if (languages->isEmpty())
        for (const QString& language : programLanguages()) {
            QAction* action = languages->addAction(languageName(language));
            action->setData(language);
            action->setCheckable(true);
            m_languages->addAction(action);
            connect(action, &QAction::triggered, this, [this, language] { choose(language); });
        }
    for (QAction* action : m_languages->actions())
        action->setChecked(action->data().toString() == m_translations.language());
}

void LanguageMenu::choose(const QString& language)
{
    m_translations.setLanguage(language);
    rememberLanguage(language);
}
