/*
 * Splits a table cell into the text a player reads and the grammar that goes with it. WithoutMark
 * and MarkOf cut the cell at its last bar, and ReadName builds a Name from the two halves: the
 * mark letters give first values, then a leading article found in the text overrules them. Shown
 * joins article and bare name again. MarkProblems makes the same article search, but reports a
 * clash between mark and article instead of settling it. Outside French and Portuguese the text
 * without its mark becomes the whole name.
 */
#include "shell/grammar/name.h"

#include <array>

namespace bs::grammar {
namespace {

struct Article {
    std::string_view text;  // with its separator: "Le ", "L'"
    Gender gender;
    Plurality plurality;
    bool genderShown;  // false for "L'" and "Les", which fit either gender
};

// The gender given for "Les " and the elided forms is a filler that genderShown keeps ReadName
// from using, so "L'Épée|f" stays feminine. The apostrophe is listed straight and curly because
// the search compares bytes.
constexpr std::array<Article, 5> kFrenchArticles = {{
    {"Le ", Gender::Masculine, Plurality::Singular, true},
    {"La ", Gender::Feminine, Plurality::Singular, true},
    {"Les ", Gender::Masculine, Plurality::Plural, false},
    {"L'", Gender::Masculine, Plurality::Singular, false},
    {"L\u2019", Gender::Masculine, Plurality::Singular, false},
}};

constexpr std::array<Article, 4> kPortugueseArticles = {{
    {"O ", Gender::Masculine, Plurality::Singular, true},
    {"A ", Gender::Feminine, Plurality::Singular, true},
    {"Os ", Gender::Masculine, Plurality::Plural, true},
    {"As ", Gender::Feminine, Plurality::Plural, true},
}};

bool HasGender(Language language) {
    return language == Language::FR || language == Language::PT;
}

// The result points into the constant tables, so it stays valid for the whole run; null means no
// article. The separator is part of the match, which keeps "Leon" from losing "Le" and "As " from
// matching "A ".
const Article* FindArticle(std::string_view text, Language language) {
    auto find = [&](const auto& articles) -> const Article* {
        for (const Article& article : articles) {
            // An article is followed by the name, never the whole text.
            if (text.size() > article.text.size() && text.starts_with(article.text)) {
                return &article;
            }
        }
        return nullptr;
    };
    if (language == Language::FR) {
        return find(kFrenchArticles);
    }
    if (language == Language::PT) {
        return find(kPortugueseArticles);
    }
    return nullptr;
}

bool Elided(std::string_view article) {
    return article.ends_with('\'') || article.ends_with("\u2019");
}

}  // namespace

std::string Name::Shown() const {
    if (article.empty()) {
        return bare;
    }
    return Elided(article) ? article + bare : article + " " + bare;
}

Name Name::Plain(std::string text, NameKind kind) {
    Name name;
    name.bare = std::move(text);
    name.kind = kind;
    return name;
}

std::string_view WithoutMark(std::string_view cell) {
    // The last bar starts the mark, so an earlier one stays in the text: "a|b|f" gives "a|b". The
    // view returned points into the caller's cell and must not outlive it.
    const std::size_t bar = cell.rfind('|');
    return bar == std::string_view::npos ? cell : cell.substr(0, bar);
}

std::string_view MarkOf(std::string_view cell) {
    const std::size_t bar = cell.rfind('|');
    return bar == std::string_view::npos ? std::string_view{} : cell.substr(bar + 1);
}

std::string InsertBeforeMark(std::string_view cell, std::string_view text) {
    const std::string_view shown = WithoutMark(cell);
    std::string out(shown);
    out += text;
    // The remainder begins at the bar itself, so the mark is carried over whole; without a mark it
    // is empty.
    out += cell.substr(shown.size());
    return out;
}

Name ReadName(std::string_view cell, Language language, NameKind kind) {
    Name name;
    name.kind = kind;
    std::string_view text = WithoutMark(cell);
    const std::string_view mark = MarkOf(cell);
    if (!HasGender(language)) {
        name.bare = std::string(text);
        return name;
    }
    name.gender = mark.find('f') != std::string_view::npos ? Gender::Feminine : Gender::Masculine;
    name.plurality =
        mark.find('p') != std::string_view::npos ? Plurality::Plural : Plurality::Singular;
    name.aspiratedH = mark.find('h') != std::string_view::npos;
    if (const Article* article = FindArticle(text, language)) {
        std::string_view written = article->text;
        if (written.ends_with(' ')) {
            written.remove_suffix(1);
        }
        name.article = std::string(written);
        text.remove_prefix(article->text.size());
        // The article overrules the mark's gender only where it shows one, but its number always
        // counts. "Les Ombres|f" stays feminine, becomes plural without a `p`, and leaves "Ombres"
        // as the bare name.
        if (article->genderShown) {
            name.gender = article->gender;
        }
        name.plurality = article->plurality;
    }
    name.bare = std::string(text);
    return name;
}

std::vector<std::string> MarkProblems(std::string_view cell, Language language) {
    std::vector<std::string> problems;
    // MarkOf is empty both for no bar and for a bar with nothing after it, so the bar itself is
    // looked for to tell the two apart.
    if (cell.find('|') == std::string_view::npos) {
        return problems;
    }
    const std::string_view mark = MarkOf(cell);
    if (!HasGender(language)) {
        problems.push_back("grammar mark \"|" + std::string(mark) +
                           "\" in a language whose names need none");
        return problems;
    }
    if (mark.empty()) {
        problems.push_back("grammar mark \"|\" with no letter");
    }
    for (char letter : mark) {
        const bool known =
            letter == 'f' || letter == 'p' || (letter == 'h' && language == Language::FR);
        if (!known) {
            problems.push_back("unknown grammar mark letter '" + std::string(1, letter) + "'");
        }
    }
    const std::string_view text = WithoutMark(cell);
    if (const Article* article = FindArticle(text, language)) {
        const bool feminine = mark.find('f') != std::string_view::npos;
        const bool plural = mark.find('p') != std::string_view::npos;
        if (article->genderShown && feminine != (article->gender == Gender::Feminine)) {
            problems.push_back("grammar mark \"|" + std::string(mark) +
                               "\" disagrees with the article's gender");
        }
        // Only a plural mark on a singular article is a clash. A missing `p` after "Les" is
        // accepted, since ReadName takes the number from the article.
        if (plural && article->plurality == Plurality::Singular) {
            problems.push_back("grammar mark \"|" + std::string(mark) +
                               "\" calls a singular article plural");
        }
    }
    return problems;
}

}  // namespace bs::grammar
