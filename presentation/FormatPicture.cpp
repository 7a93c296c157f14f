#include "FormatPicture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

double powerOfTen(std::size_t exponent)
{
    double power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

std::string formatExact(double value, std::string_view picture, std::string_view decimalSeparator)
{
    // Wide enough for every digit of any double written without exponent.
    char digitBuffer[std::numeric_limits<double>::max_exponent10 + 2];
    if (!std::isfinite(value))
        return {
            digitBuffer, std::to_chars(std::begin(digitBuffer), std::end(digitBuffer), value).ptr};

    const auto point = picture.find('.');
    const auto integerSection = picture.substr(0, point);
    const std::size_t decimals = point == std::string_view::npos ? 0 : picture.size() - point - 1;
    const auto zeroPlaceholders
        = static_cast<std::size_t>(std::count(integerSection.begin(), integerSection.end(), '0'));

    // The magnitude in units of the last shown digit. The product is exact (a float's
    // 24-bit significand times 5^n fits a double's 53 bits for n up to 12), so a halfway
    // value is seen as one and std::round takes it away from zero: 0.625 becomes 0.63.
    const double units = std::round(std::fabs(value) * powerOfTen(decimals));
    std::string digits(digitBuffer,
        std::to_chars(
            std::begin(digitBuffer), std::end(digitBuffer), units, std::chars_format::fixed, 0)
            .ptr);
    if (digits.size() <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');

    std::string integerPart = digits.substr(0, digits.size() - decimals);
    integerPart.erase(0, std::min(integerPart.find_first_not_of('0'), integerPart.size()));
    if (integerPart.size() < zeroPlaceholders)
        integerPart.insert(0, zeroPlaceholders - integerPart.size(), '0');

    std::string text;
    if (value < 0 && units > 0)
        text = "-";
    text += integerPart;
    if (decimals > 0) {
        text += decimalSeparator;
        text += digits.substr(digits.size() - decimals);
    }
    return text;
}

} // namespace

std::string formatPicture(
    std::int16_t value, std::string_view picture, std::string_view decimalSeparator)
{
    return formatExact(value, picture, decimalSeparator);
}

std::string formatPicture(float value, std::string_view picture, std::string_view decimalSeparator)
{
    return formatExact(value, picture, decimalSeparator);
}
