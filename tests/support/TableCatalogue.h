#pragma once

#include "Catalogue.h"

#include <map>
#include <string>

// A catalogue of the texts given, standing in for a translation; any other text stays
// Spanish, as a loader leaves a text its catalogue lacks.
class TableCatalogue final : public Catalogue {
public:
    explicit TableCatalogue(std::map<std::string, std::string, std::less<>> texts)
        : m_texts(std::move(texts))
    {
    }

    std::string text(std::string_view msgid) const override
    {
        const auto found = m_texts.find(msgid);
        return found == m_texts.end() ? std::string(msgid) : found->second;
    }

private:
    std::map<std::string, std::string, std::less<>> m_texts;
};
