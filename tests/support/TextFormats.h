#pragma once

#include "TextFormat.h"

#include <string>

// The texts as written, in Spanish, with the decimal separator given.
inline TextFormat spanishText(std::string decimalSeparator = ".")
{
    return {spanishCatalogue(), std::move(decimalSeparator)};
}
