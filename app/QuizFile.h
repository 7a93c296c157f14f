#pragma once

#include "Quiz.h"
#include "SafeFile.h"

// Writes the quiz as a Moodle XML file, whole or not at all; cancelled by the progress
// callback, it leaves no file. Each graph is drawn as the window draws it, at twice the
// window's size, so that it stays crisp on any screen.
FileWriteResult writeQuizFile(
    const QString& path, const Quiz& quiz, const QuestionProgress& progress = {});
