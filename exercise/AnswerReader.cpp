#include "AnswerReader.h"

#include "AnswerWords.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view minusSign = "\u2212";
constexpr std::string_view superscriptMinus = "\u207B";
constexpr std::string_view superscriptOne = "\u00B9";
constexpr std::string_view middleDot = "\u00B7";
constexpr std::string_view rightQuote = "\u2019";

// Far beyond any answer, and small enough that applying the power costs little.
constexpr int largestExponent = 100;
// Larger label digits name no answer line; the cap keeps their value from overflowing.
constexpr std::size_t largestLabel = 1000;

constexpr std::size_t none = std::string_view::npos;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isDecimalPoint(char c)
{
    return c == '.' || c == ',';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool isAllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), isDigit);
}

char lowerCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWith(std::string_view text, std::size_t at, std::string_view start)
{
    return text.substr(at).starts_with(start);
}

// The length in bytes of the letter at `at`, or 0 when none starts there. Beyond ASCII, the
// characters up to U+00BF (blanks, signs) and from U+2000 to U+2FFF (punctuation, signs
// of mathematics, arrows) are no letters; all others count as letters, so that a word
// in any script keeps its digits a label.
std::size_t letterLengthAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return lowerCase(text[at]) >= 'a' && lowerCase(text[at]) <= 'z' ? 1 : 0;
    if (lead < 0xC3 || lead == 0xE2)
        return 0;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size() - at);
}

std::string_view trimBlanks(std::string_view text)
{
    while (isBlank(text.front()))
        text.remove_prefix(1);
    while (isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

const KnownWord* findWord(std::span<const KnownWord> words, std::string_view word)
{
    const auto found = std::find_if(words.begin(), words.end(), [&](const KnownWord& known) {
        return std::equal(word.begin(), word.end(), known.text.begin(), known.text.end(),
            [](char typed, char listed) { return lowerCase(typed) == listed; });
    });
    return found == words.end() ? nullptr : &*found;
}

Quantity unitOf(std::string_view word)
{
    const KnownWord* unit = findWord(unitWords, word);
    return unit ? unit->quantity : Quantity::Unsaid;
}

// A unit of distance glued to one of time, as in "ms-1".
bool isDistancePerTime(std::string_view word)
{
    return std::any_of(unitWords.begin(), unitWords.end(), [&](const KnownWord& unit) {
        return unit.quantity == Quantity::Distance && word.size() > unit.text.size()
            && unitOf(word.substr(0, unit.text.size())) == Quantity::Distance
            && unitOf(word.substr(unit.text.size())) == Quantity::Time;
    });
}

// The digits and decimal marks of a number, split into its parts.
TypedNumber decode(std::string_view run)
{
    TypedNumber number;
    const std::size_t slash = run.find('/');
    if (slash != none) {
        const std::string_view numerator = trimBlanks(run.substr(0, slash));
        const std::string_view denominator = trimBlanks(run.substr(slash + 1));
        if (isAllDigits(numerator) && isAllDigits(denominator)
            && denominator.find_first_not_of('0') != none) {
            number.form = TypedNumber::Form::Fraction;
            number.whole = numerator;
            number.denominator = denominator;
        }
        return number;
    }
    const auto mark
        = static_cast<std::size_t>(std::find_if_not(run.begin(), run.end(), isDigit) - run.begin());
    const std::size_t markLength = startsWith(run, mark, rightQuote) ? rightQuote.size() : 1;
    const std::string_view decimals = run.substr(std::min(mark + markLength, run.size()));
    if (isAllDigits(decimals)) {
        number.form = TypedNumber::Form::Decimal;
        number.whole = run.substr(0, mark);
        number.decimals = decimals;
    }
    return number;
}

// Moves the decimal mark of a decimal number by a power of ten.
void applyExponent(TypedNumber& number, int exponent)
{
    const std::string digits = number.whole + number.decimals;
    const auto point = static_cast<long>(number.whole.size()) + exponent;
    const auto size = static_cast<long>(digits.size());
    const std::size_t zerosBefore = static_cast<std::size_t>(std::max(0L, -point));
    const std::size_t zerosAfter = static_cast<std::size_t>(std::max(0L, point - size));
    const std::size_t split = static_cast<std::size_t>(std::clamp(point, 0L, size));
    number.whole = digits.substr(0, split) + std::string(zerosAfter, '0');
    number.decimals = std::string(zerosBefore, '0') + digits.substr(split);
}

// Reads one line from start to end, keeping what the answer needs as it goes: the last
// number that says each quantity and the last numbers that say none.
class LineReader {
public:
    LineReader(std::string_view line, std::span<const Quantity> asked)
        : m_line(line)
        , m_asked(asked)
    {
    }

    LineReading read()
    {
        std::size_t at = 0;
        while (at < m_line.size()) {
            if (isLetterAt(at))
                at = readWord(at);
            else if (startsNumber(at))
                at = readNumber(at);
            else
                ++at;
        }
        return answer();
    }

private:
    bool isLetterAt(std::size_t at) const { return letterLengthAt(m_line, at) > 0; }

    bool startsNumber(std::size_t at) const
    {
        return isDigit(m_line[at])
            || (isDecimalPoint(m_line[at]) && at + 1 < m_line.size() && isDigit(m_line[at + 1]));
    }

    std::size_t skipBlanks(std::size_t at) const
    {
        while (at < m_line.size() && isBlank(m_line[at]))
            ++at;
        return at;
    }

    std::size_t wordEnd(std::size_t at) const
    {
        while (at < m_line.size() && isLetterAt(at))
            at += letterLengthAt(m_line, at);
        return at;
    }

    std::size_t readWord(std::size_t start)
    {
        const std::size_t end = wordEnd(start);
        m_wordEnd = end;
        m_wordLabel = findWord(labelWords, m_line.substr(start, end - start));
        if (m_wordLabel)
            setLabel(end, m_wordLabel->quantity);
        return end;
    }

    void setLabel(std::size_t end, Quantity quantity)
    {
        m_labelEnd = end;
        m_labelQuantity = quantity;
    }

    // The length of the sign that ends at `end`, or 0 when none does.
    std::size_t signLengthBefore(std::size_t end) const
    {
        if (end >= 1 && (m_line[end - 1] == '-' || m_line[end - 1] == '+'))
            return 1;
        if (end >= minusSign.size() && startsWith(m_line, end - minusSign.size(), minusSign))
            return minusSign.size();
        return 0;
    }

    // The end of an apostrophe at `at` that a digit follows, or `none`.
    std::size_t apostropheEnd(std::size_t at) const
    {
        const std::size_t length = m_line[at] == '\'' ? 1
            : startsWith(m_line, at, rightQuote)      ? rightQuote.size()
                                                      : 0;
        const std::size_t end = at + length;
        return length > 0 && end < m_line.size() && isDigit(m_line[end]) ? end : none;
    }

    // Where the digit after a slash at `at` begins, blanks around the slash allowed; `none`
    // when no slash and digit are there.
    std::size_t slashEndAt(std::size_t at) const
    {
        const std::size_t slash = skipBlanks(at);
        if (slash == m_line.size() || m_line[slash] != '/')
            return none;
        const std::size_t digit = skipBlanks(slash + 1);
        return digit < m_line.size() && isDigit(m_line[digit]) ? digit : none;
    }

    // The end of the digits, decimal marks and slashes from `start`: an apostrophe is a
    // decimal mark only between digits, and blanks may stand around a slash.
    std::size_t runEnd(std::size_t start) const
    {
        std::size_t end = start;
        while (end < m_line.size()) {
            const std::size_t markEnd = apostropheEnd(end);
            const std::size_t slashEnd = slashEndAt(end);
            if (isDigit(m_line[end]) || isDecimalPoint(m_line[end]))
                ++end;
            else if (markEnd != none && isDigit(m_line[end - 1]))
                end = markEnd;
            else if (slashEnd != none)
                end = slashEnd;
            else
                break;
        }
        // A mark at the end is punctuation: "6." closes a sentence, "6," a list item.
        while (!isDigit(m_line[end - 1]))
            --end;
        return end;
    }

    // The end of a power of ten ("e-01", "E5") at `at`, and its value; `at` and 0 when none
    // is there, and no value when it is too large to apply.
    std::pair<std::size_t, std::optional<int>> exponentAt(std::size_t at) const
    {
        if (at >= m_line.size() || lowerCase(m_line[at]) != 'e')
            return {at, 0};
        std::size_t end = at + 1;
        bool negative = false;
        if (end < m_line.size() && (m_line[end] == '+' || m_line[end] == '-')) {
            negative = m_line[end] == '-';
            ++end;
        } else if (startsWith(m_line, end, minusSign)) {
            negative = true;
            end += minusSign.size();
        }
        const std::size_t digits = end;
        int value = 0;
        for (; end < m_line.size() && isDigit(m_line[end]); ++end)
            value = std::min(value * 10 + (m_line[end] - '0'), largestExponent + 1);
        if (end == digits)
            return {at, 0};
        if (value > largestExponent)
            return {end, std::nullopt};
        return {end, negative ? -value : value};
    }

    // The end of "-1" as a power after a unit of time, or `none`.
    std::size_t powerMinusOneEnd(std::size_t at) const
    {
        std::size_t end = at < m_line.size() && m_line[at] == '^' ? at + 1 : at;
        if (end < m_line.size() && m_line[end] == '-')
            end += 1;
        else if (startsWith(m_line, end, minusSign))
            end += minusSign.size();
        else if (startsWith(m_line, end, superscriptMinus))
            end += superscriptMinus.size();
        else
            return none;
        if (end < m_line.size() && m_line[end] == '1')
            end += 1;
        else if (startsWith(m_line, end, superscriptOne))
            end += superscriptOne.size();
        else
            return none;
        return end < m_line.size() && isDigit(m_line[end]) ? none : end;
    }

    // The end of a unit of time after a unit of distance ending at `at`, making a
    // velocity: "/s", " s-1", "·s⁻¹"; `none` when there is none.
    std::size_t perTimeEnd(std::size_t at) const
    {
        std::size_t start = skipBlanks(at);
        const bool slash = start < m_line.size() && m_line[start] == '/';
        if (slash)
            start = skipBlanks(start + 1);
        else if (startsWith(m_line, start, middleDot))
            start = skipBlanks(start + middleDot.size());
        const std::size_t end = wordEnd(start);
        if (unitOf(m_line.substr(start, end - start)) != Quantity::Time)
            return none;
        return slash ? end : powerMinusOneEnd(end);
    }

    // The unit after a number ending at `at`: where it ends and what it says; `at` and
    // Unsaid when there is none.
    std::pair<std::size_t, Quantity> unitAfter(std::size_t at) const
    {
        const std::size_t start = skipBlanks(at);
        const std::size_t end = wordEnd(start);
        const std::string_view word = m_line.substr(start, end - start);
        const Quantity unit = unitOf(word);
        if (unit == Quantity::Distance) {
            const std::size_t velocityEnd = perTimeEnd(end);
            if (velocityEnd != none)
                return {velocityEnd, Quantity::Velocity};
        }
        if (unit != Quantity::Unsaid)
            return {end, unit};
        const std::size_t powerEnd = isDistancePerTime(word) ? powerMinusOneEnd(end) : none;
        if (powerEnd != none)
            return {powerEnd, Quantity::Velocity};
        return {at, Quantity::Unsaid};
    }

    // Whether only characters of `between` stand from `from` to `at`, read backwards so
    // that each run of them is read once, by the number after it.
    template <typename Between>
    bool onlyBetween(std::size_t from, std::size_t at, Between between) const
    {
        while (at > from && between(m_line[at - 1]))
            --at;
        return at == from;
    }

    // Whether only blanks, "=" and ":" stand between the last label and `at`.
    bool followsLabel(std::size_t at) const
    {
        return m_labelEnd != none && onlyBetween(m_labelEnd, at, [](char c) {
            return isBlank(c) || c == '=' || c == ':';
        });
    }

    // A stage's word and its number ("tramo 2") always make a label; other label words only
    // before ":" or "=" ("veloc 1 ="), as "v 2" may well be the answer.
    bool isSpacedLabel(std::size_t start, std::size_t end) const
    {
        const std::size_t next = skipBlanks(end);
        return m_wordLabel
            && (m_wordLabel->quantity == Quantity::Unsaid
                || (next < m_line.size() && (m_line[next] == ':' || m_line[next] == '=')))
            && onlyBetween(m_wordEnd, start, isBlank);
    }

    void nameAnswerLine(std::string_view digits)
    {
        std::size_t value = 0;
        for (const char digit : digits)
            value = std::min(value * 10 + static_cast<std::size_t>(digit - '0'), largestLabel);
        m_labelsDisagree = m_labelsDisagree || (m_label != 0 && m_label != value);
        m_label = value;
    }

    std::size_t readNumber(std::size_t start)
    {
        const std::size_t end = runEnd(start);
        const std::string_view run = m_line.substr(start, end - start);

        std::size_t signStart = start;
        bool negative = false;
        bool doubledSign = false;
        const std::size_t signLength = signLengthBefore(start);
        const std::size_t beforeSign = start - signLength;
        // A sign right after a digit is a dash between two numbers ("3-2").
        if (signLength > 0 && !(beforeSign > 0 && isDigit(m_line[beforeSign - 1]))) {
            doubledSign = signLengthBefore(beforeSign) > 0;
            negative = m_line[beforeSign] != '+';
            signStart = beforeSign;
        }

        const bool fraction = run.find('/') != none;
        const auto [numberEnd, exponent]
            = fraction ? std::pair{end, std::optional{0}} : exponentAt(end);
        const auto [unitEnd, unit] = unitAfter(numberEnd);

        const bool plainDigits
            = signStart == start && numberEnd == end && unitEnd == numberEnd && isAllDigits(run);
        if (plainDigits && (m_wordEnd == start || isSpacedLabel(start, end))) {
            nameAnswerLine(run);
            setLabel(end, m_wordLabel ? m_wordLabel->quantity : Quantity::Unsaid);
            return end;
        }

        TypedNumber number = doubledSign || !exponent ? TypedNumber{} : decode(run);
        if (number.form == TypedNumber::Form::Decimal)
            applyExponent(number, *exponent);
        number.negative = negative;
        number.written = m_line.substr(signStart, numberEnd - signStart);
        number.quantity = unit != Quantity::Unsaid ? unit
            : followsLabel(signStart)              ? m_labelQuantity
                                                   : Quantity::Unsaid;
        keep(std::move(number));
        return unitEnd;
    }

    void keep(TypedNumber number)
    {
        m_holdsNumber = true;
        if (number.quantity != Quantity::Unsaid) {
            m_said[static_cast<std::size_t>(number.quantity)] = std::move(number);
            return;
        }
        m_unsaid.push_back(std::move(number));
        if (m_unsaid.size() > m_asked.size())
            m_unsaid.erase(m_unsaid.begin());
    }

    LineReading answer() const
    {
        std::vector<const TypedNumber*> slots;
        for (const Quantity quantity : m_asked) {
            const auto& said = m_said[static_cast<std::size_t>(quantity)];
            slots.push_back(said ? &*said : nullptr);
        }
        // The quantities no number says take the last numbers that say none, in order.
        const auto missing
            = static_cast<std::size_t>(std::count(slots.begin(), slots.end(), nullptr));
        auto unsaid
            = m_unsaid.end() - static_cast<std::ptrdiff_t>(std::min(missing, m_unsaid.size()));
        LineReading reading{m_holdsNumber, m_labelsDisagree ? 0 : m_label, {}};
        for (const TypedNumber* slot : slots) {
            if (!slot && unsaid != m_unsaid.end())
                slot = &*unsaid++;
            if (slot)
                reading.answer.push_back(*slot);
        }
        return reading;
    }

    std::string_view m_line;
    std::span<const Quantity> m_asked;

    std::size_t m_wordEnd = none; // of the last word
    const KnownWord* m_wordLabel = nullptr; // the last word, when it is a label
    std::size_t m_labelEnd = none; // of the last label word or label
    Quantity m_labelQuantity = Quantity::Unsaid;
    std::size_t m_label = 0;
    bool m_labelsDisagree = false;

    bool m_holdsNumber = false;
    std::array<std::optional<TypedNumber>, 4> m_said; // by Quantity
    std::vector<TypedNumber> m_unsaid; // the last ones, as many as asked
};

} // namespace

LineReading readLine(std::string_view line, std::span<const Quantity> asked)
{
    return LineReader(line, asked).read();
}

std::vector<TypedAnswer> readAnswers(
    std::string_view typed, std::size_t lineCount, std::span<const Quantity> asked)
{
    struct Candidate {
        TypedAnswer answer;
        std::size_t place; // counting blank lines and answering lines before it
        std::size_t label;
    };
    // One more answering line than asked already decides that they are taken in order.
    std::vector<Candidate> withNumbers, withoutNumbers;
    std::size_t place = 0;
    for (std::size_t start = 0, lineNumber = 1;
         start <= typed.size() && withNumbers.size() <= lineCount; ++lineNumber) {
        const std::size_t end = std::min(typed.find('\n', start), typed.size());
        const std::string_view line = typed.substr(start, end - start);
        start = end + 1;
        if (std::all_of(line.begin(), line.end(), isBlank)) {
            ++place;
            continue;
        }
        LineReading reading = readLine(line, asked);
        // Without any number in the box, its text lines answer, each in its own place.
        auto& candidates = reading.holdsNumber ? withNumbers : withoutNumbers;
        if (candidates.size() <= lineCount)
            candidates.push_back({{lineNumber, line, std::move(reading.answer)},
                reading.holdsNumber ? place : lineNumber - 1, reading.label});
        place += reading.holdsNumber ? 1 : 0;
    }

    const std::vector<Candidate>& answering = withNumbers.empty() ? withoutNumbers : withNumbers;
    std::vector<char> named(lineCount + 1, 0);
    const bool byLabel = std::all_of(answering.begin(), answering.end(), [&](const Candidate& c) {
        return c.label >= 1 && c.label <= lineCount && !std::exchange(named[c.label], char{1});
    });
    const bool byPlace = answering.size() < lineCount
        && std::all_of(answering.begin(), answering.end(),
            [&](const Candidate& c) { return c.place < lineCount; });
    std::vector<TypedAnswer> answers(lineCount);
    for (std::size_t k = 0; k < answering.size() && k < lineCount; ++k) {
        const Candidate& candidate = answering[k];
        answers[byLabel ? candidate.label - 1 : byPlace ? candidate.place : k] = candidate.answer;
    }
    return answers;
}
