#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTranslator>

// The languages the program's texts come in, by their ISO 639 codes: Spanish, the
// original, then those it carries a catalogue of (po/LINGUAS).
QStringList programLanguages();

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
// settings whatever the language.
class Translations {
public:
    explicit Translations(const QString& language);

private:
    QTranslator m_program;
    QTranslator m_qt;
};
