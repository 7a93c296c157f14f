/*
 * Produces the reproducible stream: each reseed moves to the next example number, and each draw
 * advances and mixes a 64-bit state.
 */
#include "SeededRandomSource.h"

#include <chrono>

SeededRandomSource::SeededRandomSource(std::uint32_t seed)
    : m_seed(seed)
{
}

std::uint32_t SeededRandomSource::seedFromClock()
{
    return seedFromTicks(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

std::uint32_t SeededRandomSource::seedFromTicks(std::uint64_t ticks)
{
    // The remainder lies in 0 to largestSeed - 1, so adding smallestSeed gives 1 to largestSeed;
    // ticks equal to largestSeed give 1.
    return static_cast<std::uint32_t>(ticks % largestSeed) + smallestSeed;
}

void SeededRandomSource::reseedFromClock()
{
    // Raised first, so the first example uses n = 1.
    ++m_example;
    m_state = (m_seed << 32) | m_example;
}

float SeededRandomSource::nextUniform()
{
    m_state += 0x9E37'79B9'7F4A'7C15;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EB;
    z ^= z >> 31;
    // 24 bits fill a float's significand exactly, so 1 itself cannot occur.
    return static_cast<float>(z >> 40) * 0x1p-24f;
}
