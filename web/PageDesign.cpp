// Writes the window's design as the core has it for the page's build: the window's inside,
// its controls in keyboard order with their places, texts and colours, its type, the
// graph's picture, the colours of marked answers, and the msgid of each language's own
// name; as JSON for the build's scripts and the tests, and as an ES module for the page's
// scripts. The page's markup, style and scripts are made from it, so that the page cannot
// drift from the desktop window. It lays nothing out itself.
//
// Usage (under node): page_design.js DESIGN.json DESIGN_MODULE.js

#include "Catalogue.h"
#include "GraphRenderer.h"
#include "Twips.h"
#include "WindowDesign.h"
#include "WindowLook.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

std::string jsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + '"';
}

std::string css(Rgb colour)
{
    return jsonString("rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green)
        + ", " + std::to_string(colour.blue) + ")");
}

std::string_view kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Graph:
        return "graph";
    case ControlKind::Button:
        return "button";
    case ControlKind::AnswerBox:
        return "answerBox";
    case ControlKind::Label:
        return "label";
    }
    return {};
}

std::string control(const ControlDesign& design)
{
    std::ostringstream json;
    json << "{\"name\": " << jsonString(design.name)
         << ", \"kind\": " << jsonString(kindName(design.kind))
         << ", \"left\": " << design.place.left << ", \"top\": " << design.place.top
         << ", \"width\": " << design.place.width << ", \"height\": " << design.place.height
         << ", \"text\": " << jsonString(design.text) << ", \"heads\": " << jsonString(design.heads)
         << ", \"textColour\": " << (design.textColour ? css(*design.textColour) : "null") << '}';
    return json.str();
}

std::string design()
{
    std::ostringstream json;
    json << "{\n\"twipsPerPixel\": " << twipsPerPixel << ",\n\"clientWidth\": " << clientWidthTwips
         << ",\n\"clientHeight\": " << clientHeightTwips
         << ",\n\"title\": " << jsonString(formTitle)
         << ",\n\"ownLanguageName\": " << jsonString(ownLanguageName)
         << ",\n\"fontFamily\": " << jsonString(windowFontFamily)
         << ",\n\"fontPixels\": " << windowFontPixels
         << ",\n\"pictureBorderPixels\": " << pictureBorderPixels
         << ",\n\"pictureBackground\": " << css(pictureBackground)
         << ",\n\"rightMarkTint\": " << css(rightMarkTint)
         << ",\n\"wrongMarkTint\": " << css(wrongMarkTint)
         << ",\n\"rightMarkSign\": " << css(rightMarkSign) << ",\n\"wrongMarkSign\": "
         << css(wrongMarkSign)
         // The graph's drawing area inside the border, in pixels at the original size.
         << ",\n\"pictureAreaWidth\": "
         << twipsToPixels(graphPictureWidth) - 2 * pictureBorderPixels << ",\n\"controls\": [";
    const char* separator = "\n";
    for (const ControlDesign& each : windowControls) {
        json << separator << control(each);
        separator = ",\n";
    }
    json << "\n]\n}";
    return json.str();
}

// Written whole or not at all.
bool write(const std::string& path, const std::string& contents)
{
    const std::string part = path + ".part";
    {
        std::ofstream file(part, std::ios::binary);
        file << contents;
        if (!file.flush()) {
            std::cerr << "page_design: cannot write " << part << '\n';
            return false;
        }
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        std::cerr << "page_design: cannot rename " << part << " to " << path << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "Usage: page_design.js DESIGN.json DESIGN_MODULE.js\n";
        return 2;
    }
    const std::string json = design();
    const bool written = write(argv[1], json)
        && write(argv[2],
            "// The window's design, from the core.\nexport const windowDesign = " + json + ";\n");
    return written ? 0 : 1;
}
