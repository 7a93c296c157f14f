#include "Drill.h"

#include "AnswerMarks.h"
#include "DrawingSurface.h"
#include "ExampleGenerator.h"
#include "ExampleSolver.h"
#include "GraphDescription.h"
#include "GraphRenderer.h"
#include "RandomSource.h"
#include "ResultTexts.h"
#include "TextBox.h"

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
    generateExample(m_example, *m_random);
    drawGraph(m_example, m_surface, m_decimalSeparator, m_catalogue);
    m_surface.setDescription(describeGraph(m_example, m_decimalSeparator, m_catalogue));
}

void Drill::calculate()
{
    if (!solveExample(m_example))
        return;
    TypedAnswers typed;
    typed.totalDistance = m_text1.typedText();
    typed.velocities = m_text2.typedText();
    typed.distancesAndTimes = m_text3.typedText();
    buildResultTexts(m_example, m_text1, m_text2, m_text3, m_decimalSeparator, m_catalogue);
    markTypedAnswers(m_example, typed, m_text1, m_text2, m_text3, m_decimalSeparator);
}

void Drill::redraw()
{
    if (m_example.t1 != 0)
        drawGraph(m_example, m_surface, m_decimalSeparator, m_catalogue);
}
