#pragma once

#include "TextFormat.h"

#include <array>
#include <cstdint>
#include <string_view>

struct ExampleState;
class DrawingSurface;

// The picture the graph is drawn for, frame included, in twips.
inline constexpr int graphPictureWidth = 4575;
inline constexpr int graphPictureHeight = 2895;

// The format pictures of the values printed at the time and distance ticks.
inline constexpr std::string_view timeTickPicture = "#";
inline constexpr std::string_view distanceTickPicture = "#.00";

// The time axis's height on the picture, and how far each tick reaches either side of its
// axis, in twips.
inline constexpr std::int16_t graphTimeAxisY = 2000;
inline constexpr std::int16_t graphTickHalfLength = 50;

// A point on the graph's picture, in twips from its top-left corner.
struct GraphPoint {
    std::int16_t x;
    std::int16_t y;
};

// Where the motion is drawn at time 0 (the origin) and at the end of each stage.
std::array<GraphPoint, 4> stageEnds(const ExampleState& example);

// Draws the distance/time graph of a freshly generated example onto a cleared surface:
// the blue axes, the red three-stage line, a tick with its value at each stage end
// (no value for d2 when stage 2 is at rest, as it would sit on d1's) and the captions.
void drawGraph(const ExampleState& example, DrawingSurface& surface, const TextFormat& format);
