#pragma once

#include "AnswerReader.h"
#include "ExampleSolver.h"

#include <cstddef>
#include <vector>

struct ExampleState;

// The mistakes students are known to make reading a distance/time graph (McDermott,
// Rosenquist and van Zee 1987; Beichner's TUG-K 1994), each as the value it gives for an
// answer line of a given example, so that a wrong typed value can be named.
enum class Mistake {
    // A velocity:
    DistanceOverEndTime, // the distance from the origin over the end time
    ChangeOverEndTime, // the change of distance over the end time, not the duration
    TimeOverDistance, // the ratio upside down
    SignLost, // the way back's velocity without its minus sign
    RoundedTooEarly, // rounded to fewer decimals than the answer asks
    // The distance and time at the end of a stage:
    ChangeForDistance, // what the stage moved instead of the distance from the origin
    PathForDistance, // the path travelled so far instead of the distance from the origin
    DurationForTime, // how long the stage lasted instead of the time on the clock
    Swapped, // the distance and the time the other way round
    // The total distance:
    FinalDistanceForTotal, // the distance from the origin at the end
    FarthestPointForTotal, // the way out only, the way back forgotten
    EndDistancesAdded, // the distances from the origin at the ends of the stages added up
};

// A mistake and the values it gives for an answer line, in the line's order (one, or a
// distance and a time).
struct MistakenValues {
    Mistake mistake;
    std::vector<Quotient> values;
};

// The mistakes each answer line can show for the example, only those whose values differ
// from the right answer's by more than the judge's tolerance: in stage 1, the distance over
// the end time is the right method and names no mistake. `stage` counts from 0.
std::vector<MistakenValues> totalDistanceMistakes(const ExampleState& example);
std::vector<MistakenValues> velocityMistakes(const ExampleState& example, std::size_t stage);
std::vector<MistakenValues> distanceAndTimeMistakes(const ExampleState& example, std::size_t stage);

// Whether two exact values lie within the judge's tolerance of each other.
bool withinTolerance(Quotient a, Quotient b);

// The mistakes among `candidates` whose values the typed numbers give, within the judge's
// tolerance, each once; none when fewer numbers were typed than the line holds.
std::vector<Mistake> mistakesMade(
    const std::vector<TypedNumber>& typed, const std::vector<MistakenValues>& candidates);
