#include "AnswerMarks.h"

#include "AnswerJudge.h"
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

// Names the answer of each answer line of a box, for a note to say what a typed line was
// compared with.
using AnswerName = std::string (*)(std::size_t line);

std::string totalDistanceName(std::size_t)
{
    return "la distancia total";
}

std::string velocityName(std::size_t line)
{
    return "la velocidad del tramo " + std::to_string(line + 1);
}

std::string endOfStageName(std::size_t line)
{
    return "la distancia y el tiempo al final del tramo " + std::to_string(line + 1);
}

void mark(TextBox& box, const std::vector<LineVerdict>& verdicts, AnswerName answerName,
    std::string_view decimalSeparator)
{
    std::vector<LineMark> marks;
    std::string summary;
    for (std::size_t line = 0; line < verdicts.size(); ++line) {
        const LineVerdict& verdict = verdicts[line];
        if (verdict.mark == LineVerdict::Mark::NotTyped)
            continue;
        const bool right = verdict.mark == LineVerdict::Mark::Right;
        const std::string answer = shownAnswer(verdict, decimalSeparator);
        // TRANSLATORS: the verdict, what was read from the student's line, that line's
        // number in their text, and the answer it was compared with.
        const std::string note = std::string(right ? "Correcta" : "Incorrecta")
                                     .append(". Tu respuesta: ")
                                     .append(answer)
                                     .append(" (línea ")
                                     .append(std::to_string(verdict.typedLineNumber))
                                     .append(" de tu texto), comparada con ")
                                     .append(answerName(line))
                                     .append(".");
        marks.push_back({static_cast<int>(line), right, note});
        if (!summary.empty())
            summary += ' ';
        summary.append("Línea ")
            .append(std::to_string(line + 1))
            .append(right ? ": correcta" : ": incorrecta")
            .append(" (tu respuesta: ")
            .append(answer)
            .append(").");
    }
    box.markLines(marks, summary);
}

} // namespace

void markTypedAnswers(const ExampleState& example, const TypedAnswers& typed, TextBox& text1,
    TextBox& text2, TextBox& text3, std::string_view decimalSeparator)
{
    if (!typed.totalDistance.empty())
        mark(text1, judgeTotalDistance(example, typed.totalDistance), totalDistanceName,
            decimalSeparator);
    if (!typed.velocities.empty())
        mark(text2, judgeVelocities(example, typed.velocities), velocityName, decimalSeparator);
    if (!typed.distancesAndTimes.empty())
        mark(text3, judgeDistancesAndTimes(example, typed.distancesAndTimes), endOfStageName,
            decimalSeparator);
}
