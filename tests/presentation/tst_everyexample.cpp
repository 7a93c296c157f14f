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

#include <QtTest>

class TestEveryExample : public QObject {
    Q_OBJECT

private slots:
    void everyExample()
    {
        int examples = 0;
        for (bool rest : {false, true})
        for (int draw1 = 0; draw1 < 15; ++draw1)
        for (int draw2 = 0; draw2 < 6; ++draw2)
        for (int draw3 = 0; draw3 < 9; ++draw3)
        for (int draw4 = 0; draw4 < 4; ++draw4)
        for (int draw5 = 0; draw5 < 5; ++draw5) {
            ExampleState example;
            example.originX = 250;
            example.unitTwips = 120;
            example.exampleCount = rest ? 2.0f : 0.0f;
            ScriptedRandomSource random({uniformFor(draw1, 15), uniformFor(draw2, 6),
                                         uniformFor(draw3, 9), uniformFor(draw4, 4),
                                         uniformFor(draw5, 5)});
            generateExample(example, random);

            const int t1 = example.t1, d1 = example.d1, t2 = example.t2, d2 = example.d2,
                      t3 = example.t3;
            QCOMPARE(t1, draw1 + 3);
            QCOMPARE(d1, draw2 + 4);
            QCOMPARE(t2 - t1, draw3 + 3);
            QCOMPARE(d2 - d1, rest ? 0 : draw4 + 2);
            QCOMPARE(t3 - t2, draw5 + 2);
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
            drawGraph(example, surface);
            QCOMPARE(surface.calls.size(), rest ? std::size_t{18} : std::size_t{19});
            QCOMPARE(surface.calls[6], "print " + std::to_string(t1));
            QCOMPARE(surface.calls[12], "print " + std::to_string(d1) + ".00");
            if (!rest)
                QCOMPARE(surface.calls[14], "print " + std::to_string(d2) + ".00");

            std::vector<std::string> log;
            RecordingTextBox text1("Text1", log), text2("Text2", log), text3("Text3", log);
            buildResultTexts(example, text1, text2, text3);
            const ExpectedAnswers expected = expectedAnswers(t1, d1, t2, d2, t3);
            QCOMPARE(text1.text, expected.text1);
            QCOMPARE(text2.text, expected.text2);
            QCOMPARE(text3.text, expected.text3);
            ++examples;
        }
        QCOMPARE(examples, 2 * 15 * 6 * 9 * 4 * 5);
    }
};

QTEST_APPLESS_MAIN(TestEveryExample)
#include "tst_everyexample.moc"
