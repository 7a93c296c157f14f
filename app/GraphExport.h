#pragma once

#include "SafeFile.h"
#include "TextFormat.h"

class QColor;
class QImage;
struct ExampleState;

// The graph on the window, saved for a teacher's own material.

enum class GraphFormat { Png, Pdf };

struct GraphFile {
    QString path;
    GraphFormat format;
};

// Where a graph goes, and as what: a name that ends in .png or .pdf says the type itself;
// any other name gets the extension of the type the save dialog's filter chose. Only the
// file's name counts, not the folders it is in.
GraphFile graphFileFor(const QString& chosenPath, GraphFormat chosenFormat);

// The image of the picture box, as it shows.
FileWriteResult saveGraphImage(const QString& path, const QImage& image);
// The example's graph drawn again as a vector drawing on a PDF page of the picture box's
// size, on the picture box's background, with the graph's title as the document's, its
// captions in the format's language.
FileWriteResult saveGraphPdf(const QString& path, const ExampleState& example,
    const TextFormat& format, const QColor& background, const QString& title);
