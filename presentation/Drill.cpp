#include "Drill.h"

#include "DrawingSurface.h"
#include "ExampleGenerator.h"
#include "ExampleSolver.h"
#include "GraphDescription.h"
#include "GraphRenderer.h"
#include "ProgressKeeper.h"
#include "RandomSource.h"
#include "ResultTexts.h"
#include "SolutionSteps.h"
#include "TextBox.h"

namespace {

// An answer box written again only while it holds what the program last wrote: what the
// student has typed into it since stays.
class UntypedBox final : public TextBox {
public:
    explicit UntypedBox(TextBox& box)
        : m_box(box)
        , m_typedInto(!typedText().empty())
    {
    }

    void setText(std::string_view text) override
    {
        if (!m_typedInto)
            m_box.setText(text);
    }
    std::string typedText() const override { return m_box.typedText(); }
    void markLines(const std::vector<LineMark>& marks, std::string_view summary) override
    {
        if (!m_typedInto)
            m_box.markLines(marks, summary);
    }

private:
    TextBox& m_box;
    bool m_typedInto;
};

} // namespace

Drill::Drill(std::unique_ptr<RandomSource> random, DrawingSurface& surface,
    const AnswerBoxes& boxes, TextFormat format)
    : m_random(std::move(random))
    , m_surface(surface)
    , m_boxes(boxes)
    , m_format(std::move(format))
{
    loadDrawingConstants(m_example);
}

Drill::~Drill() = default;

void Drill::newExample()
{
    for (TextBox* box : m_boxes.items)
        box->setText(" ");
    m_surface.clearSurface();
    m_typed.reset();
    m_solutionStep.reset();
    generateExample(m_example, *m_random);
    drawShown();
}

void Drill::calculate()
{
    if (!solveExample(m_example))
        return;
    m_typed.emplace();
    for (const Answer answer : allAnswers)
        (*m_typed)[answer] = m_boxes[answer]->typedText();
    buildResultTexts(m_example, m_boxes, m_format);
    const std::vector<JudgedLine> judged = markTypedAnswers(m_example, *m_typed, m_boxes, m_format);
    if (m_progress)
        m_progress->count(m_example, judged);
}

void Drill::redraw()
{
    if (m_example.t1 == 0)
        return;
    drawGraph(m_example, m_surface, m_format);
    if (m_solutionStep)
        drawSolutionStep(m_example, *m_solutionStep, m_surface, m_format);
}

void Drill::showSolutionStep(std::optional<std::size_t> step)
{
    if (m_example.t1 == 0)
        return;
    m_solutionStep = step;
    m_surface.clearSurface();
    drawShown();
}

// Draws the graph, and the solution's step if one is shown, on a cleared surface, and says
// what it shows.
void Drill::drawShown()
{
    redraw();
    std::string description = describeGraph(m_example, m_format);
    if (m_solutionStep)
        description += ' ' + solutionStepHeading(*m_solutionStep, m_format) + ". "
            + solutionStepSentence(m_example, *m_solutionStep, m_format);
    m_surface.setDescription(description);
}

void Drill::retranslate()
{
    if (m_example.t1 == 0)
        return;
    m_surface.clearSurface();
    drawShown();
    if (!m_typed)
        return;
    std::vector<UntypedBox> untyped;
    untyped.reserve(allAnswers.size());
    AnswerBoxes boxes;
    for (const Answer answer : allAnswers)
        boxes[answer] = &untyped.emplace_back(*m_boxes[answer]);
    buildResultTexts(m_example, boxes, m_format);
    markTypedAnswers(m_example, *m_typed, boxes, m_format);
}
