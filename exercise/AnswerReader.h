#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A number as the student wrote it. The digits are kept as text, so that a number of any
// length can still be judged exactly.
struct TypedNumber {
    enum class Form { Decimal, Fraction, Unreadable };

    Form form = Form::Unreadable;
    bool negative = false;
    std::string whole; // the digits before the separator, or the numerator
    std::string decimals; // the digits after the separator
    std::string denominator; // the digits after "/"
    std::string written; // exactly as typed, sign included

    friend bool operator==(const TypedNumber&, const TypedNumber&) = default;
};

// The lines of a box's text that hold anything but blanks, in order: the k-th of them
// answers the k-th line of the answer text.
std::vector<std::string_view> answerLines(std::string_view typed);

// The last `count` numbers of a line, in the order written; fewer when the line holds
// fewer. A number is an optional sign ("-", "+" or U+2212), digits, and optionally one
// "." or "," followed by digits; two runs of digits joined by "/" make a fraction. A run
// of digits and separators that fits neither, such as "1.2.3", ".5", "--5" or "3/0",
// counts as a number that cannot be read. Anything else only separates numbers.
std::vector<TypedNumber> lastNumbers(std::string_view line, std::size_t count);
