#pragma once

#include "TranslatedAction.h"

class QActionGroup;
class Translations;

// The graph menu's "Idioma": the languages the program speaks, each by its own name, the
// current one checked. A choice installs that language at once and is kept for the next
// start. The names are read from their catalogues only when the submenu first opens.
class LanguageMenu : public TranslatedAction {
    Q_OBJECT

public:
    LanguageMenu(Translations& translations, QWidget& owner);

private:
    void showLanguages();
    void choose(const QString& language);

    Translations& m_translations;
    QActionGroup* m_languages = nullptr;
};
