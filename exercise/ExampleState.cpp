#include "ExampleState.h"

#include <cmath>

bool isRestExample(const ExampleState& example)
{
    return std::lrint(example.exampleCount) % 3 == 0;
}
