#pragma once

#include "RandomSource.h"

#include <cstddef>
#include <vector>

// Returns its numbers in turn, starting over when they run out, and counts calls.
// An example takes five numbers, so five numbers script every example alike.
class ScriptedRandomSource final : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<float> numbers)
        : numbers(std::move(numbers))
    {
    }

    void reseedFromClock() override { ++reseeds; }

    float nextUniform() override { return numbers[draws++ % numbers.size()]; }

    std::vector<float> numbers;
    int reseeds = 0;
    std::size_t draws = 0;
};

// The number u that makes floor(k * u) == value, for scripting chosen draws.
inline float uniformFor(int value, int k)
{
    return (static_cast<float>(value) + 0.5f) / static_cast<float>(k);
}

// The five numbers that make the generator draw this example; on a rest example d2
// is drawn all the same and then replaced by d1.
inline std::vector<float> numbersFor(int t1, int d1, int t2, int d2, int t3)
{
    return {uniformFor(t1 - 3, 15), uniformFor(d1 - 4, 6), uniformFor(t2 - t1 - 3, 9),
        uniformFor(d2 - d1 - 2, 4), uniformFor(t3 - t2 - 2, 5)};
}
