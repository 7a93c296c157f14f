#include "ClockRandomSource.h"

#include <chrono>

void ClockRandomSource::reseedFromClock()
{
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{
        static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32), ++m_reseeds};
    m_engine.seed(seed);
}

float ClockRandomSource::nextUniform()
{
    // 24 random bits fill a float's significand exactly, so the largest result is
    // 1 - 2^-24 and 1 itself cannot occur (unlike generate_canonical on some libraries).
    constexpr int significandBits = 24;
    const auto bits = m_engine() >> (32 - significandBits);
    return static_cast<float>(bits) * 0x1p-24f;
}
