// Every example the generator can make, ordinary and at rest, checked end to end:
// the record's invariants, the answers, the graph's calls and the texts.
#include "ExampleGenerator.h"
#include "ExampleSolver.h"
#include "ExampleState.h"
#include "ExpectedAnswers.h"
#include "GraphRenderer.h"
#include "RecordingSurface.h"
#include "RecordingTextBox.h"
#include "ResultTexts.h"
#include "ScriptedRandomSource.h"
#include "TextFormats.h"

#include <QtTest>

class TestEveryExample : public QObject {
    Q_OBJECT

private slots:
    void everyExample_data()
    {
        QTest::addColumn<bool>("rest");
        QTest::addRow("ordinary") << false;
        QTest::addRow("at rest") << true;
    }

    void everyExample()
    {
        QFETCH(bool, rest);
        // Each combination of the five draws, counted through like the digits of a
        // number whose places run to 15, 6, 9, 4 and 5.
        constexpr int places[] = {15, 6, 9, 4, 5};
        constexpr int combinations = 15 * 6 * 9 * 4 * 5;
        for (int combination = 0; combination < combinations; ++combination) {
            int draw[5];
            std::vector<float> numbers;
            for (int place = 0, remaining = combination; place < 5;
                 remaining /= places[place], ++place) {
                draw[place] = remaining % places[place];
                numbers.push_back(uniformFor(draw[place], places[place]));
            }
            ExampleState example;
            example.originX = 250;
            example.unitTwips = 120;
            example.exampleCount = rest ? 2.0f : 0.0f;
            ScriptedRandomSource random(numbers);
            generateExample(example, random);

            const int t1 = example.t1, d1 = example.d1, t2 = example.t2, d2 = example.d2,
                      t3 = example.t3;
            QCOMPARE(t1, draw[0] + 3);
            QCOMPARE(d1, draw[1] + 4);
            QCOMPARE(t2 - t1, draw[2] + 3);
            QCOMPARE(d2 - d1, rest ? 0 : draw[3] + 2);
            QCOMPARE(t3 - t2, draw[4] + 2);
            QCOMPARE(example.d3, 0);
            QCOMPARE(isRestExample(example), rest);
            QCOMPARE(example.t1Tw, t1 * 120);
            QCOMPARE(example.t2Tw, t2 * 120);
            QCOMPARE(example.t3Tw, t3 * 120);
            QCOMPARE(example.d1Tw, d1 * 120);
            QCOMPARE(example.d2Tw, d2 * 120);

            QVERIFY(solveExample(example));
            QVERIFY(example.vel1 > 0);
            QVERIFY(rest ? example.vel2 == 0 : example.vel2 > 0);
            QVERIFY(example.vel3 < 0);
            QCOMPARE(example.totalDistance, float(2 * d2));

            RecordingSurface surface;
            drawGraph(example, surface, spanishText());
            QCOMPARE(surface.calls.size(), rest ? std::size_t{18} : std::size_t{19});
            QCOMPARE(surface.calls[6], "print " + std::to_string(t1));
            QCOMPARE(surface.calls[12], "print " + std::to_string(d1) + ".00");
            if (!rest)
                QCOMPARE(surface.calls[14], "print " + std::to_string(d2) + ".00");

            RecordingBoxes boxes;
            buildResultTexts(example, boxes.all(), spanishText());
            const ExpectedAnswers expected = expectedAnswers(t1, d1, t2, d2, t3);
            QCOMPARE(boxes.text1.text, expected.text1);
            QCOMPARE(boxes.text2.text, expected.text2);
            QCOMPARE(boxes.text3.text, expected.text3);
        }
    }
};

QTEST_APPLESS_MAIN(TestEveryExample)
#include "tst_everyexample.moc"
