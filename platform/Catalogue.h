#pragma once

#include <string>
#include <string_view>

// Where the program's texts come from in the user's language. Every text is known by its
// Spanish original (its msgid), which is also what it reads in Spanish; a front end hands
// the core a catalogue backed by its own translation loader, as it hands it the decimal
// separator. The catalogue picks the words only, never the number format.
class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The text in the catalogue's language; the Spanish original where it has none.
    virtual std::string text(std::string_view msgid) const = 0;
};

// The texts as written: Spanish, also for every language the program does not speak.
const Catalogue& spanishCatalogue();

// Marks a text defined away from where it is looked up, so that xgettext extracts it.
constexpr std::string_view translatable(std::string_view msgid)
{
    return msgid;
}

// What a choice of language calls a catalogue's language, in that language.
// TRANSLATORS: this catalogue's language's own name: "Català", "Galego", "English".
inline constexpr std::string_view ownLanguageName = translatable("Español");
