/*
 * Holds the record's window constants and the rule that picks rest examples from the float count.
 */
#include "ExampleState.h"

#include <cmath>

void loadDrawingConstants(ExampleState& example)
{
    example.originX = distanceAxisX;
    example.exampleCount = 0;
    example.unitTwips = twipsPerUnit;
}

bool isRestExample(const ExampleState& example)
{
    return std::lrint(example.exampleCount) % 3 == 0;
}
