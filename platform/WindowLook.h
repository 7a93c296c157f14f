#pragma once

#include "Rgb.h"

// The window's type and the picture box's frame, shared with what draws the graph on
// paper, so that a printed graph looks like the one on screen, and the colours of marked
// answers, shared with the page.

inline constexpr char windowFontFamily[] = "Liberation Sans";
// Small enough for the instructions to wrap into the three lines their label has room for.
inline constexpr int windowFontPixels = 10;
// The picture box's sunken border, at the original size.
inline constexpr int pictureBorderPixels = 2;
// The graph's background, light yellow.
inline constexpr Rgb pictureBackground{255, 255, 192};
// An answer line marked right or wrong: a light tint across the box, and a sign at the
// line's end dark enough to stand out on either tint; the sign's shape tells the verdict,
// not the colour.
inline constexpr Rgb rightMarkTint{200, 240, 200};
inline constexpr Rgb wrongMarkTint{250, 205, 205};
inline constexpr Rgb rightMarkSign{0, 100, 0};
inline constexpr Rgb wrongMarkSign{160, 0, 0};
