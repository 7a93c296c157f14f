#pragma once

#include "TextFormat.h"

#include <cstdint>
#include <functional>
#include <string_view>

class PngPictures;

// A question bank for a Moodle virtual classroom, in Moodle's XML format: a category
// named after the seed, then one cloze question per example the seed names (the same
// examples as the worksheet of that seed). Each question shows the example's graph and
// asks for the window's answers in numerical blanks, which the classroom grades within
// the window's tolerance. It is written question by question; no picture is kept.
struct Quiz {
    int questionCount = 1;
    std::uint32_t seed = 1;
    // For the answers as the window shows them; the blanks' own values always use '.'.
    TextFormat format;
};

// Takes the file's text piece by piece, in order.
using TextSink = std::function<void(std::string_view)>;

// Called after each question with the questions done and the questions in all;
// answering false stops the writing.
using QuestionProgress = std::function<bool(int questionsDone, int questionCount)>;

// Returns false when the progress callback stopped it.
bool writeQuiz(const Quiz& quiz, PngPictures& pictures, const TextSink& out,
    const QuestionProgress& progress = {});
