#pragma once

#include <string_view>

class DrawingSurface;

// Printed pages laid out in twips from each page's top-left corner, written one after
// another: a page goes out when the next one starts, and nothing of it is kept.
class PageWriter {
public:
    enum class TextStyle { Title, Heading, Body, Footnote };

    struct PageSize {
        int width = 0;
        int height = 0;
    };

    virtual ~PageWriter() = default;

    virtual PageSize pageSize() const = 0;
    // The height of one line of text in the style, spacing included.
    virtual int lineHeight(TextStyle style) const = 0;
    // Finishes the page being drawn, if any, and starts an empty one.
    virtual void startPage() = 0;
    // How wide one line of UTF-8 text is in the style, in twips.
    virtual int textWidth(std::string_view text, TextStyle style) const = 0;
    // One line of UTF-8 text with its top-left corner at (x, y).
    virtual void writeText(int x, int y, std::string_view text, TextStyle style) = 0;
    // A thin grey line, such as one to write an answer on.
    virtual void drawRule(int x1, int y1, int x2, int y2) = 0;
    // A framed area with its top-left corner at (x, y), to draw a graph on just as on the
    // window's picture box; it stays valid until the next call.
    virtual DrawingSurface& graphArea(int x, int y, int width, int height) = 0;
};
