#pragma once

#include "TextFormat.h"

#include <string>
#include <string_view>

struct ExampleState;

// What a sighted student reads off the graph, for a screen reader: the times and
// distances printed at the ticks, stage by stage, and whether stage 2 is at rest. It
// holds no velocity and no total, as those are what the student is asked to find.
std::string describeGraph(const ExampleState& example, const TextFormat& format);
