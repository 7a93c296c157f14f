#pragma once

#include <cstdint>
#include <exception>
#include <limits>

// Whole quantities are 16-bit, and an overflow is an error rather than a wrapped value.
// Nothing catches the error: the generator's values stay far from either limit.
namespace int16 {

class Overflow final : public std::exception {
public:
    const char* what() const noexcept override { return "16-bit overflow"; }
};

inline std::int16_t checked(std::int32_t value)
{
    if (value < std::numeric_limits<std::int16_t>::min()
        || value > std::numeric_limits<std::int16_t>::max())
        throw Overflow();
    return static_cast<std::int16_t>(value);
}

inline std::int16_t add(std::int16_t a, std::int16_t b)
{
    return checked(a + b);
}
inline std::int16_t subtract(std::int16_t a, std::int16_t b)
{
    return checked(a - b);
}
inline std::int16_t multiply(std::int16_t a, std::int16_t b)
{
    return checked(a * b);
}
inline std::int16_t negate(std::int16_t a)
{
    return checked(-a);
}

} // namespace int16
