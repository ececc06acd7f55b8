/*
 * Fills and delivers the battle's messages: placeholders, number format, and lookups through the
 * language and text managers. Each call fetches its managers again and has a fallback when one is
 * absent, such as the key's name, an empty name or English forms. Messages are collected with
 * Queue and started with Play.
 */
#include "battle/battle_text.h"

#include <cmath>
#include <cstdio>

#include "battle/battle_manager.h"
#include "character/player_unit.h"
#include "shell/grammar/placeholders.h"
#include "shell/language_manager.h"
#include "shell/text_manager.h"

namespace bs {

std::string BattleText::Replace(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern would be found at every position, so the loop below would never end.
    if (from.empty()) {
        return text;
    }
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Skips the inserted text, so a replacement that contains the pattern is not searched
        // again: "a" to "aa" ends.
        at += to.size();
    }
    return text;
}

std::string BattleText::Number(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    // 55.0 gives "55"; 0.5 falls through to the seven-digit format. From 1e9 up, and for infinity,
    // the cast is avoided too, so 1e9 gives "1e+09".
    if (value == std::trunc(value) && std::fabs(value) < 1e9f) {
        return std::to_string(static_cast<long long>(value));
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string BattleText::Get(StringKey key) {
    if (const LanguageManager* language = LanguageManager::Inst()) {
        return language->GetString(key);
    }
    return std::string(StringKeyName(key));
}

std::string BattleText::PlayerName() {
    const LanguageManager* language = LanguageManager::Inst();
    const BattleManager* battle = BattleManager::Inst();
    if (language == nullptr || battle == nullptr || battle->player == nullptr) {
        return {};
    }
    return language->GetName(battle->player->nameID);
}

std::string BattleText::FillName(std::string text, std::string_view key,
                                 const grammar::Name& name) {
    if (const LanguageManager* language = LanguageManager::Inst()) {
        return language->FillName(std::move(text), key, name);
    }
    return grammar::FillName(std::move(text), key, name, Language::EN);
}

grammar::Name BattleText::PlayerForms() {
    const LanguageManager* language = LanguageManager::Inst();
    const BattleManager* battle = BattleManager::Inst();
    if (language == nullptr || battle == nullptr || battle->player == nullptr) {
        return {};
    }
    return language->GetNameForms(battle->player->nameID);
}

void BattleText::Queue(const std::string& message) {
    if (TextManager* text = TextManager::Inst()) {
        text->AddMessage(message);
    }
}

void BattleText::Play() {
    if (TextManager* text = TextManager::Inst()) {
        text->PlayMessage();
    }
}

}  // namespace bs
