#pragma once

#include <string>

class DrawingSurface;

// Pictures drawn one at a time on a blank surface of the window's picture box and taken
// as the bytes of a PNG file; nothing of a picture is kept once it is taken.
class PngPictures {
public:
    virtual ~PngPictures() = default;

    // A blank surface for the next picture, valid until finishPicture().
    virtual DrawingSurface& startPicture() = 0;
    struct Picture {
        std::string png; // the bytes of the file
        // The size to show it at, in CSS pixels: the picture box's, however many pixels
        // the file has, so that it stays crisp on screens of any density.
        int width = 0;
        int height = 0;
    };

    // What was drawn since startPicture().
    virtual Picture finishPicture() = 0;
};
