#include "AnswerReader.h"

#include "AnswerWords.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// The dashes students, their keyboards and word processors type for a minus sign: the
// hyphen-minus, U+2010 to U+2015 (hyphens, the figure dash, en and em dashes, the bar) and
// the minus sign itself.
constexpr std::array<std::string_view, 8> dashes{
    "-", "\u2010", "\u2011", "\u2012", "\u2013", "\u2014", "\u2015", "\u2212"};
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

// What parts the answers a line lists.
bool isSeparator(char c)
{
    return isBlank(c) || c == ',' || c == ';';
}

// What stands after a label before its number ("v1 = 0,5", "t: 4").
bool isLabelMark(char c)
{
    return c == '=' || c == ':';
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

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the dash at `at`, or 0 when none starts there.
std::size_t dashLengthAt(std::string_view text, std::size_t at)
{
    const auto dash = std::find_if(
        dashes.begin(), dashes.end(), [&](std::string_view d) { return startsWith(text, at, d); });
    return dash == dashes.end() ? 0 : dash->size();
}

// The length of the dash that ends at `end`, or 0 when none does.
std::size_t dashLengthBefore(std::string_view text, std::size_t end)
{
    const auto dash = std::find_if(dashes.begin(), dashes.end(), [&](std::string_view d) {
        return end >= d.size() && text[end - d.size()] == d.front()
            && startsWith(text, end - d.size(), d);
    });
    return dash == dashes.end() ? 0 : dash->size();
}

std::string_view trimBlanks(std::string_view text)
{
    while (isBlank(text.front()))
        text.remove_prefix(1);
    while (isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameWord(std::string_view typed, std::string_view listed)
{
    return std::equal(typed.begin(), typed.end(), listed.begin(), listed.end(),
        [](char t, char l) { return lowerCase(t) == l; });
}

bool isOneOf(std::span<const std::string_view> words, std::string_view word)
{
    return std::any_of(words.begin(), words.end(),
        [&](std::string_view listed) { return sameWord(word, listed); });
}

bool startsWithStem(std::string_view word, std::string_view stem)
{
    return word.size() >= stem.size() && sameWord(word.substr(0, stem.size()), stem);
}

// The known word `word` is: one of `words`, or one of the Basque `stems` with an ending.
const KnownWord* findWord(
    std::span<const KnownWord> words, std::span<const KnownWord> stems, std::string_view word)
{
    const auto found = std::find_if(words.begin(), words.end(),
        [&](const KnownWord& known) { return sameWord(word, known.text); });
    if (found != words.end())
        return &*found;
    const auto stem = std::find_if(stems.begin(), stems.end(), [&](const KnownWord& known) {
        return startsWithStem(word, known.text)
            && isOneOf(basqueEndings, word.substr(known.text.size()));
    });
    return stem == stems.end() ? nullptr : &*stem;
}

Quantity unitOf(std::string_view word)
{
    const KnownWord* unit = findWord(unitWords, basqueUnitStems, word);
    return unit ? unit->quantity : Quantity::Unsaid;
}

// A unit of time in the Basque ending of "per" ("segundoko").
bool isPerTime(std::string_view word)
{
    return std::any_of(basqueUnitStems.begin(), basqueUnitStems.end(), [&](const KnownWord& unit) {
        return unit.quantity == Quantity::Time && startsWithStem(word, unit.text)
            && sameWord(word.substr(unit.text.size()), basquePerEnding);
    });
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
// number that says each quantity and the last numbers that say none; and, where the line
// lists the answers of several answer lines ("0,25; 0,43; -1,75"), where it parts.
class LineReader {
public:
    // At most `mostParts` parts are looked for; with 1 the line is one answer.
    LineReader(std::string_view line, std::span<const Quantity> asked, std::size_t mostParts)
        : m_line(line)
        , m_asked(asked)
        , m_mostParts(mostParts)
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
                at = readOther(at);
        }
        return answer();
    }

    // After read(): the parts of a line that lists answers, each answering an answer line
    // and each starting where the separators before it end; otherwise the whole line.
    std::vector<std::string_view> parts() const
    {
        std::vector<std::string_view> parts;
        std::size_t start = 0;
        if (m_listing)
            for (const std::size_t end : m_breaks) {
                parts.push_back(m_line.substr(start, end - start));
                start = end;
            }
        parts.push_back(m_line.substr(start));
        return parts;
    }

private:
    struct Sign {
        std::size_t start; // of the sign, or of the digits when there is none
        bool negative;
        bool doubled; // "--5"
    };

    bool isLetterAt(std::size_t at) const { return letterLengthAt(m_line, at) > 0; }

    // Whether a letter ends at `end`, of whatever length.
    bool isLetterBefore(std::size_t end) const
    {
        std::size_t lead = end - 1;
        while (lead > 0 && isContinuationByte(m_line[lead]))
            --lead;
        return isLetterAt(lead);
    }

    // A decimal mark starts a number (",56") unless it follows digits: after "0.25" a comma
    // only parts two numbers.
    bool startsNumber(std::size_t at) const
    {
        return isDigit(m_line[at])
            || (isDecimalPoint(m_line[at]) && !(at > 0 && isDigit(m_line[at - 1]))
                && at + 1 < m_line.size() && isDigit(m_line[at + 1]));
    }

    std::size_t skipBlanks(std::size_t at) const
    {
        while (at < m_line.size() && isBlank(m_line[at]))
            ++at;
        return at;
    }

    // Where the blanks that end at `end` start.
    std::size_t blanksStart(std::size_t end) const
    {
        while (end > 0 && isBlank(m_line[end - 1]))
            --end;
        return end;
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
        const std::string_view word = m_line.substr(start, end - start);
        m_wordEnd = end;
        m_wordLabel = findWord(labelWords, basqueLabelStems, word);
        if (m_wordLabel)
            setLabel(end, m_wordLabel->quantity);
        else if (!isOneOf(listWords, word))
            markOdd(start);
        return end;
    }

    // Blanks, commas and semicolons part the answers a line lists, and so do "=" and ":"
    // after a label; anything else between two numbers makes them working, not a list.
    std::size_t readOther(std::size_t at)
    {
        const char c = m_line[at];
        if (!isSeparator(c) && !(m_gapLabelled && isLabelMark(c)))
            markOdd(at);
        return at + 1;
    }

    // Where the blanks, commas and semicolons from `at` end: a part starts after them, so
    // that "0.25,0.43" parts into two numbers, not "0.25" and ",0.43".
    std::size_t separatorsEnd(std::size_t at) const
    {
        while (isSeparator(m_line[at]))
            ++at;
        return at;
    }

    void markOdd(std::size_t at) { m_oddAt = std::min(m_oddAt, at); }

    void setLabel(std::size_t end, Quantity quantity)
    {
        m_labelEnd = end;
        m_labelQuantity = quantity;
        m_gapLabelled = true;
    }

    // The length of the sign that ends at `end`, or 0 when none does.
    std::size_t signLengthBefore(std::size_t end) const
    {
        if (end >= 1 && m_line[end - 1] == '+')
            return 1;
        return dashLengthBefore(m_line, end);
    }

    // Whether a sign at `at`, apart from its digits, opens them: no number or word stands
    // before it ("v = - 0,5", "3) - 2,25", but "7 - 18 s", "tramo 1 – 0,5").
    bool opensValue(std::size_t at) const
    {
        const std::size_t before = blanksStart(at);
        return before == 0 || (!isDigit(m_line[before - 1]) && !isLetterBefore(before));
    }

    // The sign of the digits at `start`: a dash or "+" right before them, unless it follows
    // a digit ("3-2" is a dash between numbers), or apart from them by blanks where it opens
    // them.
    Sign signBefore(std::size_t start) const
    {
        const std::size_t end = blanksStart(start);
        const std::size_t length = signLengthBefore(end);
        const std::size_t at = end - length;
        const bool isSign
            = length > 0 && (end == start ? !(at > 0 && isDigit(m_line[at - 1])) : opensValue(at));
        if (!isSign)
            return {start, false, false};
        return {at, m_line[at] != '+', signLengthBefore(at) > 0};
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
    // decimal mark only between digits, blanks may stand around a slash, and after a
    // decimal point a comma parts two numbers ("0.25,0.43").
    std::size_t runEnd(std::size_t start) const
    {
        std::size_t end = start;
        bool point = false;
        while (end < m_line.size()) {
            const char c = m_line[end];
            const std::size_t markEnd = apostropheEnd(end);
            const std::size_t slashEnd = slashEndAt(end);
            if (isDigit(c) || c == '.' || (c == ',' && !point)) {
                point = point || c == '.';
                ++end;
            } else if (markEnd != none && isDigit(m_line[end - 1]))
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
        const std::size_t dash = dashLengthAt(m_line, end);
        if (end < m_line.size() && m_line[end] == '+')
            ++end;
        else if (dash > 0) {
            negative = true;
            end += dash;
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
        const std::size_t minus = startsWith(m_line, end, superscriptMinus)
            ? superscriptMinus.size()
            : dashLengthAt(m_line, end);
        if (minus == 0)
            return none;
        end += minus;
        if (end < m_line.size() && m_line[end] == '1')
            end += 1;
        else if (startsWith(m_line, end, superscriptOne))
            end += superscriptOne.size();
        else
            return none;
        return end < m_line.size() && isDigit(m_line[end]) ? none : end;
    }

    // The end of a unit of time after a unit of distance ending at `at`, making a
    // velocity: "/s", " s-1", "·s⁻¹", " por segundo", " segundoko"; `none` when there is
    // none.
    std::size_t perTimeEnd(std::size_t at) const
    {
        std::size_t start = skipBlanks(at);
        const std::size_t perEnd = wordEnd(start);
        bool per = true;
        if (start < m_line.size() && m_line[start] == '/')
            start = skipBlanks(start + 1);
        else if (isOneOf(perWords, m_line.substr(start, perEnd - start)))
            start = skipBlanks(perEnd);
        else {
            per = false;
            if (startsWith(m_line, start, middleDot))
                start = skipBlanks(start + middleDot.size());
        }
        const std::size_t end = wordEnd(start);
        const std::string_view word = m_line.substr(start, end - start);
        if (isPerTime(word))
            return end;
        if (unitOf(word) != Quantity::Time)
            return none;
        return per ? end : powerMinusOneEnd(end);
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
        return m_labelEnd != none
            && onlyBetween(m_labelEnd, at, [](char c) { return isBlank(c) || isLabelMark(c); });
    }

    // A stage's word and its number ("tramo 2") always make a label; other label words only
    // before ":" or "=" ("veloc 1 ="), as "v 2" may well be the answer.
    bool isSpacedLabel(std::size_t start, std::size_t end) const
    {
        const std::size_t next = skipBlanks(end);
        return m_wordLabel
            && (m_wordLabel->quantity == Quantity::Unsaid
                || (next < m_line.size() && isLabelMark(m_line[next])))
            && onlyBetween(m_wordEnd, start, isBlank);
    }

    // Whether an ordinal's ending and a stage's word follow the digits that end at `end`.
    // Mostly a blank follows digits, and then they are none.
    bool isOrdinalOfStage(std::size_t end) const
    {
        return end < m_line.size() && !isSeparator(m_line[end])
            && std::any_of(
                ordinalEndings.begin(), ordinalEndings.end(), [&](std::string_view ending) {
                    if (!sameWord(m_line.substr(end, ending.size()), ending))
                        return false;
                    const std::size_t start = skipBlanks(end + ending.size());
                    const KnownWord* word = findWord(
                        labelWords, basqueLabelStems, m_line.substr(start, wordEnd(start) - start));
                    return word && word->quantity == Quantity::Unsaid;
                });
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
        const Sign sign = signBefore(start);

        const bool fraction = run.find('/') != none;
        const auto [numberEnd, exponent]
            = fraction ? std::pair{end, std::optional{0}} : exponentAt(end);
        const auto [unitEnd, unit] = unitAfter(numberEnd);

        const bool plainDigits
            = sign.start == start && numberEnd == end && unitEnd == numberEnd && isAllDigits(run);
        if (plainDigits
            && (m_wordEnd == start || isSpacedLabel(start, end) || isOrdinalOfStage(end))) {
            nameAnswerLine(run);
            setLabel(end, m_wordLabel ? m_wordLabel->quantity : Quantity::Unsaid);
            return end;
        }

        TypedNumber number = sign.doubled || !exponent ? TypedNumber{} : decode(run);
        if (number.form == TypedNumber::Form::Decimal)
            applyExponent(number, *exponent);
        number.negative = sign.negative;
        number.written = m_line.substr(sign.start, numberEnd - sign.start);
        number.quantity = unit != Quantity::Unsaid ? unit
            : followsLabel(sign.start)             ? m_labelQuantity
                                                   : Quantity::Unsaid;
        partAt(number.quantity, sign.start, unitEnd);
        keep(std::move(number));
        return unitEnd;
    }

    // Where a line that lists answers parts: before a number when the answer so far has all
    // it asks for, has one of the number's quantity already, or has a label and another
    // label before the number names another answer line. A number of a quantity not asked
    // is working, as in "6 m / 4 s = 1,5".
    void partAt(Quantity quantity, std::size_t start, std::size_t end)
    {
        if (quantity != Quantity::Unsaid
            && std::find(m_asked.begin(), m_asked.end(), quantity) == m_asked.end()) {
            markOdd(start);
            return;
        }
        const auto said = static_cast<std::size_t>(quantity);
        if (m_answerEnd != none) {
            m_listing = m_listing && m_oddAt >= start;
            if (m_partSize == m_asked.size() || m_partSays[said]
                || (m_partLabel != 0 && m_label != m_partLabel)) {
                if (m_breaks.size() + 1 < m_mostParts)
                    m_breaks.push_back(separatorsEnd(m_answerEnd));
                m_partSize = 0;
                m_partSays = {};
            }
        }
        if (m_partSize == 0)
            m_partLabel = m_label;
        ++m_partSize;
        m_partSays[said] = quantity != Quantity::Unsaid;
        m_answerEnd = end;
        m_oddAt = none;
        m_gapLabelled = false;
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
    std::size_t m_mostParts;

    std::size_t m_wordEnd = none; // of the last word
    const KnownWord* m_wordLabel = nullptr; // the last word, when it is a label
    std::size_t m_labelEnd = none; // of the last label word or label
    Quantity m_labelQuantity = Quantity::Unsaid;
    std::size_t m_label = 0;
    bool m_labelsDisagree = false;

    bool m_holdsNumber = false;
    std::array<std::optional<TypedNumber>, 4> m_said; // by Quantity
    std::vector<TypedNumber> m_unsaid; // the last ones, as many as asked

    bool m_listing = true; // whether only what parts answers stands between the numbers
    std::size_t m_oddAt = none; // the first thing since the last number that parts no answers
    bool m_gapLabelled = false; // whether a label stands since the last number
    std::size_t m_answerEnd = none; // of the last number of an asked quantity, its unit included
    std::size_t m_partSize = 0; // the numbers of the part being read
    std::array<bool, 4> m_partSays{}; // the quantities they say, by Quantity
    std::size_t m_partLabel = 0; // the answer line its label names
    std::vector<std::size_t> m_breaks; // where the parts after the first start
};

// An answer gathered from the typed text: from a line, from a part of a line that lists
// several, or from lines that each give some of its quantities ("d1 = 4 m", "t1 = 16 s").
struct Gathered {
    TypedAnswer answer;
    std::size_t place; // counting blank lines and answers before it
    std::size_t label; // the answer line its labels name; 0 when none does
    bool open; // it lacks a quantity and each of its numbers says what it is
};

bool saysEach(const std::vector<TypedNumber>& numbers)
{
    return std::all_of(numbers.begin(), numbers.end(),
        [](const TypedNumber& number) { return number.quantity != Quantity::Unsaid; });
}

// Whether the numbers, each saying what it is, add to the open answer what it lacks and no
// label says they answer another line.
bool completes(const Gathered& gathered, const std::vector<TypedNumber>& numbers, std::size_t label)
{
    const auto& had = gathered.answer.numbers;
    return gathered.open && (gathered.label == 0 || label == 0 || gathered.label == label)
        && std::none_of(numbers.begin(), numbers.end(), [&](const TypedNumber& number) {
               return std::any_of(had.begin(), had.end(),
                   [&](const TypedNumber& old) { return old.quantity == number.quantity; });
           });
}

void complete(Gathered& gathered, std::vector<TypedNumber> numbers, std::size_t label,
    std::string_view line, std::span<const Quantity> asked)
{
    auto& answer = gathered.answer;
    std::move(answer.numbers.begin(), answer.numbers.end(), std::back_inserter(numbers));
    const auto order = [&](const TypedNumber& number) {
        return std::find(asked.begin(), asked.end(), number.quantity) - asked.begin();
    };
    std::sort(numbers.begin(), numbers.end(),
        [&](const TypedNumber& a, const TypedNumber& b) { return order(a) < order(b); });
    answer.numbers = std::move(numbers);
    // From the first line it gathers to this one: both are views into the typed text.
    answer.line = std::string_view(answer.line.data(),
        static_cast<std::size_t>(line.data() + line.size() - answer.line.data()));
    gathered.label = std::max(gathered.label, label);
    gathered.open = answer.numbers.size() < asked.size();
}

// The gathered answers in the answer lines they answer: by their labels, then by their
// places or after the labels, as readAnswers says.
std::vector<TypedAnswer> placeAnswers(const std::vector<Gathered>& gathered, std::size_t lineCount)
{
    std::vector<std::size_t> lineOf(gathered.size(), 0); // from 1; 0 for none
    std::vector<char> taken(lineCount + 1, 0);
    bool byPlace = true;
    for (std::size_t k = 0; k < gathered.size(); ++k) {
        const std::size_t label = gathered[k].label;
        if (label >= 1 && label <= lineCount && !std::exchange(taken[label], char{1}))
            lineOf[k] = label;
        byPlace = byPlace && gathered[k].place < lineCount
            && (lineOf[k] == 0 || lineOf[k] == gathered[k].place + 1);
    }
    std::vector<std::size_t> unplaced;
    const auto firstLabelled
        = std::find_if(lineOf.begin(), lineOf.end(), [](std::size_t line) { return line != 0; });
    const auto leading = static_cast<std::size_t>(firstLabelled - lineOf.begin());
    const std::size_t firstLine = firstLabelled == lineOf.end() ? 0 : *firstLabelled;
    std::size_t next = firstLine > leading ? firstLine - leading : 1;
    for (std::size_t k = 0; k < gathered.size(); ++k) {
        if (byPlace) {
            lineOf[k] = gathered[k].place + 1;
        } else if (lineOf[k] != 0) {
            next = lineOf[k] + 1;
        } else if (next <= lineCount && !taken[next]) {
            lineOf[k] = next;
            taken[next++] = 1;
        } else {
            unplaced.push_back(k);
            ++next;
        }
    }
    std::size_t free = 1;
    for (const std::size_t k : unplaced) {
        while (free <= lineCount && taken[free])
            ++free;
        if (free <= lineCount) {
            lineOf[k] = free;
            taken[free] = 1;
        }
    }
    std::vector<TypedAnswer> answers(lineCount);
    for (std::size_t k = 0; k < gathered.size(); ++k)
        if (lineOf[k] != 0)
            answers[lineOf[k] - 1] = gathered[k].answer;
    return answers;
}

struct Gathering {
    std::vector<Gathered> withNumbers;
    std::vector<Gathered> withoutNumbers; // in a box without numbers, its text lines answer
    std::size_t linesWithNumbers = 0;
    bool lists = false; // whether some line lists answers
};

// The answers of the typed text for `lineCount` answer lines, one more at most. With
// `listed`, a line that lists answers gives each of them; otherwise it is one answer.
Gathering gather(
    std::string_view typed, std::size_t lineCount, std::span<const Quantity> asked, bool listed)
{
    Gathering gathering;
    auto& withNumbers = gathering.withNumbers;
    std::size_t place = 0;
    // A heading's label ("Tramo 2:") names the line of the next answer that has none.
    std::size_t headingLabel = 0;
    for (std::size_t start = 0, lineNumber = 1;
         start <= typed.size() && withNumbers.size() <= lineCount; ++lineNumber) {
        const std::size_t end = std::min(typed.find('\n', start), typed.size());
        const std::string_view line = typed.substr(start, end - start);
        start = end + 1;
        if (std::all_of(line.begin(), line.end(), isBlank)) {
            ++place;
            continue;
        }
        LineReader reader(line, asked, lineCount + 1);
        LineReading whole = reader.read();
        // Each text line answers in its own place, where no line holds a number.
        if (!whole.holdsNumber) {
            headingLabel = whole.label != 0 ? whole.label : headingLabel;
            if (gathering.withoutNumbers.size() <= lineCount)
                gathering.withoutNumbers.push_back(
                    {{lineNumber, line, whole.answer}, lineNumber - 1, whole.label, false});
            continue;
        }
        ++gathering.linesWithNumbers;
        std::vector<std::string_view> parts = reader.parts();
        gathering.lists = gathering.lists || parts.size() > 1;
        if (!listed)
            parts.assign(1, line);
        for (const std::string_view part : parts) {
            LineReading reading = parts.size() > 1 ? readLine(part, asked) : std::move(whole);
            const std::size_t label = reading.label != 0 ? reading.label : headingLabel;
            headingLabel = 0;
            const bool open = !reading.answer.empty() && reading.answer.size() < asked.size()
                && saysEach(reading.answer);
            auto completed = withNumbers.end();
            if (open)
                completed = std::find_if(withNumbers.begin(), withNumbers.end(),
                    [&](const Gathered& g) { return completes(g, reading.answer, label); });
            if (completed != withNumbers.end())
                complete(*completed, std::move(reading.answer), label, line, asked);
            else
                withNumbers.push_back(
                    {{lineNumber, line, std::move(reading.answer)}, place++, label, open});
        }
    }
    return gathering;
}

} // namespace

LineReading readLine(std::string_view line, std::span<const Quantity> asked)
{
    return LineReader(line, asked, 1).read();
}

std::vector<TypedAnswer> readAnswers(
    std::string_view typed, std::size_t lineCount, std::span<const Quantity> asked)
{
    // A line lists the answers of several answer lines only in a box of fewer lines with
    // numbers than answer lines: where each answer line has its own, or the box has but
    // one, a line's numbers are working towards its answer ("6 4 1,5"). One more answer
    // than asked already decides that the answers are taken in order.
    Gathering gathering = gather(typed, lineCount, asked, false);
    if (gathering.lists && gathering.linesWithNumbers < lineCount)
        gathering = gather(typed, lineCount, asked, true);
    return placeAnswers(
        gathering.withNumbers.empty() ? gathering.withoutNumbers : gathering.withNumbers,
        lineCount);
}
