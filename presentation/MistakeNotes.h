#pragma once

#include "Answers.h"

#include <cstddef>
#include <string>
#include <vector>

#include "AnswerReader.h"
#include "Mistakes.h"

#include <array>
#include <optional>

// The distance and the time a student read at the end of each stage, as they typed them
// in the distances and times box; none where a line was not typed or not read whole.
struct EndReading {
    TypedNumber distance;
    TypedNumber time;
};
using EndReadings = std::array<std::optional<EndReading>, 3>;

// What the note of a wrong answer line says beyond "Incorrecta": the mistakes its typed
// numbers show, each named in a short sentence (none when they match no known mistake),
// then the answer worked out with the example's own numbers, as a teacher would at the
// board. A velocity that is right for the student's own readings of the stage's ends,
// though not for the graph's, is said to be so: the method is right, the reading is not,
// and no other mistake is named for it. `line` counts from 0.
// `mistakes` are those namedMistakes gives for the line.
std::string wrongLineExplanation(Answer answer, const ExampleState& example, std::size_t line,
    const std::vector<TypedNumber>& typed, const EndReadings& readings,
    const std::vector<Mistake>& mistakes, const TextFormat& format);

// The mistakes a wrong line's note names: those its typed numbers show, or none when a
// velocity is right for the student's own readings of the stage's ends (the reading is the
// mistake then, and it is the ends' line that shows it).
std::vector<Mistake> namedMistakes(Answer answer, const ExampleState& example, std::size_t line,
    const std::vector<TypedNumber>& typed, const EndReadings& readings);

// The mistakes an answer line of the example can show (see Mistakes.h); `line` counts
// from 0.
std::vector<MistakenValues> mistakesOf(
    Answer answer, const ExampleState& example, std::size_t line);

// A mistake named in its sentence, with the example's numbers.
std::string mistakeSentence(Answer answer, const ExampleState& example, std::size_t line,
    Mistake mistake, const TextFormat& format);

// The answer line worked out with the example's numbers.
std::string workedAnswer(
    Answer answer, const ExampleState& example, std::size_t line, const TextFormat& format);
