#pragma once

#include "RandomSource.h"

#include <cstdint>

// A reproducible source for worksheets: the numbers of the n-th example depend only on
// the seed and n, on every machine. The generator reseeds once per example, so each
// reseed here starts the next example's stream instead of reading the clock. The stream
// is SplitMix64 started at seed * 2^32 + n; each number is the top 24 bits of an output.
class SeededRandomSource final : public RandomSource {
public:
    static constexpr std::uint32_t smallestSeed = 1;
    static constexpr std::uint32_t largestSeed = 0x7FFF'FFFF; // 2^31 - 1

    explicit SeededRandomSource(std::uint32_t seed);

    // A seed for a new worksheet, from the clock, between the smallest and the largest.
    static std::uint32_t seedFromClock();
    // The seed of a reading of the clock, whatever the reading.
    static std::uint32_t seedFromTicks(std::uint64_t ticks);

    void reseedFromClock() override;
    float nextUniform() override;

private:
    std::uint64_t m_seed;
    std::uint32_t m_example = 0;
    std::uint64_t m_state = 0;
};
