#pragma once

#include "AnswerMarks.h"
#include "ExampleState.h"
#include "TextFormat.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class DrawingSurface;
class ProgressKeeper;
class RandomSource;
class TextBox;

// The drill as a student meets it: one example at a time, drawn on a surface, with its
// answers written into three boxes and the student's own answers marked. It holds the
// flow behind the two buttons and knows no toolkit; each front end hands it its surface,
// its boxes, the random source the examples come from, and the format of its texts.
class Drill {
public:
    // The record is loaded with the drawing constants, as the window's is when it opens.
    Drill(std::unique_ptr<RandomSource> random, DrawingSurface& surface, const AnswerBoxes& boxes,
        TextFormat format);
    ~Drill();

    // "Nuevo Ejemplo": blanks the boxes, erases the graph, makes the next example, draws
    // it and describes it for screen readers.
    void newExample();
    // "Calcula": before the first example, nothing; then the answers replace the boxes'
    // texts and what the student typed is marked right or wrong, and counted in the
    // student's progress if the drill keeps one.
    void calculate();
    // Counts the student's typed answers in `keeper` from now on; none counts nothing.
    void keepProgressIn(ProgressKeeper* keeper) { m_progress = keeper; }
    // Draws the current example again, if there is one, on a surface that has been
    // cleared or resized since (as a zoom does).
    void redraw();
    // "Cómo se resuelve": draws the graph again with step `step` of its worked solution and
    // tells screen readers the step; none draws the graph alone again. Nothing before the
    // first example; a new example leaves the solution.
    void showSolutionStep(std::optional<std::size_t> step);
    const std::optional<std::size_t>& solutionStep() const { return m_solutionStep; }
    // Writes again, in the catalogue's language as it is now, what the drill has written:
    // the graph, any step of its solution and its description, and the answers with their marks if
    // "Calcula" showed them, in each box the student has not typed into since.
    void retranslate();

    const ExampleState& example() const { return m_example; }
    const TextFormat& textFormat() const { return m_format; }

private:
    void drawShown();

    ExampleState m_example;
    std::unique_ptr<RandomSource> m_random;
    DrawingSurface& m_surface;
    AnswerBoxes m_boxes;
    TextFormat m_format;
    // What the student had typed at the last "Calcula" since the last example, if any.
    std::optional<TypedAnswers> m_typed;
    std::optional<std::size_t> m_solutionStep;
    ProgressKeeper* m_progress = nullptr;
};
