#pragma once

#include "RandomSource.h"

#include <cstddef>
#include <vector>

// Returns the given numbers in turn, starting over when they run out, and counts calls.
class ScriptedRandomSource final : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<float> numbers)
        : m_numbers(std::move(numbers))
    {
    }

    void reseedFromClock() override { ++reseeds; }

    float nextUniform() override { return m_numbers[draws++ % m_numbers.size()]; }

    int reseeds = 0;
    std::size_t draws = 0;

private:
    std::vector<float> m_numbers;
};

// The number u that makes floor(k * u) == value, for scripting chosen draws.
inline float uniformFor(int value, int k)
{
    return (static_cast<float>(value) + 0.5f) / static_cast<float>(k);
}
