/*
 * Finds placeholders in a text and puts a name in their place, in the form each one asks for.
 * PlaceholderAt is the one parser: FindPlaceholders lists what it accepts, and FillName replaces
 * those whose key matches. Filled decides what is written: a choice by gender and number, a Korean
 * particle or an article, the last two recognised by ParseForm from the spelling tables. Filled
 * reports no error and falls back to the name as shown, so FormProblem tests the same conditions
 * separately. DualParticleIn stands apart and searches for fixed spellings.
 */
#include "shell/grammar/placeholders.h"

#include <array>
#include <variant>

#include "shell/grammar/articles.h"
#include "shell/grammar/korean.h"

namespace bs::grammar {
namespace {

struct KoreanSpelling {
    std::string_view afterClosed;
    std::string_view afterOpen;
    KoreanParticle particle;
};

constexpr std::array<KoreanSpelling, 7> kKoreanParticles = {{
    {"이", "가", KoreanParticle::Subject},
    {"은", "는", KoreanParticle::Topic},
    {"을", "를", KoreanParticle::Object},
    {"과", "와", KoreanParticle::With},
    {"으로", "로", KoreanParticle::Toward},
    {"아", "야", KoreanParticle::Vocative},
    {"이다", "다", KoreanParticle::Copula},
}};

struct ArticleSpelling {
    std::string_view lower;
    std::string_view capital;
    ArticleForm form;
};

constexpr std::array<ArticleSpelling, 4> kFrenchForms = {{
    {"le", "Le", ArticleForm::Definite},
    {"un", "Un", ArticleForm::Indefinite},
    {"de", "De", ArticleForm::Of},
    {"à", "À", ArticleForm::To},
}};

constexpr std::array<ArticleSpelling, 6> kPortugueseForms = {{
    {"o", "O", ArticleForm::Definite},
    {"um", "Um", ArticleForm::Indefinite},
    {"de", "De", ArticleForm::Of},
    {"a", "A", ArticleForm::To},
    {"em", "Em", ArticleForm::In},
    {"por", "Por", ArticleForm::By},
}};

struct ArticleRequest {
    ArticleForm form;
    bool capital;
};

using Request = std::variant<ArticleRequest, KoreanParticle>;

// The whole form is compared byte for byte, so each accepted spelling must be in a table. Either
// half of a Korean pair gives the same particle, since the name's ending decides the form later;
// for articles the capital spelling also sets the flag that Filled acts on.
std::optional<Request> ParseForm(std::string_view form, Language language) {
    if (language == Language::KO) {
        for (const KoreanSpelling& spelling : kKoreanParticles) {
            if (form == spelling.afterClosed || form == spelling.afterOpen) {
                return spelling.particle;
            }
        }
        return std::nullopt;
    }
    auto find = [&](const auto& forms) -> std::optional<Request> {
        for (const ArticleSpelling& spelling : forms) {
            if (form == spelling.lower || form == spelling.capital) {
                return ArticleRequest{spelling.form, form == spelling.capital};
            }
        }
        return std::nullopt;
    };
    if (language == Language::FR) {
        return find(kFrenchForms);
    }
    if (language == Language::PT) {
        return find(kPortugueseForms);
    }
    return std::nullopt;
}

// Must name the same languages as the function of this name in name.cpp: elsewhere ReadName leaves
// a name masculine and singular, so a choice would mean nothing.
bool HasGender(Language language) {
    return language == Language::FR || language == Language::PT;
}

// The first letter in upper case; the accented lower-case letters of French and Portuguese
// (U+00E0 to U+00FE) are two bytes whose second loses 0x20.
std::string Capitalised(std::string text) {
    if (text.empty()) {
        return text;
    }
    const auto first = static_cast<unsigned char>(text[0]);
    if (first >= 'a' && first <= 'z') {
        text[0] = static_cast<char>(first - 0x20);
    } else if (first == 0xC3 && text.size() > 1) {
        const auto second = static_cast<unsigned char>(text[1]);
        // 0xB7 is the division sign, U+00F7, which has no capital. "é" is C3 A9 and becomes C3 89,
        // "É". "ÿ", at 0xBF, is left out because its capital lies outside this block.
        if (second >= 0xA0 && second <= 0xBE && second != 0xB7) {
            text[1] = static_cast<char>(second - 0x20);
        }
    }
    return text;
}

std::string Choose(const Name& name, const std::vector<std::string>& choices) {
    const bool feminine = name.gender == Gender::Feminine;
    const bool plural = name.plurality == Plurality::Plural;
    if (choices.size() == 2) {
        return choices[feminine ? 1 : 0];
    }
    // Number picks the pair and gender the place in it: a feminine plural gives 2 + 1, the fourth
    // choice. With two choices the number plays no part.
    if (choices.size() == 4) {
        return choices[(plural ? 2 : 0) + (feminine ? 1 : 0)];
    }
    return name.Shown();
}

std::string Filled(const Placeholder& placeholder, const Name& name, Language language) {
    // A choice replaces the name altogether: "{Enemy|é|ée}" writes only the ending.
    if (!placeholder.choices.empty()) {
        return HasGender(language) ? Choose(name, placeholder.choices) : name.Shown();
    }
    if (placeholder.form.empty()) {
        return name.Shown();
    }
    const std::optional<Request> request = ParseForm(placeholder.form, language);
    if (!request) {
        return name.Shown();
    }
    if (const auto* particle = std::get_if<KoreanParticle>(&*request)) {
        const std::string shown = name.Shown();
        // The particle depends on the last sound before it, so it is chosen from the very text it
        // is joined to.
        return shown + std::string(KoreanParticleAfter(shown, *particle));
    }
    const auto& article = std::get<ArticleRequest>(*request);
    std::string text = WithArticle(name, article.form, language);
    return article.capital ? Capitalised(std::move(text)) : text;
}

bool IsKeyChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The placeholder that opens at `at` ('{'), or none when the braces hold no placeholder.
std::optional<Placeholder> PlaceholderAt(std::string_view text, std::size_t at) {
    const std::size_t close = text.find('}', at);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view inside = text.substr(at + 1, close - at - 1);
    std::size_t keyEnd = 0;
    while (keyEnd < inside.size() && IsKeyChar(inside[keyEnd])) {
        ++keyEnd;
    }
    // An inner brace means the opening one was stray. Refusing it here lets the callers move on to
    // the next brace, so "{a {Enemy}" still yields "{Enemy}".
    if (keyEnd == 0 || inside.find('{') != std::string_view::npos) {
        return std::nullopt;
    }
    Placeholder placeholder;
    placeholder.key = std::string(inside.substr(0, keyEnd));
    placeholder.written = std::string(text.substr(at, close - at + 1));
    const std::string_view rest = inside.substr(keyEnd);
    if (rest.empty()) {
        return placeholder;
    }
    if (rest[0] == ':') {
        placeholder.form = std::string(rest.substr(1));
        return placeholder;
    }
    if (rest[0] == '|') {
        std::size_t start = 1;
        while (true) {
            const std::size_t bar = rest.find('|', start);
            // On the last round `bar` is npos and the length runs past the end, where substr cuts
            // it off. "|é|ée" gives "é" and "ée"; a bar at the very end adds an empty choice,
            // which still counts.
            placeholder.choices.emplace_back(rest.substr(start, bar - start));
            if (bar == std::string_view::npos) {
                break;
            }
            start = bar + 1;
        }
        return placeholder;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Placeholder> FindPlaceholders(std::string_view text) {
    std::vector<Placeholder> found;
    for (std::size_t at = text.find('{'); at != std::string_view::npos;
         at = text.find('{', at + 1)) {
        if (auto placeholder = PlaceholderAt(text, at)) {
            found.push_back(std::move(*placeholder));
        }
    }
    return found;
}

// Scans the source once from left to right and builds the result apart from it, so braces inside
// the inserted name are never read as placeholders. Placeholders with other keys stay as written,
// ready for a later call with their own key.
std::string FillName(std::string text, std::string_view key, const Name& name, Language language) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', from)) {
        std::optional<Placeholder> placeholder = PlaceholderAt(text, at);
        if (!placeholder || placeholder->key != key) {
            // Copies up to and including this brace only, so the search resumes right after it and
            // can find a placeholder further in.
            out.append(text, from, at + 1 - from);
            from = at + 1;
            continue;
        }
        out.append(text, from, at - from);
        out += Filled(*placeholder, name, language);
        // `from` counts in the source, so it moves by the length of the placeholder as written,
        // not by that of the name.
        from = at + placeholder->written.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

std::optional<std::string> FormProblem(const Placeholder& placeholder, Language language) {
    if (!placeholder.choices.empty()) {
        if (!HasGender(language)) {
            return "gender choice " + placeholder.written + " in a language without gender";
        }
        if (placeholder.choices.size() != 2 && placeholder.choices.size() != 4) {
            return "gender choice " + placeholder.written +
                   " needs two forms (masculine|feminine) or four (m. sg.|f. sg.|m. pl.|f. pl.)";
        }
        return std::nullopt;
    }
    if (!placeholder.form.empty() && !ParseForm(placeholder.form, language)) {
        return "unknown form " + placeholder.written + " in this language";
    }
    return std::nullopt;
}

std::string DualParticleIn(std::string_view text) {
    // The first match in this list is returned, not the first in the text. "(이)" is also part of
    // "가(이)" and "(이)다", so it must come after them for the fuller spelling to be reported.
    static constexpr std::array<std::string_view, 14> kDual = {
        "이(가)", "가(이)", "은(는)", "는(은)", "을(를)", "를(을)", "과(와)",
        "와(과)", "(으)로", "(이)다", "아(야)", "야(아)", "(이)",   "(을)",
    };
    for (std::string_view dual : kDual) {
        if (text.find(dual) != std::string_view::npos) {
            return std::string(dual);
        }
    }
    return {};
}

}  // namespace bs::grammar
