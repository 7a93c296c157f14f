#pragma once

#include "Rgb.h"

// The window's type and the picture box's frame, shared with what draws the graph on
// paper, so that a printed graph looks like the one on screen.

inline constexpr char windowFontFamily[] = "Liberation Sans";
// Small enough for the instructions to wrap into the three lines their label has room for.
inline constexpr int windowFontPixels = 10;
// The picture box's sunken border, at the original size.
inline constexpr int pictureBorderPixels = 2;
// The graph's background, light yellow.
inline constexpr Rgb pictureBackground{255, 255, 192};
