#pragma once

#include <string_view>

namespace bs::assets {

// True when `text` contains `word` (a lower-case ASCII word), ignoring ASCII case.
bool ContainsWord(std::string_view text, std::string_view word);

}  // namespace bs::assets
