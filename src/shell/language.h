#pragma once
// The six interface languages, in their saved order.

#include <optional>
#include <string_view>

namespace bs {

enum class Language : int { JA = 0, EN = 1, CN = 2, FR = 3, PT = 4, KO = 5 };

inline constexpr int kLanguageCount = 6;

// The font key and launch code of a language: "ja", "en", "zh", "fr", "pt", "ko".
constexpr std::string_view LanguageCode(Language language) {
    switch (language) {
        case Language::JA:
            return "ja";
        case Language::EN:
            return "en";
        case Language::CN:
            return "zh";
        case Language::FR:
            return "fr";
        case Language::PT:
            return "pt";
        case Language::KO:
            return "ko";
    }
    return "en";
}

constexpr std::optional<Language> LanguageFromCode(std::string_view code) {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (LanguageCode(static_cast<Language>(i)) == code) {
            return static_cast<Language>(i);
        }
    }
    return std::nullopt;
}

}  // namespace bs
