#pragma once

#include "Mistakes.h"
#include "ResultTexts.h"

#include <cstddef>
#include <string>
#include <vector>

struct ExampleState;

// What the student had typed into each answer box before "Calcula"; empty for a box
// they left as the program wrote it.
using TypedAnswers = PerAnswer<std::string>;

// An answer line the student typed, as "Calcula" judged it: right or wrong, and for a wrong
// line the mistakes its note names. `line` counts from 0.
struct JudgedLine {
    Answer answer;
    std::size_t line;
    bool right;
    std::vector<Mistake> mistakes;
};

// Marks each answer line the student typed something for as right or wrong, with a note
// saying whether it was right, what was read from it ("Tu respuesta: 1.6"), from which
// typed line and what it was compared with, and, for a wrong line, the mistake its value
// shows and the answer worked out; for screen readers, a summary of each box's verdicts
// that says the same. Boxes the student did not type into keep whatever marks they had.
// Runs after the answers have been written, as the marks belong to the answer lines. The
// notes and summaries come in the format's language. Returns the lines it marked, box by
// box from the total's.
std::vector<JudgedLine> markTypedAnswers(const ExampleState& example, const TypedAnswers& typed,
    const AnswerBoxes& boxes, const TextFormat& format);
