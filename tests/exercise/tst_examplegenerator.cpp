/*
 * Checks generateExample and the int16 helpers it relies on. A ScriptedRandomSource replaces the
 * random numbers, so every stage time, distance and twips value can be predicted. The tests expect
 * each call to reseed the source once, take five draws and raise exampleCount by one. On every
 * third count the call makes d2 and d2Tw equal d1 and d1Tw to give a rest stage. The
 * static_asserts fix the field types and order of ExampleState, and the int16 tests require
 * overflow to throw int16::Overflow instead of wrapping.
 */
#include "ExampleGenerator.h"
#include "ExampleState.h"
#include "ExampleStateFields.h"
#include "Int16Arithmetic.h"
#include "ScriptedRandomSource.h"

#include <QtTest>

#include <cmath>
#include <cstddef>
#include <type_traits>

// The record keeps the field order and types it was designed with.
static_assert(std::is_same_v<decltype(ExampleState::t1), std::int16_t>);
static_assert(std::is_same_v<decltype(ExampleState::t3Tw), std::int16_t>);
static_assert(std::is_same_v<decltype(ExampleState::exampleCount), float>);
static_assert(std::is_same_v<decltype(ExampleState::vel3), float>);
static_assert(std::is_same_v<decltype(ExampleState::originX), std::int16_t>);
// Each field must lie after the one before it, so any reordering of ExampleState stops the build.
static_assert(offsetof(ExampleState, t1) < offsetof(ExampleState, d1)
    && offsetof(ExampleState, d1) < offsetof(ExampleState, t2)
    && offsetof(ExampleState, t2) < offsetof(ExampleState, d2)
    && offsetof(ExampleState, d2) < offsetof(ExampleState, d1Tw)
    && offsetof(ExampleState, d1Tw) < offsetof(ExampleState, d2Tw)
    && offsetof(ExampleState, d2Tw) < offsetof(ExampleState, t3)
    && offsetof(ExampleState, t3) < offsetof(ExampleState, d3)
    && offsetof(ExampleState, d3) < offsetof(ExampleState, t1Tw)
    && offsetof(ExampleState, t1Tw) < offsetof(ExampleState, t2Tw)
    && offsetof(ExampleState, t2Tw) < offsetof(ExampleState, t3Tw)
    && offsetof(ExampleState, t3Tw) < offsetof(ExampleState, exampleCount)
    && offsetof(ExampleState, exampleCount) < offsetof(ExampleState, totalDistance)
    && offsetof(ExampleState, totalDistance) < offsetof(ExampleState, vel1)
    && offsetof(ExampleState, vel1) < offsetof(ExampleState, vel2)
    && offsetof(ExampleState, vel2) < offsetof(ExampleState, vel3)
    && offsetof(ExampleState, vel3) < offsetof(ExampleState, unitTwips)
    && offsetof(ExampleState, unitTwips) < offsetof(ExampleState, originX));

namespace {

// The greatest float below 1. As the only scripted draw it gives the largest values the tests use:
// 17 9 28 14 34.
const float largestBelowOne = std::nextafter(1.0f, 0.0f);

// With unitTwips 120, each twips field the tests expect is its value times 120; for example, t1 3
// gives t1Tw 360 and d2 6 gives d2Tw 720.
ExampleState loadedState(float exampleCount = 0)
{
    ExampleState example;
    example.originX = 250;
    example.unitTwips = 120;
    example.exampleCount = exampleCount;
    return example;
}

} // namespace

class TestExampleGenerator : public QObject {
    Q_OBJECT

private slots:
    void createdZero()
    {
        const ExampleState example;
        // fieldsOf returns a tuple of every field, and the fold requires each one to compare equal
        // to zero, so a default-constructed state carries no leftover values.
        QVERIFY(std::apply([](auto... field) { return ((field == 0) && ...); }, fieldsOf(example)));
        QVERIFY(isRestExample(example)); // count 0 divides by 3; only counts >= 1 matter
    }

    void scriptedDraws_data()
    {
        QTest::addColumn<std::vector<float>>("numbers");
        QTest::addColumn<float>("countBefore");
        QTest::addColumn<QList<int>>("expected"); // t1 d1 t2 d2 t3 t1Tw t2Tw t3Tw d1Tw d2Tw

        const std::vector<float> zeros{0.0f};
        const std::vector<float> largest{largestBelowOne};
        const std::vector<float> mixed{0.5f, 0.25f, 0.999f, 0.3f, 0.61f};
        using Values = QList<int>;
        // A single zero answers all five draws and gives the smallest values, 3 4 6 6 8. Times
        // 120, those give twips of 360 720 960 for the times and 480 720 for the distances.
        QTest::addRow("zeros") << zeros << 0.0f << Values{3, 4, 6, 6, 8, 360, 720, 960, 480, 720};
        // Count 2 becomes 3, a rest example: d2 drops from 6 to d1's 4 and d2Tw to 480, while
        // every other value matches the row above.
        QTest::addRow("zeros, rest")
            << zeros << 2.0f << Values{3, 4, 6, 4, 8, 360, 720, 960, 480, 480};
        QTest::addRow("largest") << largest << 0.0f
                                 << Values{17, 9, 28, 14, 34, 2040, 3360, 4080, 1080, 1680};
        QTest::addRow("largest, rest")
            << largest << 5.0f << Values{17, 9, 28, 9, 34, 2040, 3360, 4080, 1080, 1080};
        // Count 3 becomes 4, which is not a multiple of three, so d2 8 stays apart from d1 5.
        QTest::addRow("mixed") << mixed << 3.0f
                               << Values{10, 5, 21, 8, 26, 1200, 2520, 3120, 600, 960};
        QTest::addRow("mixed, rest")
            << mixed << 8.0f << Values{10, 5, 21, 5, 26, 1200, 2520, 3120, 600, 600};
    }

    void scriptedDraws()
    {
        QFETCH(std::vector<float>, numbers);
        QFETCH(float, countBefore);
        QFETCH(QList<int>, expected);

        ExampleState example = loadedState(countBefore);
        ScriptedRandomSource random(numbers);
        generateExample(example, random);

        const QList<int> actual{example.t1, example.d1, example.t2, example.d2, example.t3,
            example.t1Tw, example.t2Tw, example.t3Tw, example.d1Tw, example.d2Tw};
        QCOMPARE(actual, expected);
        QCOMPARE(example.exampleCount, countBefore + 1);
        // Five draws are taken even on a rest example, where d2 is then replaced by d1.
        QCOMPARE(random.reseeds, 1);
        QCOMPARE(random.draws, std::size_t{5});
    }

    void everyThirdExampleRests()
    {
        ExampleState example = loadedState();
        ScriptedRandomSource random({0.7f, 0.2f, 0.4f, 0.9f, 0.1f});
        // The same five scripted numbers give every call the same values, so only the count
        // decides which examples rest.
        for (int number = 1; number <= 9; ++number) {
            generateExample(example, random);
            const bool rest = number % 3 == 0;
            QCOMPARE(example.exampleCount, float(number));
            QCOMPARE(isRestExample(example), rest);
            QCOMPARE(example.d2 == example.d1, rest);
            QCOMPARE(example.d2Tw == example.d1Tw, rest);
            // The rest rule changes d2 alone: the same draws give the same other values.
            QCOMPARE(example.t1, 13);
            QCOMPARE(example.d1, 5);
            QCOMPARE(example.t2, 19);
            QCOMPARE(example.t3, 21);
        }
        // Nine calls give nine reseeds and 9 * 5 = 45 draws.
        QCOMPARE(random.reseeds, 9);
        QCOMPARE(random.draws, std::size_t{45});
    }

    void counterStopsAt2To24_data()
    {
        QTest::addColumn<float>("countBefore");
        QTest::addColumn<float>("countAfter");
        QTest::addColumn<bool>("rest");
        // 16777214 + 1 = 16777215 = 2^24 - 1, a multiple of three, so that example rests.
        QTest::addRow("2^24 - 2") << 16777214.0f << 16777215.0f << true;
        QTest::addRow("2^24 - 1") << 16777215.0f << 16777216.0f << false;
        // Above 2^24 a float cannot hold every integer, and 16777216 + 1 rounds back to 16777216.
        // The count therefore stops, and because 2^24 is not a multiple of three, the example does
        // not rest.
        QTest::addRow("2^24 stays") << 16777216.0f << 16777216.0f << false;
    }

    void counterStopsAt2To24()
    {
        QFETCH(float, countBefore);
        QFETCH(float, countAfter);
        QFETCH(bool, rest);

        ExampleState example = loadedState(countBefore);
        ScriptedRandomSource random({0.0f});
        generateExample(example, random);
        QCOMPARE(example.exampleCount, countAfter);
        QCOMPARE(isRestExample(example), rest);
        QCOMPARE(example.d2 == example.d1, rest);
    }

    void leavesAnswersAndD3Alone()
    {
        ExampleState example = loadedState();
        example.vel1 = 1.5f;
        example.vel2 = 0.5f;
        example.vel3 = -2.25f;
        example.totalDistance = 18.0f;
        // Counts run 1 to 4, so the third call is a rest example, and the fields below must still
        // survive it.
        ScriptedRandomSource random({0.3f});
        for (int i = 0; i < 4; ++i)
            generateExample(example, random);
        // Only times, distances, their twips and the count are written. The answers, d3, unitTwips
        // and originX keep the values set here.
        QCOMPARE(example.vel1, 1.5f);
        QCOMPARE(example.vel2, 0.5f);
        QCOMPARE(example.vel3, -2.25f);
        QCOMPARE(example.totalDistance, 18.0f);
        QCOMPARE(example.d3, 0);
        QCOMPARE(example.unitTwips, 120);
        QCOMPARE(example.originX, 250);
    }

    void overflowIsAnError_data()
    {
        QTest::addColumn<std::function<std::int16_t()>>("operation");
        // Each true result lies just outside [-32768, 32767]: 32768, -32769, 182 * 181 = 32942 and
        // 32768.
        QTest::addRow("sum") << std::function([] { return int16::add(32767, 1); });
        QTest::addRow("difference") << std::function([] { return int16::subtract(-32768, 1); });
        QTest::addRow("product") << std::function([] { return int16::multiply(182, 181); });
        QTest::addRow("negation") << std::function([] { return int16::negate(-32768); });
    }

    void overflowIsAnError()
    {
        QFETCH(std::function<std::int16_t()>, operation);
        QVERIFY_THROWS_EXCEPTION(int16::Overflow, operation());
    }

    void limitsAreNotOverflow()
    {
        // Results exactly at the bounds are returned unchanged; for example, -256 * 128 = -32768.
        QCOMPARE(int16::add(32766, 1), 32767);
        QCOMPARE(int16::subtract(-32767, 1), -32768);
        QCOMPARE(int16::multiply(-256, 128), -32768);
        QCOMPARE(int16::negate(-32767), 32767);
    }

    void overflowingScaleRaises()
    {
        // 34 s at 1000 twips a second does not fit 16 bits: the generator must not wrap it.
        ExampleState example = loadedState();
        example.unitTwips = 1000;
        ScriptedRandomSource random({largestBelowOne});
        try {
            generateExample(example, random);
            QFAIL("no overflow raised");
        } catch (const int16::Overflow& error) {
            // The message is fixed text, compared as a C string.
            QCOMPARE(error.what(), "16-bit overflow");
        }
    }
};

// Runs the slots without creating an application object; the moc include supplies the Q_OBJECT
// code for a class defined in a .cpp file.
QTEST_APPLESS_MAIN(TestExampleGenerator)
#include "tst_examplegenerator.moc"
