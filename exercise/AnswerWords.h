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
    KnownWord{"velocity", Quantity::Velocity},
    KnownWord{"speed", Quantity::Velocity},
    KnownWord{"d", Quantity::Distance},
    KnownWord{"dist", Quantity::Distance},
    KnownWord{"distan", Quantity::Distance},
    KnownWord{"distancia", Quantity::Distance},
    KnownWord{"distance", Quantity::Distance},
    KnownWord{"t", Quantity::Time},
    KnownWord{"tiempo", Quantity::Time},
    KnownWord{"temps", Quantity::Time},
    KnownWord{"tempo", Quantity::Time},
    KnownWord{"time", Quantity::Time},
    KnownWord{"tramo", Quantity::Unsaid},
    KnownWord{"tram", Quantity::Unsaid},
    KnownWord{"stage", Quantity::Unsaid},
};

// What stands between the digits of an ordinal and a stage's word, which the ordinal
// names as "tramo 2" does: "2. tartea", "2º tramo", "1er tramo", "1r tram", "2nd stage".
inline constexpr std::array<std::string_view, 16> ordinalEndings{".", "\u00BA", "\u00AA", "o", "a",
    "er", "ro", "do", "to", "r", "n", "t", "st", "nd", "rd", "th"};

// Units say what the number before them is. A unit of distance, then "/" or a blank or
// "·", then a unit of time with the power -1 ("m/s", "m s-1", "m·s⁻¹"), is a velocity;
// so is a unit of distance "per" a unit of time ("metros por segundo").
inline constexpr std::array unitWords{
    KnownWord{"m", Quantity::Distance},
    KnownWord{"mts", Quantity::Distance},
    KnownWord{"metros", Quantity::Distance},
    KnownWord{"metre", Quantity::Distance},
    KnownWord{"metres", Quantity::Distance},
    KnownWord{"meter", Quantity::Distance},
    KnownWord{"meters", Quantity::Distance},
    KnownWord{"s", Quantity::Time},
    KnownWord{"seg", Quantity::Time},
    KnownWord{"segs", Quantity::Time},
    KnownWord{"sec", Quantity::Time},
    KnownWord{"secs", Quantity::Time},
    KnownWord{"segundos", Quantity::Time},
    KnownWord{"segon", Quantity::Time},
    KnownWord{"segons", Quantity::Time},
    KnownWord{"second", Quantity::Time},
    KnownWord{"seconds", Quantity::Time},
};

// The words for "per" between two units.
inline constexpr std::array<std::string_view, 2> perWords{"por", "per"};

// Basque puts its case endings on the word itself ("15 segundotan", "6 metrora", "2.
// tartean"): these stems are known with any ending below, the bare stem included. The
// Spanish and Galician "metro" and "segundo" are the same stems.
inline constexpr std::array basqueLabelStems{
    KnownWord{"abiadura", Quantity::Velocity},
    KnownWord{"distantzia", Quantity::Distance},
    KnownWord{"denbora", Quantity::Time},
    KnownWord{"tarte", Quantity::Unsaid},
};
inline constexpr std::array basqueUnitStems{
    KnownWord{"metro", Quantity::Distance},
    KnownWord{"segundo", Quantity::Time},
};
// The endings of the cases in the indefinite, the singular and the plural, after a
// vowel; "ko" after a unit of time makes a velocity ("metro segundoko").
inline constexpr std::array<std::string_view, 37> basqueEndings{"", "a", "ak", "k", "ek", "ri",
    "ari", "ei", "ren", "aren", "en", "rekin", "arekin", "ekin", "z", "az", "ez", "n", "an", "tan",
    "etan", "ra", "tara", "etara", "tik", "tatik", "etatik", "ko", "tako", "etako", "raino",
    "taraino", "etaraino", "rantz", "tarantz", "etarantz", "rik"};
inline constexpr std::string_view basquePerEnding = "ko";

// Words that join the answers of several answer lines on one line ("0,5; 0,25 y -1"), as
// blanks, commas and semicolons do.
inline constexpr std::array<std::string_view, 5> listWords{"y", "e", "i", "eta", "and"};
