#pragma once

#include "AnswerReader.h"

#include <array>
#include <string_view>

// The words the reader of typed answers knows, in lower case, in the languages of the
// program's users. A word not listed is only text.
struct KnownWord {
    std::string_view text;
    Quantity quantity;
};

// Labels name what the number after them is; a stage's word names nothing, but its digit
// names the answer line ("tramo 2:").
inline constexpr std::array labelWords{
    KnownWord{"v", Quantity::Velocity},
    KnownWord{"vel", Quantity::Velocity},
    KnownWord{"veloc", Quantity::Velocity},
    KnownWord{"velocidad", Quantity::Velocity},
    KnownWord{"velocidade", Quantity::Velocity},
    KnownWord{"velocitat", Quantity::Velocity},
    KnownWord{"abiad", Quantity::Velocity},
    KnownWord{"abiadura", Quantity::Velocity},
    KnownWord{"velocity", Quantity::Velocity},
    KnownWord{"speed", Quantity::Velocity},
    KnownWord{"d", Quantity::Distance},
    KnownWord{"dist", Quantity::Distance},
    KnownWord{"distan", Quantity::Distance},
    KnownWord{"distancia", Quantity::Distance},
    KnownWord{"distance", Quantity::Distance},
    KnownWord{"distantzia", Quantity::Distance},
    KnownWord{"t", Quantity::Time},
    KnownWord{"tiempo", Quantity::Time},
    KnownWord{"temps", Quantity::Time},
    KnownWord{"tempo", Quantity::Time},
    KnownWord{"denbora", Quantity::Time},
    KnownWord{"time", Quantity::Time},
    KnownWord{"tramo", Quantity::Unsaid},
    KnownWord{"tram", Quantity::Unsaid},
    KnownWord{"tartea", Quantity::Unsaid},
    KnownWord{"stage", Quantity::Unsaid},
};

// Units say what the number before them is. A unit of distance, then "/" or a blank or
// "·", then a unit of time with the power -1 ("m/s", "m s-1", "m·s⁻¹"), is a velocity.
inline constexpr std::array unitWords{
    KnownWord{"m", Quantity::Distance},
    KnownWord{"metro", Quantity::Distance},
    KnownWord{"metros", Quantity::Distance},
    KnownWord{"metre", Quantity::Distance},
    KnownWord{"metres", Quantity::Distance},
    KnownWord{"meter", Quantity::Distance},
    KnownWord{"meters", Quantity::Distance},
    KnownWord{"s", Quantity::Time},
    KnownWord{"seg", Quantity::Time},
    KnownWord{"sec", Quantity::Time},
    KnownWord{"segundo", Quantity::Time},
    KnownWord{"segundos", Quantity::Time},
    KnownWord{"segon", Quantity::Time},
    KnownWord{"segons", Quantity::Time},
    KnownWord{"second", Quantity::Time},
    KnownWord{"seconds", Quantity::Time},
};
