#pragma once

#include <string>
#include <string_view>

// A text whose words follow a count: its singular and plural msgids, where %n stands for
// the count. Other languages may have more forms, or one; their catalogues hold them.
struct PluralText {
    std::string_view singular;
    std::string_view plural;
};

// Where the program's texts come from in the user's language. Every text is known by its
// Spanish original (its msgid), which is also what it reads in Spanish; a front end hands
// the core a catalogue backed by its own translation loader, as it hands it the decimal
// separator. The catalogue picks the words only, never the number format.
class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The text in the catalogue's language; the Spanish original where it has none.
    virtual std::string text(std::string_view msgid) const = 0;
    // The form of the text for the count, by the plural rule of the catalogue's language,
    // with %n written as the count. Unless a catalogue knows the rule, the rule is
    // Spanish's: the text of the singular for 1, of the plural otherwise.
    virtual std::string plural(PluralText msgids, int count) const;
};

// The texts as written: Spanish, also for every language the program does not speak.
const Catalogue& spanishCatalogue();

// The text with each %n written as the count.
std::string withCount(std::string_view text, int count);

// Marks a text defined away from where it is looked up, so that xgettext extracts it.
constexpr std::string_view translatable(std::string_view msgid)
{
    return msgid;
}

// The same for a text with a singular and a plural.
constexpr PluralText translatablePlural(std::string_view singular, std::string_view plural)
{
    return {singular, plural};
}

// What a choice of language calls a catalogue's language, in that language.
// TRANSLATORS: this catalogue's language's own name ("Català", "Galego", "English"), as
// the window's language menu and the page's choice of language list it.
inline constexpr std::string_view ownLanguageName = translatable("Español");
