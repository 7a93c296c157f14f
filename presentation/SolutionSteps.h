#pragma once

#include "TextFormat.h"

#include <cstddef>
#include <string>

struct ExampleState;
class DrawingSurface;

// The example's solution worked on its graph a step at a time, as a teacher works it at the
// board: for each stage, its ends read off the axes, its run (Δt) and rise (Δd), and its
// velocity Δd/Δt; then the total distance as the three stages' paths added. Each step says
// in a sentence what it marks on the graph. Steps count from 0.
inline constexpr std::size_t solutionStepCount = 10;

// "Paso 3 de 10", for the step's heading.
std::string solutionStepHeading(std::size_t step, const TextFormat& format);

// What the step shows, with the example's numbers.
std::string solutionStepSentence(
    const ExampleState& example, std::size_t step, const TextFormat& format);

// Draws the step's marks over the example's graph, already drawn on the surface, with the
// marks of the stage's earlier steps: one stage at a time, so that small graphs stay legible.
// They are drawn apart from the blue axes and the red motion: dotted grey guides, a green
// run and a purple rise in dashes of their own, each with its label.
void drawSolutionStep(const ExampleState& example, std::size_t step, DrawingSurface& surface,
    const TextFormat& format);

// All three stages worked at once over the example's graph, for print: each stage's run and
// rise, and its velocity written by it; the values of the runs and rises are left to the
// steps' words, as their labels would crowd one another.
void drawWorkedGraph(
    const ExampleState& example, DrawingSurface& surface, const TextFormat& format);
