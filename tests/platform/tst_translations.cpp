#include "QtCatalogue.h"
#include "Translations.h"

#include <QtTest>

namespace {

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
    void languagesOfTheCatalogues()
    {
        QCOMPARE(programLanguages(), QStringList({"es", "ca", "en", "eu", "gl"}));
    }

    void chooseLanguage_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::addRow("nothing set") << "" << QStringList{} << "es";
        QTest::addRow("C") << "" << QStringList{"LC_ALL=C"} << "es";
        QTest::addRow("POSIX") << "" << QStringList{"LANG=POSIX"} << "es";
        QTest::addRow("C.UTF-8") << "" << QStringList{"LANG=C.UTF-8"} << "es";
        QTest::addRow("Spanish") << "" << QStringList{"LANG=es_ES.UTF-8"} << "es";
        QTest::addRow("Catalan") << "" << QStringList{"LANG=ca_ES.UTF-8"} << "ca";
        QTest::addRow("Valencian") << "" << QStringList{"LANG=ca_ES.UTF-8@valencia"} << "ca";
        QTest::addRow("Galician, no territory") << "" << QStringList{"LANG=gl"} << "gl";
        QTest::addRow("Basque") << "" << QStringList{"LANG=eu_ES.UTF-8"} << "eu";
        QTest::addRow("English, capitals") << "" << QStringList{"LANG=EN_GB"} << "en";
        QTest::addRow("unknown language") << "" << QStringList{"LANG=fr_FR.UTF-8"} << "es";
        QTest::addRow("unknown garbage") << "" << QStringList{"LANG=.@_:"} << "es";
        QTest::addRow("LC_ALL before LC_MESSAGES before LANG")
            << "" << QStringList{"LC_ALL=eu_ES", "LC_MESSAGES=ca_ES", "LANG=gl_ES"} << "eu";
        QTest::addRow("LC_MESSAGES before LANG")
            << "" << QStringList{"LC_MESSAGES=ca_ES", "LANG=gl_ES"} << "ca";
        QTest::addRow("empty LC_ALL is unset")
            << "" << QStringList{"LC_ALL=", "LANG=gl_ES.UTF-8"} << "gl";
        QTest::addRow("LANGUAGE before the locale")
            << "" << QStringList{"LANGUAGE=en", "LANG=ca_ES.UTF-8"} << "en";
        QTest::addRow("LANGUAGE's first known")
            << "" << QStringList{"LANGUAGE=fr_FR:fr:eu_ES:ca", "LANG=ca_ES.UTF-8"} << "eu";
        QTest::addRow("LANGUAGE none known, the locale's")
            << "" << QStringList{"LANGUAGE=fr:de", "LANG=gl_ES.UTF-8"} << "gl";
        QTest::addRow("LANGUAGE empty entries")
            << "" << QStringList{"LANGUAGE=::ca::", "LANG=es_ES.UTF-8"} << "ca";
        QTest::addRow("LANGUAGE under C ignored")
            << "" << QStringList{"LANGUAGE=ca", "LC_ALL=C", "LANG=eu_ES"} << "es";
        QTest::addRow("LANGUAGE with no locale ignored")
            << "" << QStringList{"LANGUAGE=ca"} << "es";
        QTest::addRow("requested first")
            << "gl" << QStringList{"LANGUAGE=ca", "LANG=eu_ES"} << "gl";
        QTest::addRow("requested Spanish") << "es" << QStringList{"LANG=eu_ES"} << "es";
        QTest::addRow("requested unknown, the environment's")
            << "fr" << QStringList{"LANG=eu_ES"} << "eu";
        QTest::addRow("a path is no language")
            << "" << QStringList{"LANGUAGE=x/../ca", "LANG=es_ES.UTF-8"} << "es";
    }

    void chooseLanguage()
    {
        QFETCH(QString, requested);
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QCOMPARE(::chooseLanguage(requested, environmentOf(environment)), language);
    }

    // The program's texts and Qt's own, in the language, while the translations last;
    // Spanish stands in for Qt's texts where Qt has no translation of its own.
    void installs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("undo");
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
        const QString qtUndo = QStringLiteral("&Undo");
        {
            const Translations translations(language);
            QCOMPARE(translated("Nuevo Ejemplo"), button);
            QCOMPARE(QtCatalogue().text("Nuevo Ejemplo"), button.toStdString());
            QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Undo"), undo);
        }
        QCOMPARE(translated("Nuevo Ejemplo"), "Nuevo Ejemplo");
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Undo"), qtUndo);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
