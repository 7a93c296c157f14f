#include "Catalogue.h"

namespace {

class SpanishCatalogue final : public Catalogue {
public:
    std::string text(std::string_view msgid) const override { return std::string(msgid); }
};

} // namespace

std::string Catalogue::plural(PluralText msgids, int count) const
{
    return withCount(text(count == 1 ? msgids.singular : msgids.plural), count);
}

const Catalogue& spanishCatalogue()
{
    static const SpanishCatalogue spanish;
    return spanish;
}

std::string withCount(std::string_view text, int count)
{
    std::string written(text);
    const std::string number = std::to_string(count);
    for (auto at = written.find("%n"); at != std::string::npos;
         at = written.find("%n", at + number.size()))
        written.replace(at, 2, number);
    return written;
}
