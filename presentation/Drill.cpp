#include "Drill.h"

#include "DrawingSurface.h"
#include "ExampleGenerator.h"
#include "ExampleSolver.h"
#include "GraphDescription.h"
#include "GraphRenderer.h"
#include "RandomSource.h"
#include "ResultTexts.h"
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

Drill::Drill(std::unique_ptr<RandomSource> random, DrawingSurface& surface, TextBox& text1,
    TextBox& text2, TextBox& text3, std::string decimalSeparator, const Catalogue& catalogue)
    : m_random(std::move(random))
    , m_surface(surface)
    , m_text1(text1)
    , m_text2(text2)
    , m_text3(text3)
    , m_decimalSeparator(std::move(decimalSeparator))
    , m_catalogue(catalogue)
{
    loadDrawingConstants(m_example);
}

Drill::~Drill() = default;

void Drill::newExample()
{
    m_text1.setText(" ");
    m_text2.setText(" ");
    m_text3.setText(" ");
    m_surface.clearSurface();
    m_typed.reset();
    generateExample(m_example, *m_random);
    drawGraph(m_example, m_surface, m_decimalSeparator, m_catalogue);
    m_surface.setDescription(describeGraph(m_example, m_decimalSeparator, m_catalogue));
}

void Drill::calculate()
{
    if (!solveExample(m_example))
        return;
    m_typed.emplace();
    m_typed->totalDistance = m_text1.typedText();
    m_typed->velocities = m_text2.typedText();
    m_typed->distancesAndTimes = m_text3.typedText();
    buildResultTexts(m_example, m_text1, m_text2, m_text3, m_decimalSeparator, m_catalogue);
    markTypedAnswers(
        m_example, *m_typed, m_text1, m_text2, m_text3, m_decimalSeparator, m_catalogue);
}

void Drill::redraw()
{
    if (m_example.t1 != 0)
        drawGraph(m_example, m_surface, m_decimalSeparator, m_catalogue);
}

void Drill::retranslate()
{
    if (m_example.t1 == 0)
        return;
    m_surface.clearSurface();
    drawGraph(m_example, m_surface, m_decimalSeparator, m_catalogue);
    m_surface.setDescription(describeGraph(m_example, m_decimalSeparator, m_catalogue));
    if (!m_typed)
        return;
    UntypedBox text1(m_text1);
    UntypedBox text2(m_text2);
    UntypedBox text3(m_text3);
    buildResultTexts(m_example, text1, text2, text3, m_decimalSeparator, m_catalogue);
    markTypedAnswers(m_example, *m_typed, text1, text2, text3, m_decimalSeparator, m_catalogue);
}
