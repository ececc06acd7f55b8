#include "text_match.h"

#include <cctype>

namespace bs::assets {

bool ContainsWord(std::string_view text, std::string_view word) {
    if (word.empty() || word.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < word.size() && same; ++k) {
            same = std::tolower(static_cast<unsigned char>(text[i + k])) == word[k];
        }
        if (same) {
            return true;
        }
    }
    return false;
}

}  // namespace bs::assets
