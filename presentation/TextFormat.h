#pragma once

#include "Catalogue.h"

#include <string>

// How the program's texts are made for their reader: in the words of a catalogue, with
// numbers written with a decimal separator (the language picks the words, the regional
// settings the separator). Everything that writes a text takes one, and none has a
// default, so that no text can fall back to Spanish by being forgotten.
struct TextFormat {
    const Catalogue& catalogue;
    std::string decimalSeparator;

    std::string text(std::string_view msgid) const { return catalogue.text(msgid); }
};
