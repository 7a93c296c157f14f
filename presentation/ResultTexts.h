#pragma once

#include <string_view>

struct ExampleState;
class TextBox;

// Writes the solved example's answers into the three boxes, each replaced whole and in
// this order: the total distance, the three velocities, the three distances and times.
// Only the first line of each box carries its unit.
void buildResultTexts(const ExampleState& example, TextBox& text1, TextBox& text2, TextBox& text3,
    std::string_view decimalSeparator = ".");
