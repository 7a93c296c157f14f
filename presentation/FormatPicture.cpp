#include "FormatPicture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Every float and 16-bit integer is a double whose exact decimal expansion ends within
// this many fraction digits (the smallest float is 2^-149).
constexpr std::size_t exactFractionDigits = 149;
constexpr std::size_t maxIntegerDigits = std::numeric_limits<float>::max_exponent10 + 1;

void addOneAtLastDigit(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string formatExact(double value, std::string_view picture, std::string_view decimalSeparator)
{
    if (!std::isfinite(value)) {
        char text[8];
        return {text, std::to_chars(std::begin(text), std::end(text), value).ptr};
    }

    const auto point = picture.find('.');
    const auto integerSection = picture.substr(0, point);
    const std::size_t decimals = point == std::string_view::npos ? 0 : picture.size() - point - 1;
    const auto zeroPlaceholders =
        static_cast<std::size_t>(std::count(integerSection.begin(), integerSection.end(), '0'));

    // The exact expansion of the magnitude, so that rounding looks at the number itself
    // and not at an already rounded text: 0.625 is a true tie and becomes 0.63.
    const std::size_t precision = exactFractionDigits + decimals + 1;
    std::string expansion(maxIntegerDigits + 1 + precision, '\0');
    const auto written =
        std::to_chars(expansion.data(), expansion.data() + expansion.size(), std::fabs(value),
                      std::chars_format::fixed, static_cast<int>(precision));
    expansion.resize(static_cast<std::size_t>(written.ptr - expansion.data()));

    const auto dot = expansion.find('.');
    std::string digits = expansion.substr(0, dot) + expansion.substr(dot + 1, decimals);
    if (expansion[dot + 1 + decimals] >= '5')
        addOneAtLastDigit(digits);

    std::string integerPart = digits.substr(0, digits.size() - decimals);
    integerPart.erase(0, std::min(integerPart.find_first_not_of('0'), integerPart.size()));
    if (integerPart.size() < zeroPlaceholders)
        integerPart.insert(0, zeroPlaceholders - integerPart.size(), '0');

    std::string text;
    if (value < 0 && digits.find_first_not_of('0') != std::string::npos)
        text = "-";
    text += integerPart;
    if (decimals > 0) {
        text += decimalSeparator;
        text += digits.substr(digits.size() - decimals);
    }
    return text;
}

} // namespace

std::string formatPicture(std::int16_t value, std::string_view picture,
                          std::string_view decimalSeparator)
{
    return formatExact(value, picture, decimalSeparator);
}

std::string formatPicture(float value, std::string_view picture, std::string_view decimalSeparator)
{
    return formatExact(value, picture, decimalSeparator);
}
