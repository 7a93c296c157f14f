#include "SolutionSteps.h"

#include "DrawingSurface.h"
#include "ExampleSolver.h"
#include "ExampleState.h"
#include "GraphRenderer.h"
#include "Placeholders.h"
#include "StageNumbers.h"
#include "Twips.h"
#include "WindowLook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace {

constexpr std::size_t stepsPerStage = 3;
constexpr std::size_t stageCount = 3;
enum StageStep : std::size_t { Ends, RunAndRise, Velocity };

constexpr Rgb guideColour{90, 90, 90};
constexpr Rgb runColour{0, 128, 0};
constexpr Rgb riseColour{160, 0, 160};

// Lengths of the dashes and of the gaps between them, in twips: each kind of mark has its
// own pattern, so that they differ without colour too.
struct Dashes {
    double on;
    double off;
};
constexpr Dashes guideDashes{15, 45};
constexpr Dashes runDashes{90, 45};
constexpr Dashes riseDashes{45, 30};

// The core cannot measure text, so labels are placed by the size a line of the window's
// type about has, in twips, and kept this far from the lines they name.
constexpr int labelHeight = 180;
constexpr int labelCharacterWidth = 80;
constexpr int labelGap = 45;
// The row under the tick values, which hang below the time axis.
constexpr int underTickValues = graphTimeAxisY + graphTickHalfLength + labelHeight + labelGap;
// The right edge of the picture's drawing area, inside its border.
constexpr int drawingRight = graphPictureWidth - 2 * pictureBorderPixels * twipsPerPixel;

std::string sentence(
    const TextFormat& format, std::string_view msgid, std::span<const std::string_view> values)
{
    return fillPlaceholders(format.text(msgid), values);
}

int labelWidth(std::string_view text)
{
    // Characters, not bytes: each UTF-8 continuation byte belongs to the one before.
    const auto continuations
        = std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) == 0x80; });
    return (static_cast<int>(text.size()) - static_cast<int>(continuations)) * labelCharacterWidth;
}

void label(DrawingSurface& surface, int x, int y, std::string_view text)
{
    surface.moveTo(static_cast<float>(x), static_cast<float>(y));
    surface.printAtCurrent(text);
}

void dashedLine(DrawingSurface& surface, GraphPoint from, GraphPoint to, Rgb colour, Dashes dashes)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    for (double at = 0; at < length; at += dashes.on + dashes.off) {
        const double end = std::min(at + dashes.on, length);
        surface.drawLine(static_cast<float>(from.x + dx * at / length),
            static_cast<float>(from.y + dy * at / length),
            static_cast<float>(from.x + dx * end / length),
            static_cast<float>(from.y + dy * end / length), colour);
    }
}

// A run or rise two pixels wide, the second line beside the first on its lower or right side.
void boldDashedLine(
    DrawingSurface& surface, GraphPoint from, GraphPoint to, Rgb colour, Dashes dashes)
{
    dashedLine(surface, from, to, colour, dashes);
    const auto beside = static_cast<std::int16_t>(from.y == to.y ? 0 : twipsPerPixel);
    const auto below = static_cast<std::int16_t>(from.y == to.y ? twipsPerPixel : 0);
    dashedLine(surface,
        {static_cast<std::int16_t>(from.x + beside), static_cast<std::int16_t>(from.y + below)},
        {static_cast<std::int16_t>(to.x + beside), static_cast<std::int16_t>(to.y + below)}, colour,
        dashes);
}

// A stage's ends on the picture, and the corner of its triangle where the run meets the rise.
struct StageOnGraph {
    GraphPoint start;
    GraphPoint end;
    GraphPoint corner;
    std::int16_t originX;

    bool atRest() const { return start.y == end.y; }
    bool comingBack() const { return end.y > start.y; }
};

StageOnGraph stageOnGraph(const ExampleState& example, std::size_t stage)
{
    const auto ends = stageEnds(example);
    const GraphPoint start = ends[stage];
    const GraphPoint end = ends[stage + 1];
    return {start, end, {end.x, start.y}, example.originX};
}

// Dotted lines from a point of the motion to both axes, where its time and distance are read.
void guides(DrawingSurface& surface, GraphPoint point, std::int16_t originX)
{
    if (point.y == graphTimeAxisY)
        return;
    dashedLine(surface, point, {point.x, graphTimeAxisY}, guideColour, guideDashes);
    dashedLine(surface, point, {originX, point.y}, guideColour, guideDashes);
}

// Where a stage's line crosses the middle of its rise.
GraphPoint middleOf(const StageOnGraph& stage)
{
    return {static_cast<std::int16_t>((stage.start.x + stage.end.x) / 2),
        static_cast<std::int16_t>((stage.start.y + stage.end.y) / 2)};
}

// The rise's label where the stage's lines leave room: right of the first rise, low, under
// the velocity's label; right of the second's top, over the way back, which leaves from
// there downwards; right of the way back's rise, or left of its line where the picture ends
// too soon.
void riseLabel(
    DrawingSurface& surface, const StageOnGraph& stage, std::size_t index, std::string_view text)
{
    const int width = labelWidth(text);
    const int rightOfRise = stage.corner.x + twipsPerPixel + labelGap;
    if (index == 0) {
        label(surface, rightOfRise, stage.corner.y - labelGap - labelHeight, text);
    } else if (!stage.comingBack()) {
        label(surface, rightOfRise, stage.end.y - labelGap - labelHeight, text);
    } else if (rightOfRise + width <= drawingRight) {
        label(surface, rightOfRise, (stage.start.y + stage.end.y - labelHeight) / 2, text);
    } else {
        const GraphPoint middle = middleOf(stage);
        label(surface, middle.x - labelGap - width, middle.y - labelGap - labelHeight, text);
    }
}

std::string runText(const StageNumbers& numbers)
{
    return "Δt = " + numbers.duration + " s";
}

std::string riseText(const StageNumbers& numbers)
{
    return "Δd = " + numbers.change + " m";
}

std::string velocityText(const StageNumbers& numbers)
{
    return "v = " + numbers.velocity + " m/s";
}

void drawEnds(DrawingSurface& surface, const StageOnGraph& stage)
{
    guides(surface, stage.start, stage.originX);
    guides(surface, stage.end, stage.originX);
}

// The stage's triangle: its run, and its rise unless it is at rest.
void drawTriangle(DrawingSurface& surface, const StageOnGraph& stage, std::size_t index)
{
    // The first run lies on the time axis: it is drawn just above, leaving the axis whole.
    const auto lift = static_cast<std::int16_t>(index == 0 ? 2 * twipsPerPixel : 0);
    boldDashedLine(surface, {stage.start.x, static_cast<std::int16_t>(stage.start.y - lift)},
        {stage.corner.x, static_cast<std::int16_t>(stage.corner.y - lift)}, runColour, runDashes);
    if (!stage.atRest())
        boldDashedLine(surface, stage.corner, stage.end, riseColour, riseDashes);
}

void drawRunAndRise(DrawingSurface& surface, const StageOnGraph& stage, std::size_t index,
    const StageNumbers& numbers)
{
    drawTriangle(surface, stage, index);
    const int runLabelX = stage.start.x + labelGap;
    if (index == 0) {
        // Under the tick values, as this run lies on the time axis.
        label(surface, runLabelX, underTickValues, runText(numbers));
    } else if (stage.comingBack()) {
        label(surface, runLabelX, stage.start.y - labelGap - labelHeight, runText(numbers));
    } else {
        label(surface, runLabelX, stage.start.y + twipsPerPixel + labelGap, runText(numbers));
    }
    if (stage.atRest()) {
        label(surface, runLabelX, stage.start.y - labelGap - labelHeight, riseText(numbers));
        return;
    }
    riseLabel(surface, stage, index, riseText(numbers));
}

// Written where the stage's line leaves room: right of the first stage's end, under the
// second stage's line; over a stage at rest (above its rise's label); above and left of the
// middle of the second stage going away, below and left of the way back's.
void drawVelocity(DrawingSurface& surface, const StageOnGraph& stage, std::size_t index,
    const StageNumbers& numbers)
{
    const std::string text = velocityText(numbers);
    const GraphPoint middle = middleOf(stage);
    const int leftOfMiddle
        = std::max(middle.x - labelGap - labelWidth(text), stage.originX + labelGap);
    if (index == 0)
        label(surface, stage.end.x + twipsPerPixel + labelGap, stage.end.y + labelGap, text);
    else if (stage.atRest())
        label(surface, stage.start.x + labelGap, stage.start.y - labelGap - 2 * labelHeight, text);
    else if (stage.comingBack())
        label(surface, leftOfMiddle, middle.y + labelGap, text);
    else
        label(surface, leftOfMiddle, middle.y - labelGap - labelHeight, text);
}

void drawTotal(DrawingSurface& surface, const ExampleState& example)
{
    const PathNumbers paths = pathNumbers(example);
    for (std::size_t index = 0; index < stageCount; ++index) {
        const StageOnGraph stage = stageOnGraph(example, index);
        if (stage.atRest())
            continue;
        boldDashedLine(surface, stage.corner, stage.end, riseColour, riseDashes);
        riseLabel(surface, stage, index, paths[index] + " m");
    }
    const std::string_view values[] = {paths[0], paths[1], paths[2], paths[3]};
    const std::string sum = fillPlaceholders("%1 m + %2 m + %3 m = %4 m", values);
    label(surface, example.originX + labelGap, underTickValues, sum);
}

std::string endsSentence(const StageNumbers& numbers, const TextFormat& format)
{
    const std::string_view values[] = {numbers.number, numbers.startDistance, numbers.startTime,
        numbers.endDistance, numbers.endTime};
    // TRANSLATORS: a step of the worked solution; %1 the stage, %2 m at %3 s where it starts,
    // %4 m at %5 s where it ends. The guides on the graph lead to the ticks.
    return sentence(format,
        translatable("Tramo %1: sus extremos se leen en los ejes. Empieza a %2 m a los %3 s y "
                     "acaba a %4 m a los %5 s."),
        values);
}

// The one of three sentences that tells the stage's motion: at rest, coming back, or away.
std::string_view byMotion(const StageOnGraph& stage, std::string_view atRest,
    std::string_view comingBack, std::string_view away)
{
    if (stage.atRest())
        return atRest;
    if (stage.comingBack())
        return comingBack;
    return away;
}

std::string runAndRiseSentence(
    const StageOnGraph& stage, const StageNumbers& numbers, const TextFormat& format)
{
    const std::string_view values[] = {numbers.number, numbers.startTime, numbers.endTime,
        numbers.duration, numbers.startDistance, numbers.endDistance, numbers.change};
    return sentence(format,
        byMotion(stage,
            // TRANSLATORS: a step of the worked solution; %1 the stage, its time goes from %2 s
            // to %3 s (Δt, %4 s) while its distance stays at %5 m.
            translatable("Tramo %1: el tiempo pasa de %2 s a %3 s, así que Δt = %4 s; la "
                         "distancia se queda en %5 m, así que Δd = 0 m: el móvil está parado."),
            // TRANSLATORS: a step of the worked solution; %1 the stage, its time goes from %2 s
            // to %3 s (Δt, %4 s), its distance falls from %5 m to %6 m (Δd, %7 m, negative).
            translatable("Tramo %1: el tiempo pasa de %2 s a %3 s, así que Δt = %4 s; la "
                         "distancia baja de %5 m a %6 m: el móvil vuelve hacia el origen y Δd es "
                         "negativa, %7 m."),
            // TRANSLATORS: a step of the worked solution; %1 the stage, its time goes from %2 s
            // to %3 s (Δt, %4 s), its distance from %5 m to %6 m (Δd, %7 m).
            translatable("Tramo %1: el tiempo pasa de %2 s a %3 s, así que Δt = %4 s; la "
                         "distancia pasa de %5 m a %6 m, así que Δd = %7 m.")),
        values);
}

std::string velocitySentence(
    const StageOnGraph& stage, const StageNumbers& numbers, const TextFormat& format)
{
    const std::string_view values[]
        = {numbers.number, numbers.change, numbers.duration, numbers.velocity};
    return sentence(format,
        byMotion(stage,
            // TRANSLATORS: a step of the worked solution; %1 the stage, %2 its change of
            // distance (0), %3 its duration, %4 its velocity (0).
            translatable("Tramo %1: v = Δd / Δt = %2 m / %3 s = %4 m/s. Parado, la velocidad "
                         "es cero."),
            // TRANSLATORS: a step of the worked solution; %1 the stage, %2 its change of
            // distance, %3 its duration, %4 its velocity, negative.
            translatable("Tramo %1: v = Δd / Δt = %2 m / %3 s = %4 m/s. Es negativa porque el "
                         "móvil vuelve hacia el origen."),
            // TRANSLATORS: a step of the worked solution; %1 the stage, %2 its change of
            // distance, %3 its duration, %4 its velocity.
            translatable("Tramo %1: v = Δd / Δt = %2 m / %3 s = %4 m/s.")),
        values);
}

std::string totalSentence(const ExampleState& example, const TextFormat& format)
{
    const PathNumbers paths = pathNumbers(example);
    const std::string_view values[] = {paths[0], paths[1], paths[2], paths[3]};
    // TRANSLATORS: the last step of the worked solution; %1, %2 and %3 the path of each stage,
    // %4 their sum.
    return sentence(format,
        translatable("Distancia total: se suman los caminos de los tres tramos, sin signo: %1 m "
                     "+ %2 m + %3 m = %4 m."),
        values);
}

} // namespace

std::string solutionStepHeading(std::size_t step, const TextFormat& format)
{
    const std::string number = std::to_string(step + 1);
    const std::string count = std::to_string(solutionStepCount);
    const std::string_view values[] = {number, count};
    // TRANSLATORS: the heading of a step of the worked solution: step %1 of %2.
    return sentence(format, translatable("Paso %1 de %2"), values);
}

std::string solutionStepSentence(
    const ExampleState& example, std::size_t step, const TextFormat& format)
{
    const std::size_t index = step / stepsPerStage;
    if (index == stageCount)
        return totalSentence(example, format);
    const StageOnGraph stage = stageOnGraph(example, index);
    const StageNumbers numbers = stageNumbers(example, index, format);
    switch (step % stepsPerStage) {
    case Ends:
        return endsSentence(numbers, format);
    case RunAndRise:
        return runAndRiseSentence(stage, numbers, format);
    default:
        return velocitySentence(stage, numbers, format);
    }
}

void drawSolutionStep(const ExampleState& example, std::size_t step, DrawingSurface& surface,
    const TextFormat& format)
{
    const std::size_t current = step / stepsPerStage;
    if (current == stageCount) {
        drawTotal(surface, example);
        return;
    }
    const StageOnGraph stage = stageOnGraph(example, current);
    const StageNumbers numbers = stageNumbers(example, current, format);
    const std::size_t reached = step % stepsPerStage;
    drawEnds(surface, stage);
    if (reached >= RunAndRise)
        drawRunAndRise(surface, stage, current, numbers);
    if (reached >= Velocity)
        drawVelocity(surface, stage, current, numbers);
}

void drawWorkedGraph(const ExampleState& example, DrawingSurface& surface, const TextFormat& format)
{
    for (std::size_t index = 0; index < stageCount; ++index) {
        const StageOnGraph stage = stageOnGraph(example, index);
        drawTriangle(surface, stage, index);
        // Where each stage's rise label would go, clear of the others, but the second's,
        // whose place the way back's run takes.
        const StageNumbers numbers = stageNumbers(example, index, format);
        if (index == 1)
            drawVelocity(surface, stage, index, numbers);
        else
            riseLabel(surface, stage, index, velocityText(numbers));
    }
}
