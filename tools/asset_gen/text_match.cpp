/*
 * Searches for a word by trying each position that does not follow a word byte, comparing in lower
 * case and then checking that the word, or its plural, ends there.
 */
#include "text_match.h"

#include <cctype>

namespace bs::assets {
namespace {

// Letters and digits, and every byte of a multi-byte UTF-8 letter.
bool IsWordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || std::isalnum(u);
}

bool EndsWordAt(std::string_view text, std::size_t at) {
    return at >= text.size() || !IsWordByte(text[at]);
}

}  // namespace

bool ContainsWord(std::string_view text, std::string_view word) {
    if (word.empty() || word.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
        if (i > 0 && IsWordByte(text[i - 1])) {
            continue;
        }
        bool same = true;
        for (std::size_t k = 0; k < word.size() && same; ++k) {
            // Only the text is lowered, so `word` must already be lower case.
            same = std::tolower(static_cast<unsigned char>(text[i + k])) == word[k];
        }
        if (!same) {
            continue;
        }
        const std::size_t end = i + word.size();
        const auto lower = [&](std::size_t at) {
            // The 0 past the end makes the plural tests fail without reading beyond the text. For
            // "boxes" and "box", `end` is 3, "es" follows and position 5 ends the text.
            return at < text.size() ? std::tolower(static_cast<unsigned char>(text[at])) : 0;
        };
        if (EndsWordAt(text, end) || (lower(end) == 's' && EndsWordAt(text, end + 1)) ||
            (lower(end) == 'e' && lower(end + 1) == 's' && EndsWordAt(text, end + 2))) {
            return true;
        }
    }
    return false;
}

}  // namespace bs::assets
