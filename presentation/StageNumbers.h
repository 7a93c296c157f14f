#pragma once

#include "TextFormat.h"

#include <array>
#include <cstddef>
#include <string>

struct ExampleState;

// The numbers a sentence about a stage can quote, as text: its ends, what it moved and how
// long it took, and its velocity as the window writes it (from the exact quotient, so that
// a record not yet solved explains the same). `stage` counts from 0.
struct StageNumbers {
    std::string number;
    std::string startDistance;
    std::string endDistance;
    std::string startTime;
    std::string endTime;
    std::string change;
    std::string duration;
    std::string velocity;
};

StageNumbers stageNumbers(const ExampleState& example, std::size_t stage, const TextFormat& format);

// What each stage travels, without sign, and their sum: the total distance, as text.
using PathNumbers = std::array<std::string, 4>;
PathNumbers pathNumbers(const ExampleState& example);
