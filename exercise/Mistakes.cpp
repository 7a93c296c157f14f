/*
 * Builds, for each kind of answer line, the wrong values that known mistakes would give for the
 * current example, dropping those within tolerance of the right value; mistakesMade then matches a
 * student's typed numbers against such a list. Values stay exact quotients with positive
 * denominators, so comparisons cross-multiply instead of dividing.
 */
#include "Mistakes.h"

#include "AnswerJudge.h"
#include "ExampleState.h"
#include "Int16Arithmetic.h"

#include <array>
#include <cstdlib>

// |a/b - c/d| <= 1/200 exactly when 200 |ad - cb| <= bd, for b, d > 0.
bool withinTolerance(Quotient a, Quotient b)
{
    // Cross-multiplied in long so that no quotient is rounded; both denominators must be positive,
    // or the inequality turns around.
    const long difference = static_cast<long>(a.numerator) * b.denominator
        - static_cast<long>(b.numerator) * a.denominator;
    return std::labs(difference) * toleranceDenominator
        <= static_cast<long>(a.denominator) * b.denominator;
}

namespace {

// The quotient with its sign on the numerator, as the judge wants it.
Quotient withSignOnTop(std::int16_t numerator, std::int16_t denominator)
{
    // For example, a time over a falling change, 4 over -8, becomes -4/8, which keeps
    // withinTolerance's rule of positive denominators.
    return denominator < 0 ? Quotient{int16::negate(numerator), int16::negate(denominator)}
                           : Quotient{numerator, denominator};
}

Quotient whole(std::int16_t value)
{
    return {value, 1};
}

// The ends of the stages, the start included: (0, 0), (t1, d1), (t2, d2), (t3, 0).
struct Ends {
    std::array<std::int16_t, 4> times;
    std::array<std::int16_t, 4> distances;
};

Ends endsOf(const ExampleState& example)
{
    return {{0, example.t1, example.t2, example.t3}, {0, example.d1, example.d2, example.d3}};
}

// Adds a mistake unless its values are the right ones. Two mistakes may give the same
// values: a student who typed them may have made either, and both are named.
void addIfMistaken(std::vector<MistakenValues>& mistakes, Mistake mistake,
    const std::vector<Quotient>& values, const std::vector<Quotient>& right)
{
    // Compares entry by entry, so other must hold at least as many values as values does.
    const auto same = [&](const std::vector<Quotient>& other) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!withinTolerance(values[i], other[i]))
                return false;
        }
        return true;
    };
    if (!same(right))
        mistakes.push_back(MistakenValues{mistake, values});
}

// The right value rounded to `decimals` places, halves away from zero, as a quotient.
Quotient rounded(Quotient value, int decimals)
{
    int scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const long scaled = static_cast<long>(value.numerator) * scale * 2;
    const long twice = static_cast<long>(value.denominator);
    // Adds half the denominator before dividing by it, which rounds |n·scale/d| to the nearest
    // value with halves going up; the sign is put back afterwards. For example, 7/4 at one decimal
    // gives scaled 140, then (140 + 4) / 8 = 18, so 18/10.
    const long nearest = (std::labs(scaled) + twice) / (2 * twice);
    return {int16::checked(static_cast<std::int32_t>(scaled < 0 ? -nearest : nearest)),
        static_cast<std::int16_t>(scale)};
}

// The decimals the window gives a velocity.
constexpr int velocityDecimals = 2;

} // namespace

std::vector<MistakenValues> totalDistanceMistakes(const ExampleState& example)
{
    // The right total is 2·d2; for example, d1 = 6 and d2 = 9 give 18, against 9 for the way out
    // only and 6 + 9 + d3 for the ends added up.
    const std::vector<Quotient> right(1, whole(totalPath(example)));
    std::vector<MistakenValues> mistakes;
    addIfMistaken(mistakes, Mistake::FinalDistanceForTotal, {whole(example.d3)}, right);
    addIfMistaken(mistakes, Mistake::FarthestPointForTotal, {whole(example.d2)}, right);
    addIfMistaken(mistakes, Mistake::EndDistancesAdded,
        {whole(int16::add(int16::add(example.d1, example.d2), example.d3))}, right);
    return mistakes;
}

std::vector<MistakenValues> velocityMistakes(const ExampleState& example, std::size_t stage)
{
    // stage must be 0, 1 or 2, because stage + 1 indexes the four ends with no check.
    const Ends ends = endsOf(example);
    const std::int16_t endTime = ends.times[stage + 1];
    const std::int16_t endDistance = ends.distances[stage + 1];
    const std::int16_t duration = int16::subtract(endTime, ends.times[stage]);
    const std::int16_t change = int16::subtract(endDistance, ends.distances[stage]);
    const Quotient velocity = withSignOnTop(change, duration);
    const std::vector<Quotient> right(1, velocity);

    std::vector<MistakenValues> mistakes;
    addIfMistaken(
        mistakes, Mistake::DistanceOverEndTime, {withSignOnTop(endDistance, endTime)}, right);
    addIfMistaken(mistakes, Mistake::ChangeOverEndTime, {withSignOnTop(change, endTime)}, right);
    // Skipped while the body rests, where time over distance would divide by zero.
    if (change != 0)
        addIfMistaken(
            mistakes, Mistake::TimeOverDistance, {withSignOnTop(duration, change)}, right);
    // Only a negative change has a sign to lose.
    if (change < 0)
        addIfMistaken(
            mistakes, Mistake::SignLost, {withSignOnTop(int16::negate(change), duration)}, right);
    // Rounded to one decimal, and to none where that gives another value (2.04 gives 2.0
    // and 2: one value, listed once).
    const Quotient oneDecimal = rounded(velocity, velocityDecimals - 1);
    const Quotient noDecimals = rounded(velocity, 0);
    // For example, 3/7 (about 0.43) gives 4/10 and 0/1, both beyond tolerance, so both are kept.
    addIfMistaken(mistakes, Mistake::RoundedTooEarly, {oneDecimal}, right);
    if (!withinTolerance(oneDecimal, noDecimals))
        addIfMistaken(mistakes, Mistake::RoundedTooEarly, {noDecimals}, right);
    return mistakes;
}

std::vector<MistakenValues> distanceAndTimeMistakes(const ExampleState& example, std::size_t stage)
{
    const Ends ends = endsOf(example);
    const std::int16_t endTime = ends.times[stage + 1];
    const std::int16_t endDistance = ends.distances[stage + 1];
    const std::vector<Quotient> right{whole(endDistance), whole(endTime)};

    std::vector<MistakenValues> mistakes;
    // In stage 1 the change and the duration equal the end's distance and time, so they are tried
    // only in later stages.
    if (stage > 0) {
        addIfMistaken(mistakes, Mistake::ChangeForDistance,
            {whole(int16::subtract(endDistance, ends.distances[stage])), whole(endTime)}, right);
        addIfMistaken(mistakes, Mistake::DurationForTime,
            {whole(endDistance), whole(int16::subtract(endTime, ends.times[stage]))}, right);
    }
    // Only the last stage has a way back, so only there does the path differ from the distance.
    if (stage == 2)
        addIfMistaken(
            mistakes, Mistake::PathForDistance, {whole(totalPath(example)), whole(endTime)}, right);
    addIfMistaken(mistakes, Mistake::Swapped, {whole(endTime), whole(endDistance)}, right);
    return mistakes;
}

std::vector<Mistake> mistakesMade(
    const std::vector<TypedNumber>& typed, const std::vector<MistakenValues>& candidates)
{
    std::vector<Mistake> made;
    for (const MistakenValues& candidate : candidates) {
        // Numbers typed beyond the line's values are not looked at; the result follows the order
        // of candidates.
        if (typed.size() < candidate.values.size())
            continue;
        bool gives = true;
        for (std::size_t i = 0; i < candidate.values.size(); ++i)
            gives = gives
                && isCloseEnough(
                    typed[i], candidate.values[i].numerator, candidate.values[i].denominator);
        if (gives)
            made.push_back(candidate.mistake);
    }
    return made;
}
