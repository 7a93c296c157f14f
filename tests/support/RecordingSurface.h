#pragma once

#include "DrawingSurface.h"

#include <string>
#include <vector>

// Writes down every drawing call as a line of text, e.g. "line 1,2000 6000,2000 0,0,255".
class RecordingSurface final : public DrawingSurface {
public:
    void clearSurface() override { calls.push_back("clear"); }

    void drawLine(float x1, float y1, float x2, float y2, std::optional<Rgb> colour) override
    {
        calls.push_back("line " + point(x1, y1) + " " + point(x2, y2)
            + (colour ? " " + rgb(*colour) : std::string()));
    }

    void moveTo(float x, float y) override { calls.push_back("move " + point(x, y)); }

    void plotPoint(float x, float y, Rgb colour) override
    {
        calls.push_back("point " + point(x, y) + " " + rgb(colour));
    }

    void printAtCurrent(std::string_view text) override
    {
        calls.push_back("print " + std::string(text));
    }

    // Kept apart from the drawing calls, as it draws nothing.
    void setDescription(std::string_view text) override { description = text; }

    std::vector<std::string> calls;
    std::string description;

private:
    static std::string point(float x, float y)
    {
        return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    }

    static std::string rgb(Rgb colour)
    {
        return std::to_string(colour.red) + "," + std::to_string(colour.green) + ","
            + std::to_string(colour.blue);
    }
};
