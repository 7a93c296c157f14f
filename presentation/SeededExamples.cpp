#include "SeededExamples.h"

#include "ExampleGenerator.h"
#include "ExampleSolver.h"

SeededExamples::SeededExamples(std::uint32_t seed)
    : m_random(seed)
{
    loadDrawingConstants(m_example);
}

const ExampleState& SeededExamples::next()
{
    generateExample(m_example, m_random);
    solveExample(m_example);
    return m_example;
}
