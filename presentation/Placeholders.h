#pragma once

#include <string>
#include <string_view>
#include <vector>

// The sentence with %1 to %9 replaced by the values in order, numbered as Qt's
// QString::arg numbers them, so that a translation may put them in any order. A %
// followed by anything else, or by a number with no value, stays as it is.
std::string fillPlaceholders(std::string_view sentence, const std::vector<std::string>& values);
