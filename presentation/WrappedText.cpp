#include "WrappedText.h"

#include <algorithm>

std::vector<std::string> wrapped(
    const std::string& text, int width, const PageWriter& pages, PageWriter::TextStyle style)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t space = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, space - start);
        std::string longer = line;
        if (!longer.empty())
            longer += ' ';
        longer += word;
        if (!line.empty() && pages.textWidth(longer, style) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        start = space + 1;
    }
    lines.push_back(line);
    return lines;
}
