#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Writes a number by a format picture of "#" (a digit where the number has one),
// "0" (a digit always) and "." (the decimal separator): "#", "#.0", "#.00", "#0.00".
// A halfway value rounds away from zero, as students round by hand; the integer part
// is never cut short, and a zero integer part shows only under a "0" placeholder.
std::string formatPicture(
    std::int16_t value, std::string_view picture, std::string_view decimalSeparator = ".");
std::string formatPicture(
    float value, std::string_view picture, std::string_view decimalSeparator = ".");
