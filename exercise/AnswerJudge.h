#pragma once

#include "AnswerReader.h"

#include <string_view>
#include <vector>

struct ExampleState;

// Judges what the student typed into an answer box against the exact answers of the
// example, line by line. It reads only the box's text and the example; showing the
// verdicts is left to the caller.
struct LineVerdict {
    enum class Mark { NotTyped, Right, Wrong };

    Mark mark = Mark::NotTyped;
    std::string_view typedLine; // a view into the judged text
    std::size_t typedLineNumber = 0; // counted from 1 in the judged text; 0 when nothing answers
    std::size_t expectedNumbers = 0; // how many numbers the line's answer holds
    std::vector<TypedNumber> numbers; // the numbers read as the line's answer; may be fewer
};

// One verdict per answer line of each box, read as AnswerReader reads them: the total distance; the
// velocity of each stage; the distance and time at the end of each stage.
std::vector<LineVerdict> judgeTotalDistance(const ExampleState& example, std::string_view typed);
std::vector<LineVerdict> judgeVelocities(const ExampleState& example, std::string_view typed);
std::vector<LineVerdict> judgeDistancesAndTimes(
    const ExampleState& example, std::string_view typed);

// A typed answer counts as right within 1/200 = 0.005 of the exact value, enough for a
// velocity rounded to two decimals. Whatever else grades answers (a quiz) uses the same.
inline constexpr int toleranceDenominator = 200;

// Whether the typed number lies within the tolerance of numerator / denominator
// (denominator > 0), decided exactly, however many digits it has.
bool isCloseEnough(const TypedNumber& typed, int numerator, int denominator);
