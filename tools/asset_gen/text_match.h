#pragma once

#include <string_view>

namespace bs::assets {

// True when `text` holds `word` (lower-case ASCII) as a whole word, ignoring ASCII case; a plural
// ending "s" or "es" still counts ("Boots" holds "boot"), a longer word does not ("Wanderer" does
// not hold "wand").
bool ContainsWord(std::string_view text, std::string_view word);

}  // namespace bs::assets
