#include "ExampleGenerator.h"
#include "ExampleState.h"
#include "SeededRandomSource.h"

#include <QtTest>

namespace {

ExampleState loadedState()
{
    ExampleState example;
    example.originX = 250;
    example.unitTwips = 120;
    return example;
}

QList<int> drawn(const ExampleState& e)
{
    return {e.t1, e.d1, e.t2, e.d2, e.t3};
}

} // namespace

class TestSeededRandomSource : public QObject {
    Q_OBJECT

private slots:
    // A sheet made again from its seed, on any machine, holds the same examples: these
    // rows are what every build must draw. Example 3 is at rest (d2 == d1).
    void firstExamples_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<QList<QList<int>>>("examples"); // t1 d1 t2 d2 t3
        QTest::addRow("seed 1") << 1u
                                << QList<QList<int>>{
                                       {4, 5, 14, 10, 20}, {13, 8, 20, 11, 26}, {12, 8, 15, 8, 18}};
        QTest::addRow("seed 42") << 42u
                                 << QList<QList<int>>{
                                        {9, 4, 17, 7, 20}, {7, 8, 14, 10, 18}, {14, 6, 21, 6, 26}};
        QTest::addRow("largest seed")
            << 2147483647u
            << QList<QList<int>>{{4, 6, 13, 9, 19}, {14, 6, 18, 10, 23}, {9, 9, 14, 9, 16}};
    }

    void firstExamples()
    {
        QFETCH(uint, seed);
        QFETCH(QList<QList<int>>, examples);
        SeededRandomSource random(seed);
        ExampleState example = loadedState();
        for (const QList<int>& expected : examples) {
            generateExample(example, random);
            QCOMPARE(drawn(example), expected);
        }
    }

    // The n-th example depends on the seed and n alone: a second source with the same seed
    // repeats the sequence, and sources with neighbouring seeds do not share it.
    void sequenceBelongsToItsSeed()
    {
        SeededRandomSource first(7), again(7), next(8);
        int same = 0;
        for (int n = 0; n < 200; ++n) {
            first.reseedFromClock();
            again.reseedFromClock();
            next.reseedFromClock();
            for (int draw = 0; draw < 5; ++draw) {
                const float u = first.nextUniform();
                QCOMPARE(again.nextUniform(), u);
                same += next.nextUniform() == u;
                QVERIFY(u >= 0.0f && u < 1.0f);
            }
        }
        QVERIFY(same < 5);
    }

    // Every reading of the clock, to its ends and before 1970, gives a seed the command
    // line and the dialog accept.
    void seedFromTicksIsInRange_data()
    {
        QTest::addColumn<quint64>("ticks");
        QTest::addColumn<quint32>("seed");
        constexpr std::uint64_t largest = SeededRandomSource::largestSeed;
        QTest::addRow("zero") << quint64(0) << quint32(1);
        QTest::addRow("one") << quint64(1) << quint32(2);
        QTest::addRow("largest seed - 1") << quint64(largest - 1) << quint32(largest);
        QTest::addRow("largest seed") << quint64(largest) << quint32(1);
        QTest::addRow("2^32") << (quint64(1) << 32) << quint32(3);
        // 2^31 is 1 more than the largest seed, so 2^64 leaves 4 over and 2^64 - 1 leaves 3.
        QTest::addRow("before 1970, -1") << ~quint64(0) << quint32(4);
        QTest::addRow("before 1970, -largest seed") << quint64(0) - largest << quint32(5);
    }

    void seedFromTicksIsInRange()
    {
        QFETCH(quint64, ticks);
        QFETCH(quint32, seed);
        QCOMPARE(SeededRandomSource::seedFromTicks(ticks), seed);
    }

    // A seed from the clock is one the command line and the dialog accept, and changes.
    void seedFromClockIsInRange()
    {
        QSet<std::uint32_t> seen;
        for (int n = 0; n < 1000; ++n) {
            const std::uint32_t seed = SeededRandomSource::seedFromClock();
            QVERIFY(seed >= SeededRandomSource::smallestSeed);
            QVERIFY(seed <= SeededRandomSource::largestSeed);
            seen.insert(seed);
        }
        QVERIFY(seen.size() > 1);
    }
};

QTEST_APPLESS_MAIN(TestSeededRandomSource)
#include "tst_seededrandomsource.moc"
