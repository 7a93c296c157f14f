#pragma once

#include <cstdint>

// The one record of the current exercise: a motion in three stages that starts at the
// origin at time 0, reaches d1 at t1, d2 at t2 and comes back to the origin (d3) at t3.
// Times are whole seconds, distances whole metres; the fields ending in Tw are the same
// quantities scaled to twips for drawing. t1 == 0 means no example exists yet.
// The field order and types follow the record the exercise was designed around.
struct ExampleState {
    std::int16_t t1 = 0;
    std::int16_t d1 = 0;
    std::int16_t t2 = 0;
    std::int16_t d2 = 0;
    std::int16_t d1Tw = 0;
    std::int16_t d2Tw = 0;
    std::int16_t t3 = 0;
    std::int16_t d3 = 0;
    std::int16_t t1Tw = 0;
    std::int16_t t2Tw = 0;
    std::int16_t t3Tw = 0;
    float exampleCount = 0;
    float totalDistance = 0;
    float vel1 = 0;
    float vel2 = 0;
    float vel3 = 0;
    std::int16_t unitTwips = 0;
    std::int16_t originX = 0;
};

// The drawing constants the window loads into its record: the x of the distance axis,
// in twips, and the twips per second and per metre of both axes.
inline constexpr std::int16_t distanceAxisX = 250;
inline constexpr std::int16_t twipsPerUnit = 120;

// Sets the drawing constants as the window does when it opens; every other field stays
// as it is.
void loadDrawingConstants(ExampleState& example);

// Every third example keeps the body at rest during stage 2.
bool isRestExample(const ExampleState& example);
