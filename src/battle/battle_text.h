#pragma once
// Small text helpers of the battle's messages: placeholders and the default number format.

#include <string>
#include <string_view>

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
    // The knight's name for "{Player}".
    static std::string PlayerName();
    // Queues a message on the scene's message window; nothing without one.
    static void Queue(const std::string& message);
    static void Play();
};

}  // namespace bs
