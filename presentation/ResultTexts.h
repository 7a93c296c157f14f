#pragma once

#include "Answers.h"
#include "TextFormat.h"

#include <string>

struct ExampleState;
class TextBox;

// The solved example's answers as the three boxes show them, lines ending in CR LF.
using ResultTexts = PerAnswer<std::string>;
ResultTexts resultTextsOf(const ExampleState& solved, const TextFormat& format);

// The window's three answer boxes, each by its answer.
using AnswerBoxes = PerAnswer<TextBox*>;

// Writes the solved example's answers into the three boxes, each replaced whole and in
// the boxes' order: the total distance, the three velocities, the three distances and
// times. Only the first line of each box carries its unit.
void buildResultTexts(
    const ExampleState& solved, const AnswerBoxes& boxes, const TextFormat& format);
