#pragma once

// Positions and sizes are given in twips, 1/1440 inch: 15 of them make one logical pixel
// at 96 dots per inch. Qt's device-pixel ratio takes it from there to the screen.
constexpr int twipsPerPixel = 15;
constexpr int twipsPerInch = 1440;

constexpr int twipsToPixels(int twips)
{
    return twips / twipsPerPixel;
}

// The same at a scale given in percent, to the nearest pixel.
constexpr int twipsToPixels(int twips, int percent)
{
    return (twips * percent + twipsPerPixel * 50) / (twipsPerPixel * 100);
}
