#include "ClockRandomSource.h"

#include <QtTest>

#include <set>

class TestClockRandomSource : public QObject {
    Q_OBJECT

private slots:
    void uniformBelowOne()
    {
        ClockRandomSource random;
        random.reseedFromClock();
        float smallest = 1, largest = 0;
        for (int i = 0; i < 1'000'000; ++i) {
            const float u = random.nextUniform();
            QVERIFY(u >= 0.0f && u < 1.0f);
            smallest = std::min(smallest, u);
            largest = std::max(largest, u);
        }
        QVERIFY(smallest < 0.001f);
        QVERIFY(largest > 0.999f);
    }

    void reseedsInQuickSuccessionDiffer()
    {
        ClockRandomSource random;
        std::set<std::vector<float>> sequences;
        for (int i = 0; i < 1000; ++i) {
            random.reseedFromClock();
            sequences.insert({random.nextUniform(), random.nextUniform(), random.nextUniform()});
        }
        QCOMPARE(sequences.size(), std::size_t{1000});
    }
};

QTEST_APPLESS_MAIN(TestClockRandomSource)
#include "tst_clockrandomsource.moc"
