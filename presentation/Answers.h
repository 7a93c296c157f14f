#pragma once

#include "AnswerJudge.h"
#include "TextFormat.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct ExampleState;

// The three answers the student works out, in the order of the window's boxes: the total
// distance (Text1), the velocity of each stage (Text2), the distance and time at the end
// of each stage (Text3). Each is described once, here: what the window, the sheet and the
// quiz say of an answer comes from its description.
enum class Answer { TotalDistance, Velocities, DistancesAndTimes };
inline constexpr std::array<Answer, 3> allAnswers
    = {Answer::TotalDistance, Answer::Velocities, Answer::DistancesAndTimes};

// One thing for each answer, looked up by the answer.
template <typename Item> struct PerAnswer {
    std::array<Item, allAnswers.size()> items{};

    Item& operator[](Answer answer) { return items[static_cast<std::size_t>(answer)]; }
    const Item& operator[](Answer answer) const { return items[static_cast<std::size_t>(answer)]; }
};

// A value of an answer line: exactly, as a quotient of whole numbers, and as the window's
// box writes it.
struct AnswerValue {
    int numerator = 0;
    int denominator = 1;
    std::string shown;
    // The value with its unit (a catalogue's key, "%1 m/s").
    std::string_view withUnit;
};

// The values of one answer line: one, or a distance and a time.
using AnswerLine = std::vector<AnswerValue>;

// The notes on a line the student typed, right and wrong: %1 is what was read from it, %2
// its number in their text, %3 the answer line's stage.
struct NoteSentences {
    std::string_view right;
    std::string_view wrong;
};

struct AnswerDescription {
    // The window's box that shows it.
    std::string_view box;
    std::string_view heading;
    // Its answer lines: the box's lines, a sheet's lines to write on, a quiz's lines.
    std::size_t lines;
    // The box's text as "Calcula" writes it, its lines parted by CR LF.
    std::string (*text)(const ExampleState& solved, const TextFormat& format);
    // The values of each answer line.
    std::vector<AnswerLine> (*lineValues)(const ExampleState& solved, const TextFormat& format);
    // What the student typed for it, judged line by line.
    std::vector<LineVerdict> (*judge)(const ExampleState& example, std::string_view typed);
    NoteSentences notes;
    // A line of a quiz question: with several lines, %1 is the stage and the blanks
    // follow; with one, the blanks start at %1.
    std::string_view quizLine;
};

const AnswerDescription& describe(Answer answer);

// The answers as the window shows them from the top down, and as sheets and quizzes list
// them: the velocities, the distances and times, the total.
std::array<Answer, 3> answersFromTheTop();
