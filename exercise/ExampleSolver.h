#pragma once

struct ExampleState;

// Stores the velocity of each stage and the total distance of the current example and
// returns true; returns false and changes nothing while no example exists (t1 == 0).
bool solveExample(ExampleState& example);
