#pragma once

#include <string_view>

// An answer box whose text the program only ever replaces whole, never reads.
class TextBox {
public:
    virtual ~TextBox() = default;

    // Replaces the whole text with UTF-8 text; a CR LF starts a new line.
    virtual void setText(std::string_view text) = 0;
};
