#include "ExampleSolver.h"
#include "ExampleState.h"
#include "Examples.h"
#include "RecordingTextBox.h"
#include "ResultTexts.h"
#include "TableCatalogue.h"
#include "TextFormats.h"

#include <QtTest>

namespace {

ExampleState solved(int t1, int d1, int t2, int d2, int t3)
{
    ExampleState example = exampleOf(t1, d1, t2, d2, t3);
    solveExample(example);
    return example;
}

struct Boxes : RecordingBoxes {
    void build(const ExampleState& example, std::string_view separator = ".")
    {
        buildResultTexts(example, all(), spanishText(std::string(separator)));
    }
};

} // namespace

class TestResultTexts : public QObject {
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<QList<int>>("example"); // t1 d1 t2 d2 t3
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<QString>("text3");

        QTest::addRow("worked example")
            << QList<int>{4, 6, 10, 9, 14} << "recorrido total= 18.0 m"
            << "veloc 1 = 1.50 m/s\r\nveloc 2 = 0.50\r\nveloc 3 = -2.25"
            << "distan 1= 6.00 m ; t= 4 s\r\ndistan 2= 9.00 m ; t= 10\r\ndistan 3= 0.00 m ; t= 14";
        QTest::addRow("stage at rest")
            << QList<int>{4, 8, 9, 8, 13} << "recorrido total= 16.0 m"
            << "veloc 1 = 2.00 m/s\r\nveloc 2 = 0.00\r\nveloc 3 = -2.00"
            << "distan 1= 8.00 m ; t= 4 s\r\ndistan 2= 8.00 m ; t= 9\r\ndistan 3= 0.00 m ; t= 13";
        QTest::addRow("longest texts")
            << QList<int>{17, 4, 26, 14, 28} << "recorrido total= 28.0 m"
            << "veloc 1 = 0.24 m/s\r\nveloc 2 = 1.11\r\nveloc 3 = -7.00"
            << "distan 1= 4.00 m ; t= 17 s\r\ndistan 2= 14.00 m ; t= 26\r\ndistan 3= 0.00 m ; t= 28";
        QTest::addRow("ties round up")
            << QList<int>{8, 5, 16, 8, 19} << "recorrido total= 16.0 m"
            << "veloc 1 = 0.63 m/s\r\nveloc 2 = 0.38\r\nveloc 3 = -2.67"
            << "distan 1= 5.00 m ; t= 8 s\r\ndistan 2= 8.00 m ; t= 16\r\ndistan 3= 0.00 m ; t= 19";
    }

    void texts()
    {
        QFETCH(QList<int>, example);
        QFETCH(QString, text1);
        QFETCH(QString, text2);
        QFETCH(QString, text3);

        Boxes boxes;
        boxes.build(solved(example[0], example[1], example[2], example[3], example[4]));
        // Each box is written once, whole, in the order Text1, Text2, Text3.
        const std::vector<std::string> expectedLog{"Text1: " + text1.toStdString(),
            "Text2: " + text2.toStdString(), "Text3: " + text3.toStdString()};
        QCOMPARE(boxes.log, expectedLog);
    }

    // Every label and unit comes from the catalogue, each line with its stage's number.
    void translated()
    {
        const TableCatalogue english({
            {"recorrido total= %1 m", "total distance= %1 m"},
            {"veloc %1 = %2 m/s", "vel %1 = %2 m/s"},
            {"veloc %1 = %2", "vel %1 = %2"},
            {"distan %1= %2 m ; t= %3 s", "dist %1= %2 m ; t= %3 s"},
            {"distan %1= %2 m ; t= %3", "t= %3: dist %1= %2 m"},
        });
        const ResultTexts texts = resultTextsOf(solved(4, 6, 10, 9, 14), {english, ","});
        QCOMPARE(texts[Answer::TotalDistance], "total distance= 18,0 m");
        QCOMPARE(texts[Answer::Velocities], "vel 1 = 1,50 m/s\r\nvel 2 = 0,50\r\nvel 3 = -2,25");
        QCOMPARE(texts[Answer::DistancesAndTimes],
            "dist 1= 6,00 m ; t= 4 s\r\nt= 10: dist 2= 9,00 m\r\nt= 14: dist 3= 0,00 m");
    }

    void sameTextsTwice()
    {
        const ExampleState example = solved(5, 6, 10, 8, 13);
        Boxes first;
        first.build(example);
        Boxes second;
        second.build(example);
        second.build(example);
        QCOMPARE(std::vector(second.log.begin() + 3, second.log.end()), first.log);
    }

    void regionalDecimalSeparator()
    {
        Boxes boxes;
        boxes.build(solved(4, 6, 10, 9, 14), ",");
        QCOMPARE(boxes.text1.text, "recorrido total= 18,0 m");
        QCOMPARE(boxes.text2.text, "veloc 1 = 1,50 m/s\r\nveloc 2 = 0,50\r\nveloc 3 = -2,25");
        QCOMPARE(boxes.text3.text,
            "distan 1= 6,00 m ; t= 4 s\r\ndistan 2= 9,00 m ; t= 10\r\ndistan 3= 0,00 m ; t= 14");
    }
};

QTEST_APPLESS_MAIN(TestResultTexts)
#include "tst_resulttexts.moc"
