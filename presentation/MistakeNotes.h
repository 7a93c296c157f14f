#pragma once

#include "Answers.h"

#include <cstddef>
#include <string>
#include <vector>

struct TypedNumber;

// What the note of a wrong answer line says beyond "Incorrecta": the mistakes its typed
// numbers show, each named in a short sentence (none when they match no known mistake),
// then the answer worked out with the example's own numbers, as a teacher would at the
// board. `line` counts from 0.
std::string wrongLineExplanation(Answer answer, const ExampleState& example, std::size_t line,
    const std::vector<TypedNumber>& typed, const TextFormat& format);
