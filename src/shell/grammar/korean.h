#pragma once
// Korean particles chosen by the word they follow: a syllable closed by a final consonant
// (batchim) takes 이, 은, 을, 과, 으로, 아, 이다; an open one 가, 는, 를, 와, 로, 야, 다. A word
// closed by ㄹ takes 로 like an open one. The final consonant is read from the Hangul code point;
// digits are read as they are spoken (3 삼, 10 십), Latin letters by their Korean names.

#include <string_view>

namespace bs::grammar {

enum class KoreanParticle {
    Subject,   // 이 / 가
    Topic,     // 은 / 는
    Object,    // 을 / 를
    With,      // 과 / 와
    Toward,    // 으로 / 로
    Vocative,  // 아 / 야
    Copula,    // 이다 / 다
};

enum class FinalSound {
    Open,    // a vowel ends the word
    Rieul,   // ㄹ ends it
    Closed,  // any other final consonant
};

// How `word` ends, from its last letter that is not punctuation or a space.
FinalSound KoreanFinalSound(std::string_view word);

// The particle's form after `word`.
std::string_view KoreanParticleAfter(std::string_view word, KoreanParticle particle);

}  // namespace bs::grammar
