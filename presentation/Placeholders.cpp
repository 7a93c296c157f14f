#include "Placeholders.h"

std::string fillPlaceholders(std::string_view sentence, std::span<const std::string_view> values)
{
    std::string filled;
    filled.reserve(sentence.size());
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const bool numbered = sentence[i] == '%' && i + 1 < sentence.size()
            && sentence[i + 1] >= '1' && sentence[i + 1] <= '9';
        const auto index = numbered ? static_cast<std::size_t>(sentence[i + 1] - '1') : 0;
        if (numbered && index < values.size()) {
            filled += values[index];
            ++i;
        } else {
            filled += sentence[i];
        }
    }
    return filled;
}
