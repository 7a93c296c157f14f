#include "Examples.h"
#include "GraphRenderer.h"
#include "RecordingSurface.h"
#include "TableCatalogue.h"
#include "TextFormats.h"

#include <QtTest>

namespace {

using Calls = std::vector<std::string>;

} // namespace

class TestGraphRenderer : public QObject {
    Q_OBJECT

private slots:
    void drawingSequence_data()
    {
        QTest::addColumn<ExampleState>("example");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<Calls>("expected");

        QTest::addRow("smallest") << exampleOf(3, 4, 6, 6, 8) << "."
                                  << Calls{
                                         "line 1,2000 6000,2000 0,0,255",
                                         "line 250,1 250,2100 0,0,255",
                                         "line 250,2000 610,1520 255,0,0",
                                         "line 610,1520 970,1280 255,0,0",
                                         "line 970,1280 1210,2000 255,0,0",
                                         "line 610,1950 610,2050",
                                         "print 3",
                                         "line 970,1950 970,2050",
                                         "print 6",
                                         "line 1210,1950 1210,2050",
                                         "print 8",
                                         "line 200,1520 300,1520",
                                         "print 4.00",
                                         "line 200,1280 300,1280",
                                         "print 6.00",
                                         "point 4000,2300 255,255,255",
                                         "print t (s)",
                                         "point 320,100 155,255,255",
                                         "print  d  (m)",
                                     };
        QTest::addRow("largest, comma") << exampleOf(17, 9, 28, 14, 34, 2) << ","
                                        << Calls{
                                               "line 1,2000 6000,2000 0,0,255",
                                               "line 250,1 250,2100 0,0,255",
                                               "line 250,2000 2290,920 255,0,0",
                                               "line 2290,920 3610,320 255,0,0",
                                               "line 3610,320 4330,2000 255,0,0",
                                               "line 2290,1950 2290,2050",
                                               "print 17",
                                               "line 3610,1950 3610,2050",
                                               "print 28",
                                               "line 4330,1950 4330,2050",
                                               "print 34",
                                               "line 200,920 300,920",
                                               "print 9,00",
                                               "line 200,320 300,320",
                                               "print 14,00",
                                               "point 4000,2300 255,255,255",
                                               "print t (s)",
                                               "point 320,100 155,255,255",
                                               "print  d  (m)",
                                           };
        // At rest the d2 tick lands on d1's and its value is left out.
        QTest::addRow("rest") << exampleOf(5, 7, 9, 7, 12, 3) << "."
                              << Calls{
                                     "line 1,2000 6000,2000 0,0,255",
                                     "line 250,1 250,2100 0,0,255",
                                     "line 250,2000 850,1160 255,0,0",
                                     "line 850,1160 1330,1160 255,0,0",
                                     "line 1330,1160 1690,2000 255,0,0",
                                     "line 850,1950 850,2050",
                                     "print 5",
                                     "line 1330,1950 1330,2050",
                                     "print 9",
                                     "line 1690,1950 1690,2050",
                                     "print 12",
                                     "line 200,1160 300,1160",
                                     "print 7.00",
                                     "line 200,1160 300,1160",
                                     "point 4000,2300 255,255,255",
                                     "print t (s)",
                                     "point 320,100 155,255,255",
                                     "print  d  (m)",
                                 };
    }

    void drawingSequence()
    {
        QFETCH(ExampleState, example);
        QFETCH(QString, separator);
        QFETCH(Calls, expected);

        RecordingSurface surface;
        drawGraph(example, surface, spanishText(separator.toStdString()));
        QCOMPARE(surface.calls, expected);
    }

    void captionsFromTheCatalogue()
    {
        RecordingSurface surface;
        const TableCatalogue renamed({{"t (s)", "t [s]"}, {" d  (m)", " x  [m]"}});
        drawGraph(exampleOf(3, 4, 6, 6, 8), surface, {renamed, "."});
        QCOMPARE(surface.calls.end()[-3], "print t [s]");
        QCOMPARE(surface.calls.back(), "print  x  [m]");
    }
};

QTEST_APPLESS_MAIN(TestGraphRenderer)
#include "tst_graphrenderer.moc"
