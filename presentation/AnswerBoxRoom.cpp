#include "AnswerBoxRoom.h"

#include "Catalogue.h"
#include "Placeholders.h"

#include <algorithm>

namespace {

// TRANSLATORS: shown by a box that refused typed or pasted text; %1 is the most
// characters a box takes, %2 the most on one line.
constexpr std::string_view textCutSentence
    = translatable("No cabe más: cada cuadro admite hasta %1 caracteres, y %2 por línea.");
// TRANSLATORS: a number's thousands (%1) and the three digits after them (%2), as in
// "10 000" (with a no-break space); write them as your language groups digits.
constexpr std::string_view thousandsPattern = translatable("%1\u00a0%2");

std::u16string withLineFeeds(std::u16string_view text)
{
    std::u16string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        plain += c == u'\r' || c == u'\u2029' ? u'\n' : c;
    }
    return plain;
}

bool isHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

// The first `length` code units of `text`, fewer rather than half a surrogate pair.
std::u16string_view leftPart(std::u16string_view text, std::ptrdiff_t length)
{
    if (length <= 0)
        return {};
    auto kept = static_cast<std::size_t>(length);
    if (kept >= text.size())
        return text;
    if (isHighSurrogate(text[kept - 1]))
        --kept;
    return text.substr(0, kept);
}

std::ptrdiff_t signedSize(std::size_t size)
{
    return static_cast<std::ptrdiff_t>(size);
}

// The number with its digits grouped in threes as the catalogue's language writes them.
std::string grouped(std::size_t number, const Catalogue& catalogue)
{
    if (number < 1000)
        return std::to_string(number);
    std::string lastThree = std::to_string(number % 1000);
    lastThree.insert(0, 3 - lastThree.size(), '0');
    const std::string thousands = grouped(number / 1000, catalogue);
    return fillPlaceholders(catalogue.text(thousandsPattern), {thousands, lastThree});
}

} // namespace

FittedInsertion fittedInsertion(std::u16string_view boxText, std::size_t selectionStart,
    std::size_t selectionEnd, std::u16string_view inserted)
{
    const std::size_t end = std::min(selectionEnd, boxText.size());
    const std::size_t start = std::min(selectionStart, end);
    const std::size_t lineStart = start == 0 ? 0 : boxText.rfind(u'\n', start - 1) + 1;
    const std::size_t lineEnd = std::min(boxText.find(u'\n', end), boxText.size());
    const std::size_t kept = boxText.size() - (end - start);

    const std::u16string plainText = withLineFeeds(inserted);
    const std::u16string_view plain = plainText;
    std::u16string fitting;
    fitting.reserve(std::min(plain.size(), longestAnswerText));
    std::size_t from = 0;
    for (bool first = true;; first = false) {
        const std::size_t lineEndAt = std::min(plain.find(u'\n', from), plain.size());
        const bool last = lineEndAt == plain.size();
        const std::size_t around = (first ? start - lineStart : 0) + (last ? lineEnd - end : 0);
        fitting += leftPart(plain.substr(from, lineEndAt - from),
            signedSize(longestAnswerLine) - signedSize(around));
        if (last)
            break;
        fitting += u'\n';
        from = lineEndAt + 1;
    }
    FittedInsertion fitted;
    fitted.text = leftPart(fitting, signedSize(longestAnswerText) - signedSize(kept));
    fitted.cut = fitted.text.size() < plain.size();
    return fitted;
}

std::string textCutNote(const Catalogue& catalogue)
{
    const std::string text = grouped(longestAnswerText, catalogue);
    const std::string line = grouped(longestAnswerLine, catalogue);
    return fillPlaceholders(catalogue.text(textCutSentence), {text, line});
}
