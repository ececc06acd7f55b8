#pragma once
// Small text helpers of the battle's messages: placeholders and the default number format.

#include <string>
#include <string_view>

#include "shell/grammar/name.h"
#include "shell/string_key.h"

namespace bs {

class BattleText {
  public:
    // Every occurrence of `from` replaced by `to`.
    static std::string Replace(std::string text, std::string_view from, std::string_view to);
    // A float written as the game writes numbers: whole values without a decimal point, others
    // with up to seven significant digits and no trailing zeros ("55", "0.5", "84.375").
    static std::string Number(float value);
    // The text of a key in the current language (the key's name when no language manager).
    static std::string Get(StringKey key);
    // Every "{key}" of `text` and its forms ("{Enemy:de}") filled with the name in the current
    // language; the name as it stands without a language manager.
    static std::string FillName(std::string text, std::string_view key, const grammar::Name& name);
    // The knight's name for "{Player}".
    static std::string PlayerName();
    // The same with its grammar, for the forms of "{Player}".
    static grammar::Name PlayerForms();
    // Queues a message on the scene's message window; nothing without one.
    static void Queue(const std::string& message);
    static void Play();
};

}  // namespace bs
