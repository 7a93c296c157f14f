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

// A number is an optional sign, digits, optionally a decimal mark ("." or ",", or an
// apostrophe between digits) and more digits, and optionally a power of ten ("e-01"); the
// digits before the mark may be left out (",56"). Two runs of digits joined by "/", with
// or without blanks around it, make a fraction. A run of digits and marks that fits none
// of these ("1.2.3", "--5", "3/0") is a number that cannot be read; but after a decimal
// point a comma parts two numbers ("0.25,0.43").
//
// A sign is "+" or any dash a keyboard or word processor types ("-", the minus sign, en
// and em dashes, hyphens). Right before the digits it is a sign, unless it follows a digit
// ("3-2", "7–18" are ranges); apart from them by blanks it is a sign only where no
// number or word stands before it ("v = - 0,5", "- 5.50"), as in "t = 7 - 18 s" or
// "tramo 1 – 0,5" it parts two things.
//
// Letters glued to whole digits ("t1", "v3"), a stage's word and whole digits ("tramo 2"),
// whole digits, an ordinal's ending and a stage's word ("2. tartea", "2º tramo") and
// another label word followed by whole digits and ":" or "=" ("veloc 1 =") are labels:
// their digits are no number but name the answer line. After a number, a unit ("m", "s",
// "m/s", "m s-1", "metros por segundo", Basque "segundotan") says what it is, and
// otherwise a label word right before it ("t = 7") does.
//
// Each asked quantity takes the last number that says it is that quantity; the asked
// quantities still missing take the last numbers that say nothing, in order.
LineReading readLine(std::string_view line, std::span<const Quantity> asked);

// What answers one answer line of a box.
struct TypedAnswer {
    std::size_t lineNumber = 0; // of the (first) typed line, from 1; 0 when none answers
    std::string_view line; // a view into the typed text, from the first line that gives the
                           // answer's numbers to the last
    std::vector<TypedNumber> numbers; // as LineReading::answer
};

// Which typed line answers each of `lineCount` answer lines, each asking for `asked`.
// A line holding a number answers; a line with none is a heading and answers nothing,
// unless no line of the box holds a number; a heading's label ("Tramo 2:") names the line
// of the next answer that has no label of its own.
//
// In a box of fewer lines with numbers than answer lines, a line may list the answers of
// several, parted only by blanks, commas, semicolons, "y", "and"... and labels ("0,25;
// 0,43; -1,75", "4 m 16 s, 9 m 24 s", "v1 = 0.25, v2 = 0.43"): a new answer starts where
// the one before has all it asks for or has a number of that quantity already, or where a
// label names another answer line. A line, or a listed answer, that gives only some of
// what an answer asks, each number saying what it is, completes the first such one before
// it that lacks just that and names no other answer line: "d1 = 4 m" then "t1 = 16 s",
// or the three distances, then the three times.
//
// A label naming an answer line places its answer there, whatever other lines do; the
// first one to name a line takes it. Then, if blank lines leave places for the answer
// lines left out in a way that agrees with the labels, every answer keeps its place.
// Otherwise an answer without a label answers the line after the labelled one before it,
// and those before any label lead up to the first labelled one ("0,27" then "v3 = -2,33"
// answer lines 2 and 3) when they fit before it, else start at line 1; one whose line is
// taken or beyond the last takes the first line still free.
std::vector<TypedAnswer> readAnswers(
    std::string_view typed, std::size_t lineCount, std::span<const Quantity> asked);
