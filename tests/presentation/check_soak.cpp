// A million examples from the real clock-seeded source, generated, solved and written
// out: every invariant holds, nothing overflows and every text reads back as its numbers.
#include "AnswerJudge.h"
#include "ClockRandomSource.h"
#include "ExampleGenerator.h"
#include "ExampleSolver.h"
#include "ExampleState.h"
#include "RecordingTextBox.h"
#include "ResultTexts.h"
#include "TextFormats.h"

#include <QtTest>

#include <charconv>
#include <cmath>

namespace {

// exampleCount is compared as a float. A float holds every integer up to 2^24 exactly, so one
// million compares exactly.
constexpr int examples = 1'000'000;

// The number that follows `label` in `text`, read with the point as separator.
double numberAfter(std::string_view text, std::string_view label)
{
    // Only the first occurrence of the label is used. A missing label, or one not followed by a
    // number, throws.
    const auto start = text.find(label);
    if (start == std::string_view::npos)
        throw std::runtime_error("missing " + std::string(label));
    const char* first = text.data() + start + label.size();
    double value = 0;
    // std::from_chars reads with '.' as the separator whatever the locale, so a comma would end
    // the number early.
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc())
        throw std::runtime_error("no number after " + std::string(label));
    return value;
}

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    // Splits only at "\r\n". The rest after the last break is always pushed, so text with no break
    // gives one line and a trailing "\r\n" gives an empty last line.
    for (std::size_t end; (end = text.find("\r\n")) != std::string_view::npos;
         text.remove_prefix(end + 2))
        lines.push_back(text.substr(0, end));
    lines.push_back(text);
    return lines;
}

bool within(int value, int low, int high)
{
    return low <= value && value <= high;
}

} // namespace

class CheckSoak : public QObject {
    Q_OBJECT

private slots:
    void millionExamples()
    {
        ExampleState example;
        // Times and distances in twips must come out as the value times 120, as the invariant
        // below checks.
        example.originX = 250;
        example.unitTwips = 120;
        ClockRandomSource random;
        RecordingBoxes boxes;
        const RecordingTextBox &text1 = boxes.text1, &text2 = boxes.text2, &text3 = boxes.text3;

        for (int number = 1; number <= examples; ++number) {
            generateExample(example, random);
            QVERIFY(solveExample(example));
            boxes.log.clear();
            buildResultTexts(example, boxes.all(), spanishText());

            const int t1 = example.t1, d1 = example.d1, t2 = example.t2, d2 = example.d2,
                      t3 = example.t3;
            // On every third example the second stage must keep the distance unchanged. On the
            // others it must grow by 2 to 5.
            const bool rest = number % 3 == 0;
            if (!(within(t1, 3, 17) && within(d1, 4, 9) && within(t2 - t1, 3, 11)
                    && (rest ? d2 == d1 : within(d2 - d1, 2, 5)) && within(t3 - t2, 2, 6)
                    && example.d3 == 0 && example.t1Tw == t1 * 120 && example.t2Tw == t2 * 120
                    && example.t3Tw == t3 * 120 && example.d1Tw == d1 * 120
                    && example.d2Tw == d2 * 120 && example.exampleCount == float(number)))
                QFAIL(qPrintable(QString("example %1 breaks an invariant").arg(number)));

            QCOMPARE(numberAfter(text1.text, "recorrido total= "), double(example.totalDistance));
            const auto velocities = linesOf(text2.text);
            const auto stageEnds = linesOf(text3.text);
            QCOMPARE(velocities.size(), std::size_t{3});
            QCOMPARE(stageEnds.size(), std::size_t{3});
            const float velocity[] = {example.vel1, example.vel2, example.vel3};
            // The third stage always ends at distance 0, since the invariant requires d3 == 0.
            const int distance[] = {d1, d2, 0};
            const int time[] = {t1, t2, t3};
            for (std::size_t stage = 0; stage < 3; ++stage) {
                const std::string number = std::to_string(stage + 1);
                const double shown = numberAfter(velocities[stage], "veloc " + number + " = ");
                // A shown velocity may differ from the stored one by up to 1 /
                // toleranceDenominator, plus 1e-6 for float rounding.
                if (std::abs(shown - double(velocity[stage])) > 1.0 / toleranceDenominator + 1e-6)
                    QFAIL(qPrintable(QString::fromStdString(text2.text)));
                QCOMPARE(numberAfter(stageEnds[stage], "distan " + number + "= "),
                    double(distance[stage]));
                QCOMPARE(numberAfter(stageEnds[stage], "; t= "), double(time[stage]));
            }
        }
    }
};

QTEST_APPLESS_MAIN(CheckSoak)
#include "check_soak.moc"
