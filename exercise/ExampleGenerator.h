#pragma once

struct ExampleState;
class RandomSource;

// Counts a new example, reseeds the source and fills the record with a random motion
// (every third one at rest in stage 2) and its drawing offsets. Takes exactly five
// numbers from the source. Leaves d3 and the previous answers untouched.
void generateExample(ExampleState& example, RandomSource& random);
