#include "AnswerReader.h"

#include <algorithm>

namespace {

constexpr std::string_view minusSign = "\u2212";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSeparator(char c)
{
    return c == '.' || c == ',';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Runs begin and end with a digit, so no part of one split at a slash or a separator is
// empty.
bool isAllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), isDigit);
}

// The length of the sign that ends at `end`, or 0 when none does.
std::size_t signLengthBefore(std::string_view line, std::size_t end)
{
    if (end >= 1 && (line[end - 1] == '-' || line[end - 1] == '+'))
        return 1;
    if (end >= minusSign.size()
        && line.substr(end - minusSign.size(), minusSign.size()) == minusSign)
        return minusSign.size();
    return 0;
}

// Reads a run of digits, separators and slashes that begins and ends with a digit, and
// the sign in front of it. A sign right after a digit is a dash between two numbers,
// not a sign; a sign right after another sign makes the number unreadable.
TypedNumber readNumber(std::string_view line, std::size_t start, std::size_t end)
{
    const std::string_view run = line.substr(start, end - start);
    TypedNumber number;

    const std::size_t signLength = signLengthBefore(line, start);
    bool doubledSign = false;
    std::size_t signStart = start;
    if (signLength > 0) {
        const std::size_t before = start - signLength;
        if (before > 0 && isDigit(line[before - 1])) {
            // "3-2": two numbers and a dash.
        } else {
            doubledSign = signLengthBefore(line, before) > 0;
            number.negative = line[before] != '+';
            signStart = before;
        }
    }
    number.written = std::string(line.substr(signStart, end - signStart));
    if (doubledSign)
        return number;

    const std::size_t slash = run.find('/');
    const std::size_t separator = run.find_first_of(".,");
    if (slash != std::string_view::npos) {
        const std::string_view numerator = run.substr(0, slash);
        const std::string_view denominator = run.substr(slash + 1);
        if (isAllDigits(numerator) && isAllDigits(denominator)
            && denominator.find_first_not_of('0') != std::string_view::npos) {
            number.form = TypedNumber::Form::Fraction;
            number.whole = numerator;
            number.denominator = denominator;
        }
    } else if (separator == std::string_view::npos) {
        number.form = TypedNumber::Form::Decimal;
        number.whole = run;
    } else if (separator > 0 && isAllDigits(run.substr(separator + 1))) {
        number.form = TypedNumber::Form::Decimal;
        number.whole = run.substr(0, separator);
        number.decimals = run.substr(separator + 1);
    }
    return number;
}

} // namespace

std::vector<std::string_view> answerLines(std::string_view typed)
{
    std::vector<std::string_view> lines;
    while (!typed.empty()) {
        const std::size_t lineEnd = std::min(typed.find('\n'), typed.size());
        const std::string_view line = typed.substr(0, lineEnd);
        if (!std::all_of(line.begin(), line.end(), isBlank))
            lines.push_back(line);
        typed.remove_prefix(std::min(lineEnd + 1, typed.size()));
    }
    return lines;
}

std::vector<TypedNumber> lastNumbers(std::string_view line, std::size_t count)
{
    std::vector<TypedNumber> numbers;
    std::size_t i = 0;
    while (i < line.size()) {
        const bool startsNumber = isDigit(line[i])
            || (isSeparator(line[i]) && i + 1 < line.size() && isDigit(line[i + 1]));
        if (!startsNumber) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (
            end < line.size() && (isDigit(line[end]) || isSeparator(line[end]) || line[end] == '/'))
            ++end;
        // A separator or slash at the end is punctuation: "6." closes a sentence, "6," a list item.
        while (!isDigit(line[end - 1]))
            --end;
        numbers.push_back(readNumber(line, i, end));
        if (numbers.size() > count)
            numbers.erase(numbers.begin());
        i = end;
    }
    return numbers;
}
