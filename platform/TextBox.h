#pragma once

#include <string>
#include <string_view>
#include <vector>

// A mark on one line of an answer box: whether the student's answer on it was right,
// and a note on what they typed, shown when the pointer rests on the line.
struct LineMark {
    int line = 0;
    bool right = false;
    std::string note;
};

// An answer box: the program replaces its text whole, reads what the student typed
// into it, and marks lines of it as right or wrong.
class TextBox {
public:
    virtual ~TextBox() = default;

    // Replaces the whole text with UTF-8 text; a CR LF starts a new line. The marks stay
    // while the text stays the same.
    virtual void setText(std::string_view text) = 0;
    // The text in UTF-8, lines ending in LF, when the student has changed it since the
    // program last wrote it; empty otherwise.
    virtual std::string typedText() const = 0;
    // Marks lines of the current text, and gives screen readers the summary as the box's
    // description. Marks and summary go when the text next changes.
    virtual void markLines(const std::vector<LineMark>& marks, std::string_view summary) = 0;
};
