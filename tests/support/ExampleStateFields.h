#pragma once

#include "ExampleState.h"

#include <tuple>

// Every field of the record in order, to compare whole records in tests.
inline auto fieldsOf(const ExampleState& example)
{
    return std::tie(example.t1, example.d1, example.t2, example.d2, example.d1Tw, example.d2Tw,
        example.t3, example.d3, example.t1Tw, example.t2Tw, example.t3Tw, example.exampleCount,
        example.totalDistance, example.vel1, example.vel2, example.vel3, example.unitTwips,
        example.originX);
}

inline bool operator==(const ExampleState& a, const ExampleState& b)
{
    return fieldsOf(a) == fieldsOf(b);
}
