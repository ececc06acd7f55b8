#pragma once
// A name as the sentences around it need it: the words the player reads, and for French and
// Portuguese its own article, gender and number.
//
// A name cell of the tables may end in a grammar mark, "|" and letters: `f` feminine, `p` plural,
// `h` a French aspirated h that refuses elision ("le heaume"). A leading article ("Le", "La",
// "L'", "Les"; "O", "A", "Os", "As") is found in the text itself and gives the gender and number
// it shows. Names without a mark are masculine and singular. Korean needs no mark: its particles
// follow the last syllable (korean.h).

#include <string>
#include <string_view>
#include <vector>

#include "shell/language.h"

namespace bs::grammar {

enum class Gender { Masculine, Feminine };
enum class Plurality { Singular, Plural };

// Whether an article may be put in front of a name that has none of its own: proper names
// (knights, enemies) never take one; common nouns (items, equipment) do ("une Potion").
enum class NameKind { Proper, Common };

struct Name {
    std::string article;  // the name's own article as written ("Le", "L'", "Os"), or empty
    std::string bare;     // the rest, as written
    Gender gender = Gender::Masculine;
    Plurality plurality = Plurality::Singular;
    NameKind kind = NameKind::Proper;
    bool aspiratedH = false;

    // What the player reads: the article, a space unless it is elided, the bare name.
    std::string Shown() const;
    // A name taken as it stands, with no grammar (a fallback where no table row is at hand).
    static Name Plain(std::string text, NameKind kind = NameKind::Proper);
};

// The name of a cell of the language's column: the mark read and taken off, the article split.
Name ReadName(std::string_view cell, Language language, NameKind kind);

// The cell without its grammar mark: the text the player reads.
std::string_view WithoutMark(std::string_view cell);

// The cell's grammar mark (the letters after the last "|"), empty when it has none.
std::string_view MarkOf(std::string_view cell);

// `text` put into the cell before its mark ("Épée|f" + "+2" gives "Épée+2|f").
std::string InsertBeforeMark(std::string_view cell, std::string_view text);

// What is wrong with a cell's mark in this language: an unknown letter, a mark in a language
// without gender, or a mark that contradicts the name's article. Empty when it is sound.
std::vector<std::string> MarkProblems(std::string_view cell, Language language);

}  // namespace bs::grammar
