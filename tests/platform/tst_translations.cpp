/*
 * Tests how the program's language is chosen and how its translations are installed.
 * chooseLanguage gets a requested language and a QProcessEnvironment built by environmentOf, and
 * its rows fix the order among the request, LANGUAGE, LC_ALL, LC_MESSAGES and LANG, with "es" as
 * the fallback. A Translations object installs the program's catalogue and Qt's own for as long as
 * it lives, and setLanguage swaps both. The tests check translated, QtCatalogue,
 * QCoreApplication::translate, the layout direction and plural forms while such an object exists,
 * and that the untranslated texts return once it is destroyed. programLanguages and languageName
 * are compared with fixed lists.
 */
#include "QtCatalogue.h"
#include "SpokenLanguages.h"
#include "Translations.h"

#include <QtTest>

namespace {

// Starts from an empty environment, not the process's, so the machine's own locale cannot leak
// into a row. Each "NAME=value" splits at its first '=': section('=', 1) keeps everything after
// it, so a value containing '=' stays whole and "LC_ALL=" gives an empty value.
QProcessEnvironment environmentOf(const QStringList& assignments)
{
    QProcessEnvironment environment;
    for (const QString& assignment : assignments)
        environment.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
    return environment;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // po/LINGUAS is the one list: a language added there is spoken, in its order.
    void languagesOfTheCatalogues()
    {
        // Both lists must agree, and their order is part of the expectation.
        QCOMPARE(programLanguages(), spokenLanguages());
        QCOMPARE(programLanguages(), QStringList({"es", "ca", "gl", "eu", "en"}));
    }

    void chooseLanguage_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        // With nothing set, or with a C, POSIX or C.UTF-8 locale, the choice falls back to es.
        QTest::addRow("nothing set") << "" << QStringList{} << "es";
        QTest::addRow("C") << "" << QStringList{"LC_ALL=C"} << "es";
        QTest::addRow("POSIX") << "" << QStringList{"LANG=POSIX"} << "es";
        QTest::addRow("C.UTF-8") << "" << QStringList{"LANG=C.UTF-8"} << "es";
        QTest::addRow("Spanish") << "" << QStringList{"LANG=es_ES.UTF-8"} << "es";
        QTest::addRow("Catalan") << "" << QStringList{"LANG=ca_ES.UTF-8"} << "ca";
        // The @valencia modifier and the encoding are dropped, leaving ca.
        QTest::addRow("Valencian") << "" << QStringList{"LANG=ca_ES.UTF-8@valencia"} << "ca";
        QTest::addRow("Galician, no territory") << "" << QStringList{"LANG=gl"} << "gl";
        QTest::addRow("Basque") << "" << QStringList{"LANG=eu_ES.UTF-8"} << "eu";
        // The language code matches regardless of case, so EN_GB gives en.
        QTest::addRow("English, capitals") << "" << QStringList{"LANG=EN_GB"} << "en";
        QTest::addRow("unknown language") << "" << QStringList{"LANG=fr_FR.UTF-8"} << "es";
        QTest::addRow("unknown garbage") << "" << QStringList{"LANG=.@_:"} << "es";
        // LC_ALL wins over LC_MESSAGES, and LC_MESSAGES wins over LANG.
        QTest::addRow("LC_ALL before LC_MESSAGES before LANG")
            << "" << QStringList{"LC_ALL=eu_ES", "LC_MESSAGES=ca_ES", "LANG=gl_ES"} << "eu";
        QTest::addRow("LC_MESSAGES before LANG")
            << "" << QStringList{"LC_MESSAGES=ca_ES", "LANG=gl_ES"} << "ca";
        // An empty LC_ALL counts as unset, so LANG decides.
        QTest::addRow("empty LC_ALL is unset")
            << "" << QStringList{"LC_ALL=", "LANG=gl_ES.UTF-8"} << "gl";
        QTest::addRow("LANGUAGE before the locale")
            << "" << QStringList{"LANGUAGE=en", "LANG=ca_ES.UTF-8"} << "en";
        // LANGUAGE is a colon-separated list tried in order. fr_FR and fr are unknown, so eu_ES is
        // the first known entry and gives eu, ahead of ca.
        QTest::addRow("LANGUAGE's first known")
            << "" << QStringList{"LANGUAGE=fr_FR:fr:eu_ES:ca", "LANG=ca_ES.UTF-8"} << "eu";
        QTest::addRow("LANGUAGE none known, the locale's")
            << "" << QStringList{"LANGUAGE=fr:de", "LANG=gl_ES.UTF-8"} << "gl";
        // Empty entries between colons are skipped, and ca still wins over LANG's es.
        QTest::addRow("LANGUAGE empty entries")
            << "" << QStringList{"LANGUAGE=::ca::", "LANG=es_ES.UTF-8"} << "ca";
        // A C locale overrides LANGUAGE even though LANG names eu, because LC_ALL=C comes first
        // and makes the result es.
        QTest::addRow("LANGUAGE under C ignored")
            << "" << QStringList{"LANGUAGE=ca", "LC_ALL=C", "LANG=eu_ES"} << "es";
        // LANGUAGE on its own, with no locale variable set, is not used.
        QTest::addRow("LANGUAGE with no locale ignored")
            << "" << QStringList{"LANGUAGE=ca"} << "es";
        // A known requested language beats the environment. An unknown request such as fr falls
        // through to the environment's choice.
        QTest::addRow("requested first")
            << "gl" << QStringList{"LANGUAGE=ca", "LANG=eu_ES"} << "gl";
        QTest::addRow("requested Spanish") << "es" << QStringList{"LANG=eu_ES"} << "es";
        QTest::addRow("requested unknown, the environment's")
            << "fr" << QStringList{"LANG=eu_ES"} << "eu";
        // An entry that contains a path is rejected outright rather than reduced to its last part,
        // ca.
        QTest::addRow("a path is no language")
            << "" << QStringList{"LANGUAGE=x/../ca", "LANG=es_ES.UTF-8"} << "es";
    }

    void chooseLanguage()
    {
        QFETCH(QString, requested);
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        // The leading :: calls the free function, which the slot of the same name would otherwise
        // hide.
        QCOMPARE(::chooseLanguage(requested, environmentOf(environment)), language);
    }

    // The program's texts and Qt's own, in the language, while the translations last;
    // Spanish stands in for Qt's texts where Qt has no translation of its own.
    void installs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("undo");
        // button is the program's translation of "Nuevo Ejemplo". undo is Qt's "&Undo" in context
        // QWidgetTextControl, which for gl and eu is the Spanish "&Deshacer".
        QTest::addRow("es") << "es"
                            << "Nuevo Ejemplo"
                            << "&Deshacer";
        QTest::addRow("ca") << "ca"
                            << "Nou exemple"
                            << "&Desfés";
        QTest::addRow("gl") << "gl"
                            << "Novo exemplo"
                            << "&Deshacer";
        QTest::addRow("eu") << "eu"
                            << "Adibide berria"
                            << "&Deshacer";
        QTest::addRow("en") << "en"
                            << "New example"
                            << "&Undo";
    }

    void installs()
    {
        QFETCH(QString, language);
        QFETCH(QString, button);
        QFETCH(QString, undo);
        // With no translations installed, Qt returns its source text "&Undo". The checks after the
        // block ends rely on this.
        const QString qtUndo = QStringLiteral("&Undo");
        {
            // The object lives only inside this block, so its destruction must restore the
            // untranslated texts checked after the block.
            const Translations translations(language);
            QCOMPARE(translated("Nuevo Ejemplo"), button);
            // QtCatalogue returns std::string, so the expected QString is converted before
            // comparing.
            QCOMPARE(QtCatalogue().text("Nuevo Ejemplo"), button.toStdString());
            QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Undo"), undo);
        }
        QCOMPARE(translated("Nuevo Ejemplo"), "Nuevo Ejemplo");
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Undo"), qtUndo);
    }

    // Another language takes the place of the one before, Qt's texts too, even once they
    // have been read.
    void changesLanguage()
    {
        Translations translations(QStringLiteral("ca"));
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Undo"), "&Desfés");
        // Switching to en replaces the Catalan catalogues even though Qt's Catalan text has
        // already been read.
        translations.setLanguage(QStringLiteral("en"));
        QCOMPARE(translations.language(), "en");
        QCOMPARE(translated("Nuevo Ejemplo"), "New example");
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Undo"), "&Undo");
        // Going back to es gives the program's source text and Qt's Spanish text.
        translations.setLanguage(QStringLiteral("es"));
        QCOMPARE(translated("Nuevo Ejemplo"), "Nuevo Ejemplo");
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Undo"), "&Deshacer");
    }

    // The layout follows the language's script, as Qt's own catalogue of it would have it.
    void layoutDirection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("direction");
        QTest::addRow("es") << "es" << int(Qt::LeftToRight);
        QTest::addRow("eu") << "eu" << int(Qt::LeftToRight);
        // ar is not one of the program's languages, yet it still turns the layout right to left.
        QTest::addRow("ar") << "ar" << int(Qt::RightToLeft);
    }

    void layoutDirection()
    {
        QFETCH(QString, language);
        QFETCH(int, direction);
        {
            const Translations translations(language);
            QCOMPARE(int(QGuiApplication::layoutDirection()), direction);
        }
        // Once the translations are gone, the layout returns to left to right whatever language
        // was used.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // A plural text takes the form of the language's rule for the count, with the count in
    // it; Spanish, with no catalogue, the singular for 1 only.
    void plurals_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Only a count of 1 takes the singular form in Spanish, so 0 and 2 take the plural. Only
        // %n is filled in, and %1 and %2 stay in the result.
        const QString spanishOne = "Hoja de 1 ejercicio, semilla %1, escrita en %2\n";
        QTest::addRow("es 0") << "es" << 0 << "Hoja de 0 ejercicios, semilla %1, escrita en %2\n";
        QTest::addRow("es 1") << "es" << 1 << spanishOne;
        QTest::addRow("es 2") << "es" << 2 << "Hoja de 2 ejercicios, semilla %1, escrita en %2\n";
        QTest::addRow("en 1") << "en" << 1 << "Worksheet of 1 exercise, seed %1, written to %2\n";
        QTest::addRow("en 1000") << "en" << 1000
                                 << "Worksheet of 1000 exercises, seed %1, written to %2\n";
    }

    void plurals()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, text);
        const PluralText sheet{"Hoja de %n ejercicio, semilla %1, escrita en %2\n",
            "Hoja de %n ejercicios, semilla %1, escrita en %2\n"};
        const Translations translations(language);
        QCOMPARE(translated(sheet, count), text);
        QCOMPARE(QtCatalogue().plural(sheet, count), text.toStdString());
        // The Spanish catalogue is checked against the same text only in the es rows.
        if (language == "es")
            QCOMPARE(spanishCatalogue().plural(sheet, count), text.toStdString());
    }

    // Each language by the name its own catalogue gives it.
    void languageNames()
    {
        QStringList names;
        // Names are collected in the order of programLanguages, so that order is part of the
        // expectation.
        for (const QString& language : programLanguages())
            names << languageName(language);
        QCOMPARE(names, QStringList({"Español", "Català", "Galego", "Euskara", "English"}));
    }
};

// Unlike QTEST_APPLESS_MAIN, QTEST_MAIN creates an application object before the tests run.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
