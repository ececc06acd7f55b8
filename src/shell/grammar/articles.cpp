/*
 * Builds a name with its French or Portuguese article or preposition. WithArticle picks the
 * language; French chooses its words by conditions because elision depends on the first letter,
 * while Portuguese reads them from a table. Both take gender and number from SlotOf, let
 * TakesArticle decide between article and bare preposition, and glue the result with Join. The
 * name's own article is only tested for being empty; its text is not copied, as the words come
 * from gender and number.
 */
#include "shell/grammar/articles.h"

#include <array>
#include <string_view>

namespace bs::grammar {
namespace {

// Which article a name takes: its own, or the one added to a common noun.
enum class Slot { MasculineSingular, FeminineSingular, MasculinePlural, FemininePlural };

// The numeric order of Slot is the column order of the Portuguese table, so the two must change
// together.
Slot SlotOf(const Name& name) {
    const bool feminine = name.gender == Gender::Feminine;
    if (name.plurality == Plurality::Plural) {
        return feminine ? Slot::FemininePlural : Slot::MasculinePlural;
    }
    return feminine ? Slot::FeminineSingular : Slot::MasculineSingular;
}

// Lower-case French vowels, as the first bytes of a name.
bool StartsWithVowel(std::string_view text) {
    // Strings rather than single chars, because an accented letter takes several bytes in UTF-8.
    // Both cases are listed since names are compared as written.
    static constexpr std::string_view kVowels[] = {
        "a", "e", "i", "o", "u", "A", "E", "I", "O", "U", "à", "â", "é", "è", "ê",
        "î", "ô", "û", "À", "Â", "É", "È", "Ê", "Î", "Ô", "Û", "Œ", "œ", "Æ", "æ",
    };
    for (std::string_view vowel : kVowels) {
        if (text.starts_with(vowel)) {
            return true;
        }
    }
    return false;
}

bool FrenchElides(const Name& name) {
    // The flag wins over the spelling. Any other leading h counts as mute: Homme gives "l'Homme",
    // a flagged Héros "le Héros".
    if (name.aspiratedH) {
        return false;
    }
    const std::string_view bare = name.bare;
    return StartsWithVowel(bare) || bare.starts_with('h') || bare.starts_with('H');
}

// Words joined with the name: "l'" with no space, "du" with one.
std::string Join(std::string_view words, const std::string& bare) {
    std::string out(words);
    if (!words.ends_with('\'')) {
        out += ' ';
    }
    return out + bare;
}

bool TakesArticle(const Name& name) {
    return !name.article.empty() || name.kind == NameKind::Common;
}

std::string French(const Name& name, ArticleForm form) {
    const Slot slot = SlotOf(name);
    const bool plural = slot == Slot::MasculinePlural || slot == Slot::FemininePlural;
    const bool elides = !plural && FrenchElides(name);
    if (!TakesArticle(name)) {
        switch (form) {
            case ArticleForm::Of:
                return Join(elides ? "d'" : "de", name.bare);
            case ArticleForm::To:
                return Join("à", name.bare);
            default:
                return name.bare;
        }
    }
    const bool feminine = slot == Slot::FeminineSingular;
    std::string_view words;
    switch (form) {
        case ArticleForm::Indefinite:
            // A name with an article of its own keeps it definite, hence the fall into the next
            // case.
            if (name.article.empty()) {
                words = plural ? "des" : feminine ? "une" : "un";
                break;
            }
            [[fallthrough]];
        case ArticleForm::Definite:
        case ArticleForm::In:
        case ArticleForm::By:
            // The order of the tests matters: plural before elision, elision before gender.
            // Feminine singular Église thus gets "l'", not "la". In and By add no preposition in
            // French.
            words = plural ? "les" : elides ? "l'" : feminine ? "la" : "le";
            break;
        case ArticleForm::Of:
            words = plural ? "des" : elides ? "de l'" : feminine ? "de la" : "du";
            break;
        case ArticleForm::To:
            words = plural ? "aux" : elides ? "à l'" : feminine ? "à la" : "au";
            break;
    }
    return Join(words, name.bare);
}

std::string Portuguese(const Name& name, ArticleForm form) {
    if (!TakesArticle(name)) {
        switch (form) {
            case ArticleForm::Of:
                return Join("de", name.bare);
            case ArticleForm::To:
                return Join("a", name.bare);
            case ArticleForm::In:
                return Join("em", name.bare);
            case ArticleForm::By:
                return Join("por", name.bare);
            default:
                return name.bare;
        }
    }
    // Rows: masculine singular, feminine singular, masculine plural, feminine plural.
    static constexpr std::array<std::array<std::string_view, 4>, 6> kWords = {{
        {"o", "a", "os", "as"},              // Definite
        {"um", "uma", "uns", "umas"},        // Indefinite
        {"do", "da", "dos", "das"},          // Of
        {"ao", "à", "aos", "às"},            // To
        {"no", "na", "nos", "nas"},          // In
        {"pelo", "pela", "pelos", "pelas"},  // By
    }};
    ArticleForm row = form;
    if (form == ArticleForm::Indefinite && !name.article.empty()) {
        row = ArticleForm::Definite;
    }
    // The enum values index the table directly, so its rows must follow the order of ArticleForm.
    // By with a feminine plural reads row 5, column 3: "pelas".
    return Join(kWords[static_cast<std::size_t>(row)][static_cast<std::size_t>(SlotOf(name))],
                name.bare);
}

}  // namespace

std::string WithArticle(const Name& name, ArticleForm form, Language language) {
    switch (language) {
        case Language::FR:
            return French(name, form);
        case Language::PT:
            return Portuguese(name, form);
        default:
            // Other languages get the name's Shown() form; the two above build on bare.
            return name.Shown();
    }
}

}  // namespace bs::grammar
