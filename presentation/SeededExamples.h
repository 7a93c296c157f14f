#pragma once

#include "ExampleState.h"
#include "SeededRandomSource.h"

#include <cstdint>

// The examples a seed names, solved, in order: the n-th call of next() gives the seed's
// n-th example, made as the window makes its own, so a worksheet and a quiz of the same
// seed hold the same exercises. Nothing of earlier examples is kept.
class SeededExamples {
public:
    // The most examples a worksheet or a quiz holds.
    static constexpr int largestCount = 1000;

    explicit SeededExamples(std::uint32_t seed);

    const ExampleState& next();

private:
    SeededRandomSource m_random;
    ExampleState m_example;
};
