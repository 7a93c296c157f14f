#pragma once

#include "RandomSource.h"

#include <cstdint>
#include <random>

// Mersenne Twister reseeded from the high-resolution clock. Each reseed also mixes in
// how many reseeds came before, so two reseeds within one clock tick still differ.
class ClockRandomSource final : public RandomSource {
public:
    void reseedFromClock() override;
    float nextUniform() override;

private:
    std::mt19937 m_engine;
    std::uint32_t m_reseeds = 0;
};
