#pragma once

#include "Catalogue.h"

#include <QString>

// The core's texts through Qt's loader: whatever translations the application has
// installed (see Translations.h), looked up when asked, so a change of language shows in
// the next text written.
class QtCatalogue final : public Catalogue {
public:
    std::string text(std::string_view msgid) const override;
    std::string plural(PluralText msgids, int count) const override;
};

// The window's own texts, looked up the same way; xgettext extracts their msgids.
QString translated(std::string_view msgid);
QString translated(PluralText msgids, int count);
