#pragma once
// The {Name} placeholders of a text, which the code fills whatever the language: every language
// of a text must carry the ones it fills.

#include <set>
#include <string>

namespace bs::content_check {

struct Placeholders {
    std::set<std::string> names;  // "{Enemy}", "{0}", ...
    bool strayBrace = false;      // a brace that opens or closes no placeholder
};

// A form of a placeholder ("{Enemy:de}", "{Enemy|é|ée}") counts as the placeholder itself.
Placeholders FindPlaceholders(const std::string& text);

// "{0} {Enemy}", or "none".
std::string Join(const std::set<std::string>& names);

}  // namespace bs::content_check
