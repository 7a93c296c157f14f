#pragma once

#include <string_view>

// The headings of the three answer boxes, on the window and on worksheets.
inline constexpr std::string_view velocitiesHeading = "Velocidad en cada tramo";
inline constexpr std::string_view distancesAndTimesHeading = "Distancia al origen y  tiempo";
inline constexpr std::string_view totalDistanceHeading = "Distancia total recorrida";
