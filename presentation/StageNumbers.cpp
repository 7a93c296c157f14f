#include "StageNumbers.h"

#include "ExampleSolver.h"
#include "ExampleState.h"
#include "FormatPicture.h"

#include <array>
#include <cstdint>

StageNumbers stageNumbers(const ExampleState& example, std::size_t stage, const TextFormat& format)
{
    const std::array<std::int16_t, 4> times = {0, example.t1, example.t2, example.t3};
    const std::array<std::int16_t, 4> distances = {0, example.d1, example.d2, example.d3};
    const Quotient exact = stageVelocities(example)[stage];
    const float velocity
        = static_cast<float>(exact.numerator) / static_cast<float>(exact.denominator);
    return {std::to_string(stage + 1), std::to_string(distances[stage]),
        std::to_string(distances[stage + 1]), std::to_string(times[stage]),
        std::to_string(times[stage + 1]), std::to_string(distances[stage + 1] - distances[stage]),
        std::to_string(times[stage + 1] - times[stage]),
        formatPicture(velocity, "#0.00", format.decimalSeparator)};
}

PathNumbers pathNumbers(const ExampleState& example)
{
    return {std::to_string(example.d1), std::to_string(example.d2 - example.d1),
        std::to_string(example.d2), std::to_string(totalPath(example))};
}
