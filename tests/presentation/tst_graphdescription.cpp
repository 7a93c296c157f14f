#include "Examples.h"
#include "GraphDescription.h"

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
            = QString::fromStdString(describeGraph(state, separator.toStdString()));
        QCOMPARE(description, expected);
        // The answers the student works out stay hidden.
        QVERIFY(!description.contains("m/s"));
        QVERIFY(!description.contains("1.50") && !description.contains("18"));
    }
};

QTEST_APPLESS_MAIN(TestGraphDescription)
#include "tst_graphdescription.moc"
