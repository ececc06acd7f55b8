#pragma once
// Names put into texts. A placeholder names what is put in ("{Enemy}", "{Player}", "{Item}",
// "{0}") and may ask for a form of it:
//
//   {Enemy}               the name as written
//   {Enemy:de}            a form: French le, un, de, à; Portuguese o, um, de, em, a, por
//                         (articles.h); Korean particles 이/가, 은/는, 을/를, 과/와, 으로/로,
//                         아/야, 이다/다, either spelling ("{Enemy:가}" = "{Enemy:이}"). A form
//                         written with a capital ("{Item:Le}") gives a capital first letter.
//   {Enemy|a|b}           French and Portuguese: a for a masculine name, b for a feminine one
//   {Enemy|a|b|c|d}       ... masculine singular, feminine singular, masculine plural, feminine
//                         plural
//
// A form this language does not know is refused by the content checker; filled in regardless,
// it gives the name as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/grammar/name.h"
#include "shell/language.h"

namespace bs::grammar {

// Every placeholder of `key` in `text` ("Enemy" for "{Enemy}", "{Enemy:de}", "{Enemy|é|ée}")
// filled with the name in this language.
std::string FillName(std::string text, std::string_view key, const Name& name, Language language);

// One placeholder of a text, as written.
struct Placeholder {
    std::string key;                   // "Enemy"
    std::string written;               // "{Enemy:de}"
    std::string form;                  // "de" after ':', empty for none
    std::vector<std::string> choices;  // the alternatives after '|'
};

// The placeholders of a text, in order.
std::vector<Placeholder> FindPlaceholders(std::string_view text);

// Why this placeholder cannot be filled in this language (an unknown form, a choice in a
// language without gender or with a count other than two or four), or none when it can.
std::optional<std::string> FormProblem(const Placeholder& placeholder, Language language);

// The Korean particle written the old way with both forms, "이(가)", "(으)로", "은(는)", that a
// text should ask for by a form instead; empty when the text has none.
std::string DualParticleIn(std::string_view text);

}  // namespace bs::grammar
