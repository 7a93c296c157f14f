#include "GraphRenderer.h"

#include "DrawingSurface.h"
#include "ExampleState.h"
#include "FormatPicture.h"
#include "Int16Arithmetic.h"

#include <cstdint>

namespace {

// Surface coordinates in twips; the graph's origin is (originX, timeAxisY).
constexpr std::int16_t axisStart = 1;
constexpr std::int16_t timeAxisY = graphTimeAxisY;
constexpr std::int16_t timeAxisEndX = 6000;
constexpr std::int16_t distanceAxisEndY = 2100;
constexpr std::int16_t tickHalfLength = graphTickHalfLength;
constexpr std::int16_t timeCaptionX = 4000;
constexpr std::int16_t timeCaptionY = 2300;
constexpr std::int16_t distanceCaptionOffsetX = 70;
constexpr std::int16_t distanceCaptionY = 100;

constexpr Rgb axisColour{0, 0, 255};
constexpr Rgb stageColour{255, 0, 0};
constexpr Rgb timeCaptionAnchorColour{255, 255, 255};
constexpr Rgb distanceCaptionAnchorColour{155, 255, 255};

using Point = GraphPoint;

void drawLine(DrawingSurface& surface, Point from, Point to)
{
    surface.drawLine(from.x, from.y, to.x, to.y);
}

void drawLine(DrawingSurface& surface, Point from, Point to, Rgb colour)
{
    surface.drawLine(from.x, from.y, to.x, to.y, colour);
}

} // namespace

std::array<GraphPoint, 4> stageEnds(const ExampleState& example)
{
    const auto at = [&](std::int16_t timeTwips, std::int16_t distanceTwips) {
        return GraphPoint{
            int16::add(example.originX, timeTwips), int16::subtract(timeAxisY, distanceTwips)};
    };
    return {at(0, 0), at(example.t1Tw, example.d1Tw), at(example.t2Tw, example.d2Tw),
        at(example.t3Tw, 0)};
}

void drawGraph(const ExampleState& example, DrawingSurface& surface, const TextFormat& format)
{
    const std::int16_t originX = example.originX;
    const auto [start, end1, end2, end3] = stageEnds(example);

    drawLine(surface, {axisStart, timeAxisY}, {timeAxisEndX, timeAxisY}, axisColour);
    drawLine(surface, {originX, axisStart}, {originX, distanceAxisEndY}, axisColour);
    drawLine(surface, start, end1, stageColour);
    drawLine(surface, end1, end2, stageColour);
    drawLine(surface, end2, end3, stageColour);

    // Each value hangs from the far end of its tick, where the line left the current point.
    const auto timeTick = [&](std::int16_t x, std::int16_t seconds) {
        drawLine(surface, {x, int16::subtract(timeAxisY, tickHalfLength)},
            {x, int16::add(timeAxisY, tickHalfLength)});
        surface.printAtCurrent(formatPicture(seconds, timeTickPicture, format.decimalSeparator));
    };
    const auto distanceTick = [&](std::int16_t y) {
        drawLine(surface, {int16::subtract(originX, tickHalfLength), y},
            {int16::add(originX, tickHalfLength), y});
    };
    timeTick(end1.x, example.t1);
    timeTick(end2.x, example.t2);
    timeTick(end3.x, example.t3);
    distanceTick(end1.y);
    surface.printAtCurrent(formatPicture(example.d1, distanceTickPicture, format.decimalSeparator));
    distanceTick(end2.y);
    if (!isRestExample(example))
        surface.printAtCurrent(
            formatPicture(example.d2, distanceTickPicture, format.decimalSeparator));

    surface.plotPoint(timeCaptionX, timeCaptionY, timeCaptionAnchorColour);
    // TRANSLATORS: the caption of the time axis: time, in seconds.
    surface.printAtCurrent(format.text("t (s)"));
    surface.plotPoint(
        int16::add(originX, distanceCaptionOffsetX), distanceCaptionY, distanceCaptionAnchorColour);
    // TRANSLATORS: the caption of the distance axis: distance from the origin, in metres.
    // The leading space and the two spaces are part of its place on the graph.
    surface.printAtCurrent(format.text(" d  (m)"));
}
