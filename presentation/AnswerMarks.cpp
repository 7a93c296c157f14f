#include "AnswerMarks.h"

#include "MistakeNotes.h"
#include "Placeholders.h"
#include "TextBox.h"

#include <algorithm>
#include <vector>

namespace {

// Long enough for any sensible answer line; a pasted page is cut short.
constexpr std::size_t longestShownCharacters = 40;
constexpr std::string_view ellipsis = "\u2026";

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The typed line as it can be shown on one line: control characters become spaces, and
// a long line is cut after a whole character.
std::string shownLine(std::string_view line)
{
    std::string shown;
    std::size_t characters = 0;
    for (const char c : line) {
        if (!isContinuationByte(c) && characters++ == longestShownCharacters)
            return shown + std::string(ellipsis);
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    return shown;
}

std::string shownNumber(const TypedNumber& number, std::string_view decimalSeparator)
{
    std::string shown = number.negative ? "-" : "";
    shown += number.whole.empty() ? std::string_view("0") : std::string_view(number.whole);
    if (number.form == TypedNumber::Form::Fraction)
        shown += "/" + number.denominator;
    else if (!number.decimals.empty())
        shown += std::string(decimalSeparator) + number.decimals;
    return shown;
}

// What was read as the line's answer, with the units where a line holds two numbers; the
// line itself when it could not be read.
std::string shownAnswer(const LineVerdict& verdict, std::string_view decimalSeparator)
{
    const bool readable = verdict.numbers.size() == verdict.expectedNumbers
        && std::none_of(verdict.numbers.begin(), verdict.numbers.end(),
            [](const TypedNumber& n) { return n.form == TypedNumber::Form::Unreadable; });
    if (!readable)
        return shownLine(verdict.typedLine);
    if (verdict.expectedNumbers == 2)
        return shownLine(shownNumber(verdict.numbers[0], decimalSeparator) + " m; "
            + shownNumber(verdict.numbers[1], decimalSeparator) + " s");
    return shownLine(shownNumber(verdict.numbers[0], decimalSeparator));
}

// TRANSLATORS: a box's verdicts read out one after another; %1 the answer line, %2 what
// was read from the student's line.
constexpr std::string_view rightSummary = translatable("Línea %1: correcta (tu respuesta: %2).");
constexpr std::string_view wrongSummary = translatable("Línea %1: incorrecta (tu respuesta: %2).");

// The ends of the stages as the student read them, from the verdicts on what they typed
// for the distances and times.
EndReadings endReadings(const std::vector<LineVerdict>& verdicts)
{
    EndReadings readings;
    for (std::size_t stage = 0; stage < readings.size(); ++stage) {
        const std::vector<TypedNumber>& numbers = verdicts[stage].numbers;
        const bool whole = numbers.size() == 2 && numbers[0].form != TypedNumber::Form::Unreadable
            && numbers[1].form != TypedNumber::Form::Unreadable;
        if (whole)
            readings[stage] = EndReading{numbers[0], numbers[1]};
    }
    return readings;
}

// A wrong line's note and summary go on to name the mistake and work the answer out.
void mark(TextBox& box, Answer answer, const ExampleState& example,
    const std::vector<LineVerdict>& verdicts, const EndReadings& readings, const TextFormat& format,
    std::vector<JudgedLine>& judged)
{
    const NoteSentences& notes = describe(answer).notes;
    std::vector<LineMark> marks;
    std::string summary;
    for (std::size_t line = 0; line < verdicts.size(); ++line) {
        const LineVerdict& verdict = verdicts[line];
        if (verdict.mark == LineVerdict::Mark::NotTyped)
            continue;
        const bool right = verdict.mark == LineVerdict::Mark::Right;
        const std::string shown = shownAnswer(verdict, format.decimalSeparator);
        const std::string answerLine = std::to_string(line + 1);
        // Appended, not prefixed: GCC 12 warns falsely of overlapping copies in
        // `" " + std::string&&` once optimising, and the release build treats it as an error.
        std::string explanation;
        std::vector<Mistake> mistakes;
        if (!right) {
            mistakes = namedMistakes(answer, example, line, verdict.numbers, readings);
            explanation = ' ';
            explanation += wrongLineExplanation(
                answer, example, line, verdict.numbers, readings, mistakes, format);
        }
        judged.push_back({answer, line, right, std::move(mistakes)});
        const std::string note = fillPlaceholders(format.text(right ? notes.right : notes.wrong),
                                     {shown, std::to_string(verdict.typedLineNumber), answerLine})
            + explanation;
        marks.push_back({static_cast<int>(line), right, note});
        if (!summary.empty())
            summary += ' ';
        summary += fillPlaceholders(
                       format.text(right ? rightSummary : wrongSummary), {answerLine, shown})
            + explanation;
    }
    box.markLines(marks, summary);
}

} // namespace

std::vector<JudgedLine> markTypedAnswers(const ExampleState& example, const TypedAnswers& typed,
    const AnswerBoxes& boxes, const TextFormat& format)
{
    // Each box judged once: the distances and times serve as readings for the velocities.
    PerAnswer<std::vector<LineVerdict>> verdicts;
    for (const Answer answer : allAnswers)
        verdicts[answer] = describe(answer).judge(example, typed[answer]);
    const EndReadings readings = endReadings(verdicts[Answer::DistancesAndTimes]);
    std::vector<JudgedLine> judged;
    for (const Answer answer : allAnswers) {
        if (typed[answer].empty())
            continue;
        mark(*boxes[answer], answer, example, verdicts[answer], readings, format, judged);
    }
    return judged;
}
