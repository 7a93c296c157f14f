#pragma once

// The margins every page the program prints keeps, and the gap after a block of it, in
// twips: the worksheet's and the student's progress look alike.
inline constexpr int printedSideMargin = 1440;
inline constexpr int printedTopMargin = 1080;
inline constexpr int printedBlockGap = 360;
