#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The sentence with %1 to %9 replaced by the values in order, numbered as Qt's
// QString::arg numbers them, so that a translation may put them in any order. A %
// followed by anything else, or by a number with no value, stays as it is.
// The values are only viewed, so a list of them holds nothing to destroy.
std::string fillPlaceholders(std::string_view sentence, std::span<const std::string_view> values);

template <std::size_t count>
std::string fillPlaceholders(std::string_view sentence, const std::string_view (&values)[count])
{
    return fillPlaceholders(sentence, std::span<const std::string_view>(values));
}
