#include "Examples.h"
#include "GraphDescription.h"
#include "TableCatalogue.h"
#include "TextFormats.h"

#include <QtTest>

class TestGraphDescription : public QObject {
    Q_OBJECT

private slots:
    void describe_data()
    {
        QTest::addColumn<ExampleState>("state");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        QTest::addRow("ordinary") << exampleOf(4, 6, 10, 9, 14) << "."
                                  << "Tramo 1: de 0 s a 4 s, se aleja del origen hasta 6.00 m. "
                                     "Tramo 2: de 4 s a 10 s, se aleja de 6.00 m a 9.00 m. "
                                     "Tramo 3: de 10 s a 14 s, vuelve al origen.";
        QTest::addRow("at rest, comma")
            << exampleOf(17, 9, 28, 9, 34, 3) << ","
            << "Tramo 1: de 0 s a 17 s, se aleja del origen hasta 9,00 m. "
               "Tramo 2: de 17 s a 28 s, en reposo a 9,00 m. "
               "Tramo 3: de 28 s a 34 s, vuelve al origen.";
    }

    void describe()
    {
        QFETCH(ExampleState, state);
        // Answers already in the record (after "Calcula") must not show.
        state.vel1 = 1.5f;
        state.totalDistance = 18.0f;
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        const auto description
            = QString::fromStdString(describeGraph(state, spanishText(separator.toStdString())));
        QCOMPARE(description, expected);
        // The answers the student works out stay hidden.
        QVERIFY(!description.contains("m/s"));
        QVERIFY(!description.contains("1.50") && !description.contains("18"));
    }

    // Each sentence comes whole from the catalogue, its numbers put where the translation
    // wants them.
    void translated_data()
    {
        QTest::addColumn<ExampleState>("state");
        QTest::addColumn<QString>("expected");
        QTest::addRow("ordinary") << exampleOf(4, 6, 10, 9, 14)
                                  << "1. tartea: 0 s-tik 4 s-ra, 6,00 m-ra arte. "
                                     "2. tartea: 4 s-tik 10 s-ra, 6,00 m-tik 9,00 m-ra. "
                                     "3. tartea: 10 s-tik 14 s-ra, jatorrira.";
        QTest::addRow("at rest") << exampleOf(17, 9, 28, 9, 34, 3)
                                 << "1. tartea: 0 s-tik 17 s-ra, 9,00 m-ra arte. "
                                    "2. tartea: geldi 9,00 m-tan, 17 s-tik 28 s-ra. "
                                    "3. tartea: 28 s-tik 34 s-ra, jatorrira.";
    }

    void translated()
    {
        QFETCH(ExampleState, state);
        QFETCH(QString, expected);
        const TableCatalogue basque({
            {"Tramo 1: de 0 s a %1 s, se aleja del origen hasta %2 m.",
                "1. tartea: 0 s-tik %1 s-ra, %2 m-ra arte."},
            {"Tramo 2: de %1 s a %2 s, en reposo a %3 m.",
                "2. tartea: geldi %3 m-tan, %1 s-tik %2 s-ra."},
            {"Tramo 2: de %1 s a %2 s, se aleja de %3 m a %4 m.",
                "2. tartea: %1 s-tik %2 s-ra, %3 m-tik %4 m-ra."},
            {"Tramo 3: de %1 s a %2 s, vuelve al origen.",
                "3. tartea: %1 s-tik %2 s-ra, jatorrira."},
        });
        QCOMPARE(QString::fromStdString(describeGraph(state, {basque, ","})), expected);
    }
};

QTEST_APPLESS_MAIN(TestGraphDescription)
#include "tst_graphdescription.moc"
