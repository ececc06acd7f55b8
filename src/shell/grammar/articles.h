#pragma once
// French and Portuguese articles before a name, alone or joined to a preposition: the
// contractions (de + le → du, à + les → aux; de + o → do, em + a → na, a + o → ao, por + o →
// pelo) and the French elision before a vowel or a mute h (de + Edmond → d'Edmond).

#include <string>

#include "shell/grammar/name.h"
#include "shell/language.h"

namespace bs::grammar {

enum class ArticleForm {
    Definite,    // fr le, pt o: the name's own article in lower case, or one added to a common noun
    Indefinite,  // fr un, pt um: one added to a common noun; otherwise as Definite
    Of,          // fr de, pt de
    To,          // fr à, pt a
    In,          // pt em
    By,          // pt por
};

// The name with the form's words before it, in lower case: "du Prieur noyé", "na Torre",
// "d'Edmond", "une Potion". Proper names without an article of their own get only the
// preposition. Languages other than French and Portuguese get the name as it stands.
std::string WithArticle(const Name& name, ArticleForm form, Language language);

}  // namespace bs::grammar
