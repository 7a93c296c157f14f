#pragma once

#include "ToolkitTranslator.h"

#include <QProcessEnvironment>
#include <QString>
#include <QTranslator>

// The languages the program's texts come in, by their ISO 639 codes: Spanish, the
// original, then those of po/LINGUAS, in that file's order.
QStringList programLanguages();

// A language's name in that language, as its own catalogue gives it ("Català").
QString languageName(const QString& language);

// The language of the texts: the requested code when the program speaks it; else the
// first language the program speaks among those the environment asks for, read as every
// desktop program reads them, whether or not that locale is generated on the machine:
// LANGUAGE's list (unless the locale is C), then the first set of LC_ALL, LC_MESSAGES
// and LANG. Anything else gives Spanish.
QString chooseLanguage(const QString& requested = {},
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Installs in the application the program's catalogue of a language and Qt's own texts
// (file dialogs, the boxes' menu) in that language, or in Spanish where Qt has none of
// its own; removes them again when destroyed. Numbers keep following the regional
// settings whatever the language. Installed before the window is made, the window is
// made in the language; a change afterwards reaches every widget as Qt's
// QEvent::LanguageChange.
class Translations {
public:
    explicit Translations(const QString& language);

    const QString& language() const { return m_language; }
    void setLanguage(const QString& language);

private:
    QString m_language;
    QTranslator m_program;
    ToolkitTranslator m_toolkit;
};
