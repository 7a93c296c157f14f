#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads the answers a student typed into a box, as students write them: with labels,
// units, headings and blank lines. It finds numbers and says which answer line each typed
// line answers; judging them is left to the caller.

// What a number is, as its unit or the label in front of it says; Unsaid when neither does.
enum class Quantity { Unsaid, Velocity, Distance, Time };

// A number as the student wrote it. The digits are kept as text, so that a number of any
// length can still be judged exactly; a power of ten written after it ("e-01") has been
// applied by moving the decimal digits.
struct TypedNumber {
    enum class Form { Decimal, Fraction, Unreadable };

    Form form = Form::Unreadable;
    bool negative = false;
    std::string whole; // the digits before the separator, or the numerator; may be empty (",56")
    std::string decimals; // the digits after the separator
    std::string denominator; // the digits after "/"
    std::string written; // exactly as typed, sign and power of ten included
    Quantity quantity = Quantity::Unsaid;

    friend bool operator==(const TypedNumber&, const TypedNumber&) = default;
};

// One typed line read for the quantities each answer line asks for.
struct LineReading {
    bool holdsNumber = false; // a number other than a label's digits
    std::size_t label
        = 0; // the answer line the line's labels name, from 1; 0 when none do or they disagree
    std::vector<TypedNumber> answer; // the numbers read for the asked quantities, in their order;
                                     // fewer when some is missing
};

// A number is an optional sign ("-", "+" or U+2212), digits, optionally a decimal mark
// ("." or ",", or an apostrophe between digits) and more digits, and optionally a power of
// ten ("e-01"); the digits before the mark may be left out (",56"). Two runs of digits
// joined by "/", with or without blanks around it, make a fraction. A run of digits and
// marks that fits none of these ("1.2.3", "--5", "3/0") is a number that cannot be read.
//
// Letters glued to whole digits ("t1", "v3"), a stage's word and whole digits ("tramo 2")
// and another label word followed by whole digits and ":" or "=" ("veloc 1 =") are
// labels: their digits are no number but name the answer line. After a number, a unit ("m", "s", "m/s", "m s-1") says what it
// is, and otherwise a label word right before it ("t = 7") does.
//
// Each asked quantity takes the last number that says it is that quantity; the asked
// quantities still missing take the last numbers that say nothing, in order.
LineReading readLine(std::string_view line, std::span<const Quantity> asked);

// What answers one answer line of a box.
struct TypedAnswer {
    std::size_t lineNumber = 0; // of the typed line, from 1; 0 when no typed line answers
    std::string_view line; // a view into the typed text
    std::vector<TypedNumber> numbers; // as LineReading::answer
};

// Which typed line answers each of `lineCount` answer lines, each asking for `asked`.
// A line holding a number answers; a line with none is a heading and answers nothing,
// unless no line of the box holds a number. When the answering lines' labels name
// different answer lines, the labels place them; otherwise, when fewer lines answer than
// are asked, blank lines keep their places if that places every answering line; otherwise
// they are taken in order.
std::vector<TypedAnswer> readAnswers(
    std::string_view typed, std::size_t lineCount, std::span<const Quantity> asked);
