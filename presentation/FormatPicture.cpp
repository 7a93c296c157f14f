#include "FormatPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

double powerOfTen(std::size_t exponent)
{
    double power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// The decimal digits of a whole, non-negative double, exactly, by integer arithmetic
// alone: its significand written out, then doubled once for each power of two above it.
// (Not every standard library has floating-point std::to_chars.)
std::string wholeDigits(double whole)
{
    constexpr int significandBits = std::numeric_limits<double>::digits;
    int exponent = 0;
    const double fraction = std::frexp(whole, &exponent);
    auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, significandBits));
    int doublings = exponent - significandBits;
    if (doublings < 0) {
        // The bits shifted out are zero, as the number is whole.
        significand >>= -doublings;
        doublings = 0;
    }
    std::string digits = std::to_string(significand);
    for (; doublings > 0; --doublings) {
        int carry = 0;
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
            const int twice = (*digit - '0') * 2 + carry;
            *digit = static_cast<char>('0' + twice % 10);
            carry = twice / 10;
        }
        if (carry > 0)
            digits.insert(digits.begin(), '1');
    }
    return digits;
}

std::string formatExact(double value, std::string_view picture, std::string_view decimalSeparator)
{
    if (!std::isfinite(value))
        return std::string(std::signbit(value) ? "-" : "") + (std::isnan(value) ? "nan" : "inf");

    const auto point = picture.find('.');
    const auto integerSection = picture.substr(0, point);
    const std::size_t decimals = point == std::string_view::npos ? 0 : picture.size() - point - 1;
    const auto zeroPlaceholders
        = static_cast<std::size_t>(std::count(integerSection.begin(), integerSection.end(), '0'));

    // The magnitude in units of the last shown digit. The product is exact (a float's
    // 24-bit significand times 5^n fits a double's 53 bits for n up to 12), so a halfway
    // value is seen as one and std::round takes it away from zero: 0.625 becomes 0.63.
    const double units = std::round(std::fabs(value) * powerOfTen(decimals));
    std::string digits = wholeDigits(units);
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
