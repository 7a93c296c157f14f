#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class Catalogue;

// The room in an answer box: at most longestAnswerText characters in all and
// longestAnswerLine on a line, so that no paste can hold up the window or the page, and
// the part of an insertion that fits. Characters are counted as Qt's and JavaScript's
// strings count them, in UTF-16 code units, and half of a surrogate pair is never kept;
// a line end counts once however it is written (CR LF, CR, LF, U+2029). It inserts
// nothing itself: each front end puts the fitted text in its own box.

inline constexpr std::size_t longestAnswerText = 10'000;
inline constexpr std::size_t longestAnswerLine = 500;

struct FittedInsertion {
    // The part that fits, its line ends as "\n".
    std::u16string text;
    // Whether anything was left out.
    bool cut = false;
};

// What of `inserted` fits in place of the selection from `selectionStart` to
// `selectionEnd` of `boxText`, the box's text with its line ends as "\n".
FittedInsertion fittedInsertion(std::u16string_view boxText, std::size_t selectionStart,
    std::size_t selectionEnd, std::u16string_view inserted);

// The note a box shows when it left something out, in the catalogue's language, with the
// limits written in.
std::string textCutNote(const Catalogue& catalogue);
