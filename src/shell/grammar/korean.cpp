#include "shell/grammar/korean.h"

#include <string>

#include "platform/utf8.h"

namespace bs::grammar {
namespace {

constexpr char32_t kHangulFirst = 0xAC00;
constexpr char32_t kHangulLast = 0xD7A3;
constexpr int kFinals = 28;  // the final-consonant slots of a Hangul syllable, 0 for none
constexpr int kFinalRieul = 8;

bool Skipped(char32_t c) {
    switch (c) {
        case U' ':
        case U')':
        case U']':
        case U'"':
        case U'\'':
        case U'.':
        case U'!':
        case U'?':
        case U'\u300D':  // 」
        case U'\u300F':  // 』
        case U'\u2019':
        case U'\u201D':
        case U'\u2026':  // …
            return true;
        default:
            return false;
    }
}

// How a number written in digits ends when read aloud: the last non-zero digit, or the power
// of ten its trailing zeros make (10 십, 100 백, 1000 천, 10000 만).
FinalSound NumberEnd(std::u32string_view digits) {
    std::size_t zeros = 0;
    while (zeros < digits.size() && digits[digits.size() - 1 - zeros] == U'0') {
        ++zeros;
    }
    if (zeros == digits.size()) {
        return FinalSound::Closed;  // 영
    }
    if (zeros > 0) {
        return FinalSound::Closed;  // 십, 백, 천, 만 all close
    }
    switch (digits.back()) {
        case U'1':  // 일
        case U'7':  // 칠
        case U'8':  // 팔
            return FinalSound::Rieul;
        case U'3':  // 삼
        case U'6':  // 육
            return FinalSound::Closed;
        default:  // 이, 사, 오, 구
            return FinalSound::Open;
    }
}

// Latin letters by their Korean names: 엘 and 알 end in ㄹ, 엠 and 엔 closed, the rest open.
FinalSound LatinEnd(char32_t c) {
    switch (c | 0x20) {
        case U'l':
        case U'r':
            return FinalSound::Rieul;
        case U'm':
        case U'n':
            return FinalSound::Closed;
        default:
            return FinalSound::Open;
    }
}

}  // namespace

FinalSound KoreanFinalSound(std::string_view word) {
    const std::u32string letters = DecodeUtf8(word);
    std::size_t end = letters.size();
    while (end > 0 && Skipped(letters[end - 1])) {
        --end;
    }
    if (end == 0) {
        return FinalSound::Open;
    }
    const char32_t last = letters[end - 1];
    if (last >= kHangulFirst && last <= kHangulLast) {
        const int final = static_cast<int>(last - kHangulFirst) % kFinals;
        if (final == 0) {
            return FinalSound::Open;
        }
        return final == kFinalRieul ? FinalSound::Rieul : FinalSound::Closed;
    }
    if (last >= U'0' && last <= U'9') {
        std::size_t start = end;
        while (start > 0 && letters[start - 1] >= U'0' && letters[start - 1] <= U'9') {
            --start;
        }
        return NumberEnd(std::u32string_view(letters).substr(start, end - start));
    }
    if ((last >= U'A' && last <= U'Z') || (last >= U'a' && last <= U'z')) {
        return LatinEnd(last);
    }
    return FinalSound::Open;
}

std::string_view KoreanParticleAfter(std::string_view word, KoreanParticle particle) {
    const FinalSound sound = KoreanFinalSound(word);
    const bool closed = sound != FinalSound::Open;
    switch (particle) {
        case KoreanParticle::Subject:
            return closed ? "이" : "가";
        case KoreanParticle::Topic:
            return closed ? "은" : "는";
        case KoreanParticle::Object:
            return closed ? "을" : "를";
        case KoreanParticle::With:
            return closed ? "과" : "와";
        case KoreanParticle::Toward:
            return sound == FinalSound::Closed ? "으로" : "로";
        case KoreanParticle::Vocative:
            return closed ? "아" : "야";
        case KoreanParticle::Copula:
            return closed ? "이다" : "다";
    }
    return {};
}

}  // namespace bs::grammar
