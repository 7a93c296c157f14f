/*
 * Checks the mistake tables and mistakesMade, which names mistakes from typed answers. linesOf
 * splits an example into seven answer lines, each holding its right values and its MistakenValues:
 * the total, then for each stage its velocity and its end distance and time. One test prints every
 * table of a fixed example as text. The other types right, mistaken, far and shortened answers
 * from generated sheets as exact fractions and checks which mistakes are named.
 */
#include "AnswerJudge.h"
#include "Examples.h"
#include "Mistakes.h"

#include <QtTest>

#include <cstdlib>

namespace {

QString nameOf(Mistake mistake)
{
    // The cast indexes this array, so the names must follow Mistake's enumerator order, and each
    // enumerator needs a name at its place.
    const char* const names[] = {"distance/end time", "change/end time", "time/distance",
        "sign lost", "rounded", "change for distance", "path for distance", "duration for time",
        "swapped", "final distance", "farthest point", "end distances added"};
    return names[static_cast<int>(mistake)];
}

// "name: 9/10" or "name: 3/1 10/1", one a mistake.
QStringList listed(const std::vector<MistakenValues>& mistakes)
{
    QStringList lines;
    for (const MistakenValues& mistake : mistakes) {
        QString line = nameOf(mistake.mistake) + ":";
        for (const Quotient& value : mistake.values)
            line += QString(" %1/%2").arg(value.numerator).arg(value.denominator);
        lines << line;
    }
    return lines;
}

// The value as a student would type it as a fraction, exactly.
TypedNumber typedExactly(Quotient value)
{
    TypedNumber typed;
    typed.form = TypedNumber::Form::Fraction;
    // The sign goes in negative and whole holds the magnitude, so -9/4 becomes negative, whole 9
    // and denominator 4.
    typed.negative = value.numerator < 0;
    typed.whole = std::to_string(std::abs(value.numerator));
    typed.denominator = std::to_string(value.denominator);
    return typed;
}

std::vector<TypedNumber> typedExactly(const std::vector<Quotient>& values)
{
    std::vector<TypedNumber> typed;
    for (const Quotient& value : values)
        typed.push_back(typedExactly(value));
    return typed;
}

// Every answer line of an example: its right values and the mistakes it can show.
struct Line {
    std::vector<Quotient> right;
    std::vector<MistakenValues> mistakes;
};

std::vector<Line> linesOf(const ExampleState& example)
{
    std::vector<Line> lines;
    // The total line has a single right value, the path over 1.
    lines.push_back({{{totalPath(example), 1}}, totalDistanceMistakes(example)});
    const auto velocities = stageVelocities(example);
    const std::int16_t distances[] = {example.d1, example.d2, example.d3};
    const std::int16_t times[] = {example.t1, example.t2, example.t3};
    // For each stage, a velocity line comes first and then a two-value line with the end distance
    // and end time.
    for (std::size_t stage = 0; stage < 3; ++stage) {
        lines.push_back({{velocities[stage]}, velocityMistakes(example, stage)});
        lines.push_back(
            {{{distances[stage], 1}, {times[stage], 1}}, distanceAndTimeMistakes(example, stage)});
    }
    return lines;
}

} // namespace

class TestMistakes : public QObject {
    Q_OBJECT

private slots:
    // The worked example: ends 6 m at 4 s, 9 m at 10 s, 0 m at 14 s; velocities 3/2, 1/2
    // and -9/4; total 18.
    void valuesOfTheWorkedExample_data()
    {
        QTest::addColumn<QStringList>("mistakes");
        QTest::addColumn<QStringList>("expected");
        const ExampleState example = exampleOf(4, 6, 10, 9, 14);

        // In stage 1 the distance over the end time is the right method, and so is the
        // change over it: neither is a mistake there.
        QTest::addRow("velocity 1") << listed(velocityMistakes(example, 0))
                                    << QStringList{"time/distance: 4/6", "rounded: 2/1"};
        // 1/2 rounded to one decimal is still right.
        QTest::addRow("velocity 2")
            << listed(velocityMistakes(example, 1))
            << QStringList{"distance/end time: 9/10", "change/end time: 3/10", "time/distance: 6/3",
                   "rounded: 1/1"};
        // -9/4 = -2.25 rounds to -2.3 and to -2, and dropping the minus gives 9/4.
        QTest::addRow("velocity 3")
            << listed(velocityMistakes(example, 2))
            << QStringList{"distance/end time: 0/14", "change/end time: -9/14",
                   "time/distance: -4/9", "sign lost: 9/4", "rounded: -23/10", "rounded: -2/1"};
        // 51/25 = 2.04 rounds to 2.0 and to 2: one value, listed once.
        QTest::addRow("velocity rounding to the same value twice")
            << listed(velocityMistakes(exampleOf(25, 51, 30, 60, 40), 0))
            << QStringList{"time/distance: 25/51", "rounded: 20/10"};
        // At stage 1 the change equals the distance and the duration equals the end time, so only
        // the swap remains as a mistake.
        QTest::addRow("end of stage 1")
            << listed(distanceAndTimeMistakes(example, 0)) << QStringList{"swapped: 4/1 6/1"};
        // The change 9-6 = 3 replaces the distance, and the duration 10-4 = 6 replaces the time.
        QTest::addRow("end of stage 2") << listed(distanceAndTimeMistakes(example, 1))
                                        << QStringList{"change for distance: 3/1 10/1",
                                               "duration for time: 9/1 6/1", "swapped: 10/1 9/1"};
        // The path to 14 s is 6 + 3 + 9 = 18, given as a wrong distance beside the right time.
        QTest::addRow("end of stage 3")
            << listed(distanceAndTimeMistakes(example, 2))
            << QStringList{"change for distance: -9/1 14/1", "duration for time: 0/1 4/1",
                   "path for distance: 18/1 14/1", "swapped: 14/1 0/1"};
        // Against the right 18: the walk ends at 0 m, its farthest point is 9 m, and the end
        // distances add to 6 + 9 + 0 = 15.
        QTest::addRow("total") << listed(totalDistanceMistakes(example))
                               << QStringList{"final distance: 0/1", "farthest point: 9/1",
                                      "end distances added: 15/1"};
    }

    void valuesOfTheWorkedExample()
    {
        QFETCH(QStringList, mistakes);
        QFETCH(QStringList, expected);
        QCOMPARE(mistakes, expected);
    }

    // Over the examples of many sheets: each mistake's values are named as that mistake
    // (and as any other giving the same values); the right values name none; a value far
    // from everything names none; and a line typed short names none.
    void namedOverTheGeneratorsRange()
    {
        // 40 seeds of 150 examples each give 6000 examples with seven lines apiece.
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            for (const ExampleState& example : examplesOf(seed, 150)) {
                for (const Line& line : linesOf(example)) {
                    // The right values, typed exactly, must name no mistake.
                    QVERIFY(mistakesMade(typedExactly(line.right), line.mistakes).empty());
                    for (const MistakenValues& mistake : line.mistakes) {
                        const std::vector<Mistake> named
                            = mistakesMade(typedExactly(mistake.values), line.mistakes);
                        QVERIFY(
                            std::find(named.begin(), named.end(), mistake.mistake) != named.end());
                        // Any further mistake named must have listed values that isCloseEnough
                        // matches to those typed, so a mistake is named only when its own values
                        // fit.
                        for (const Mistake other : named) {
                            const auto gives = [&](const MistakenValues& candidate) {
                                return candidate.mistake == other
                                    && std::equal(candidate.values.begin(), candidate.values.end(),
                                        typedExactly(mistake.values).begin(),
                                        [](Quotient value, const TypedNumber& typed) {
                                            return isCloseEnough(
                                                typed, value.numerator, value.denominator);
                                        });
                            };
                            QVERIFY(std::any_of(line.mistakes.begin(), line.mistakes.end(), gives));
                        }
                    }
                    std::vector<Quotient> far = line.right;
                    // Adding 1000 whole units to the first value moves it far from every right and
                    // mistaken value.
                    far[0].numerator
                        = static_cast<std::int16_t>(far[0].numerator + 1000 * far[0].denominator);
                    QVERIFY(mistakesMade(typedExactly(far), line.mistakes).empty());
                    // Only for two-value lines that have mistakes: typing just the first value of
                    // the first mistake must name nothing.
                    if (line.right.size() == 2 && !line.mistakes.empty()) {
                        const std::vector<TypedNumber> typed
                            = typedExactly(line.mistakes.front().values);
                        QVERIFY(mistakesMade({typed.front()}, line.mistakes).empty());
                    }
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestMistakes)
#include "tst_mistakes.moc"
