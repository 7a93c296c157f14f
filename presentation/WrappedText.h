#pragma once

#include "PageWriter.h"

#include <string>
#include <vector>

// The text in lines no wider than `width` as the pages measure it, broken between words;
// a word wider than a whole line has one to itself.
std::vector<std::string> wrapped(
    const std::string& text, int width, const PageWriter& pages, PageWriter::TextStyle style);
