#pragma once

#include "Catalogue.h"

#include <string>
#include <string_view>

struct ExampleState;
class TextBox;

// What the student had typed into each answer box before "Calcula"; empty for a box
// they left as the program wrote it.
struct TypedAnswers {
    std::string totalDistance;
    std::string velocities;
    std::string distancesAndTimes;
};

// Marks each answer line the student typed something for as right or wrong, with a note
// saying whether it was right, what was read from it ("Tu respuesta: 1.6"), from which
// typed line and what it was compared with, and, for screen readers, a summary of
// each box's verdicts. Boxes the student did not type into keep whatever marks they had.
// Runs after the answers have been written, as the marks belong to the answer lines. The
// notes and summaries come in the catalogue's language.
void markTypedAnswers(const ExampleState& example, const TypedAnswers& typed, TextBox& text1,
    TextBox& text2, TextBox& text3, std::string_view decimalSeparator = ".",
    const Catalogue& catalogue = spanishCatalogue());
