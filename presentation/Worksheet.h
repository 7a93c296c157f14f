#pragma once

#include "TextFormat.h"

#include <cstdint>
#include <functional>
#include <string_view>

class PageWriter;

// A printable worksheet: the graphs of the examples a seed names, each with room for the
// answers under the window's three headings, then an answer key with each example's
// answer texts just as the window's boxes would show them, and, if asked for, each
// example worked out: its graph with every stage's run, rise and velocity marked, and the
// steps of "Cómo se resuelve" in words. Every page's footer names the seed and the page.
// Pages are drawn one after another from the seed alone, so nothing of earlier pages is
// kept.
struct Worksheet {
    int exerciseCount = 1;
    std::uint32_t seed = 1;
    TextFormat format;
    bool withSolutions = false;
};

// Called after each page with the pages done and the pages in all; answering false stops
// the writing.
using PageProgress = std::function<bool(int pagesDone, int pageCount)>;

// Returns false when the progress callback stopped it.
bool writeWorksheet(const Worksheet& sheet, PageWriter& pages, const PageProgress& progress = {});
