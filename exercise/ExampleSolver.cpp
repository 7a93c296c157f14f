/*
 * Turns the stored ends of an example into its three stage velocities and the length of its path,
 * which solveExample writes back to the record as floats.
 */
#include "ExampleSolver.h"

#include "ExampleState.h"
#include "Int16Arithmetic.h"

namespace {

// Both sides go to single precision first, so the quotient is the single nearest to
// the exact ratio.
float nearestSingle(Quotient velocity)
{
    return static_cast<float>(velocity.numerator) / static_cast<float>(velocity.denominator);
}

} // namespace

std::array<Quotient, 3> stageVelocities(const ExampleState& example)
{
    // Stage 3 ends at the origin, so its change is -d2; for example, d1 = 6 and t1 = 5 give 6/5
    // for stage 1.
    return {{
        {example.d1, example.t1},
        {int16::subtract(example.d2, example.d1), int16::subtract(example.t2, example.t1)},
        {int16::negate(example.d2), int16::subtract(example.t3, example.t2)},
    }};
}

std::int16_t totalPath(const ExampleState& example)
{
    return int16::multiply(2, example.d2);
}

bool solveExample(ExampleState& example)
{
    if (example.t1 == 0)
        return false;

    const auto velocities = stageVelocities(example);
    example.vel1 = nearestSingle(velocities[0]);
    example.vel2 = nearestSingle(velocities[1]);
    example.vel3 = nearestSingle(velocities[2]);
    example.totalDistance = static_cast<float>(totalPath(example));
    return true;
}
