#include "Catalogue.h"

namespace {

class SpanishCatalogue final : public Catalogue {
public:
    std::string text(std::string_view msgid) const override { return std::string(msgid); }
};

} // namespace

const Catalogue& spanishCatalogue()
{
    static const SpanishCatalogue spanish;
    return spanish;
}
