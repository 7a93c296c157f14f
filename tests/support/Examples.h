#pragma once

#include "ExampleGenerator.h"
#include "ExampleState.h"
#include "SeededRandomSource.h"

#include <cstdint>
#include <vector>

// A record holding this example just as the window's generator leaves it: the times,
// the distances, their drawing offsets and the example's number.
inline ExampleState exampleOf(int t1, int d1, int t2, int d2, int t3, float exampleCount = 1)
{
    constexpr int unitTwips = 120;
    const auto int16 = [](int value) { return static_cast<std::int16_t>(value); };
    ExampleState example;
    example.originX = 250;
    example.unitTwips = unitTwips;
    example.exampleCount = exampleCount;
    example.t1 = int16(t1);
    example.d1 = int16(d1);
    example.t2 = int16(t2);
    example.d2 = int16(d2);
    example.t3 = int16(t3);
    example.t1Tw = int16(t1 * unitTwips);
    example.t2Tw = int16(t2 * unitTwips);
    example.t3Tw = int16(t3 * unitTwips);
    example.d1Tw = int16(d1 * unitTwips);
    example.d2Tw = int16(d2 * unitTwips);
    return example;
}

// The examples a seed names, made here the way the window makes its own, in order.
inline std::vector<ExampleState> examplesOf(std::uint32_t seed, int count)
{
    SeededRandomSource random(seed);
    ExampleState example;
    example.originX = 250;
    example.unitTwips = 120;
    std::vector<ExampleState> examples;
    for (int n = 0; n < count; ++n) {
        generateExample(example, random);
        examples.push_back(example);
    }
    return examples;
}
