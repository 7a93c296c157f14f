#pragma once

#include "Catalogue.h"

#include <string_view>

// The headings of the three answer boxes, on the window and on worksheets, in Spanish;
// a catalogue gives them in the user's language.
// TRANSLATORS: heading of the box for the velocity of each stage of the motion.
inline constexpr std::string_view velocitiesHeading = translatable("Velocidad en cada tramo");
inline constexpr std::string_view distancesAndTimesHeading =
    // TRANSLATORS: heading of the box for the distance from the origin and the time at
    // the end of each stage.
    translatable("Distancia al origen y  tiempo");
// TRANSLATORS: heading of the box for the total distance travelled.
inline constexpr std::string_view totalDistanceHeading = translatable("Distancia total recorrida");
