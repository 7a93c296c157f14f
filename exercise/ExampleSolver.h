#pragma once

#include <array>
#include <cstdint>

struct ExampleState;

// A quotient of two whole quantities, kept exact: metres over seconds for a velocity.
struct Quotient {
    std::int16_t numerator = 0;
    std::int16_t denominator = 1;
};

// The velocity of each stage as the change of distance over the time it took.
// Needs an example (t1 != 0).
std::array<Quotient, 3> stageVelocities(const ExampleState& example);

// The length of the whole path: out to d2 and back to the origin.
std::int16_t totalPath(const ExampleState& example);

// Stores the velocity of each stage and the total distance of the current example and
// returns true; returns false and changes nothing while no example exists (t1 == 0).
bool solveExample(ExampleState& example);
