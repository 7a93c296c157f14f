#include "ExampleSolver.h"

#include "ExampleState.h"
#include "Int16Arithmetic.h"

namespace {

// Both sides go to single precision first, so the quotient is the single nearest to
// the exact ratio.
float velocity(std::int16_t distance, std::int16_t time)
{
    return static_cast<float>(distance) / static_cast<float>(time);
}

} // namespace

bool solveExample(ExampleState& example)
{
    if (example.t1 == 0)
        return false;

    example.vel1 = velocity(example.d1, example.t1);
    example.vel2 = velocity(
        int16::subtract(example.d2, example.d1), int16::subtract(example.t2, example.t1));
    example.vel3 = velocity(int16::negate(example.d2), int16::subtract(example.t3, example.t2));
    example.totalDistance = static_cast<float>(int16::multiply(2, example.d2));
    return true;
}
