#pragma once

#include "Catalogue.h"

#include <string>
#include <string_view>

struct ExampleState;
class TextBox;

// The format pictures the boxes write their numbers with.
inline constexpr std::string_view totalDistancePicture = "#.0";
inline constexpr std::string_view velocityPicture = "#0.00";
inline constexpr std::string_view distancePicture = "#0.00";
inline constexpr std::string_view timePicture = "#";

// The solved example's answers as the three boxes show them, lines ending in CR LF.
struct ResultTexts {
    std::string totalDistance;
    std::string velocities;
    std::string distancesAndTimes;
};
ResultTexts resultTextsOf(const ExampleState& example, std::string_view decimalSeparator = ".",
    const Catalogue& catalogue = spanishCatalogue());

// Writes the solved example's answers into the three boxes, each replaced whole and in
// this order: the total distance, the three velocities, the three distances and times.
// Only the first line of each box carries its unit.
void buildResultTexts(const ExampleState& example, TextBox& text1, TextBox& text2, TextBox& text3,
    std::string_view decimalSeparator = ".", const Catalogue& catalogue = spanishCatalogue());
