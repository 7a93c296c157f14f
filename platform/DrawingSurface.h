#pragma once

#include "Rgb.h"

#include <optional>
#include <string_view>

// A picture box to draw on, in twips from the top-left corner of its drawing area.
// It keeps a current point where the next text starts; whatever falls outside the
// area is cut off without error.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Erases everything drawn, leaving the background colour.
    virtual void clearSurface() = 0;
    // A solid line in the colour, or in the foreground colour when none is given;
    // the current point moves to (x2, y2).
    virtual void drawLine(
        float x1, float y1, float x2, float y2, std::optional<Rgb> colour = std::nullopt)
        = 0;
    // Moves the current point without drawing.
    virtual void moveTo(float x, float y) = 0;
    // Sets the single point to the colour; the current point moves there.
    virtual void plotPoint(float x, float y, Rgb colour) = 0;
    // Draws UTF-8 text in the foreground colour with its top-left corner at the current point.
    virtual void printAtCurrent(std::string_view text) = 0;
    // Says in words what the surface now shows, for screen readers; a surface that has
    // no one to tell ignores it.
    virtual void setDescription(std::string_view /*text*/) { }
};
