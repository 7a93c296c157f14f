#pragma once

#include "SafeFile.h"

#include <string_view>

class QColor;
class QImage;
struct ExampleState;

// The graph on the window, saved for a teacher's own material.

// The image of the picture box, as it shows.
FileWriteResult saveGraphImage(const QString& path, const QImage& image);
// The example's graph drawn again as a vector drawing on a PDF page of the picture box's
// size, on the picture box's background.
FileWriteResult saveGraphPdf(const QString& path, const ExampleState& example,
    std::string_view decimalSeparator, const QColor& background);
