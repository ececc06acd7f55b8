#pragma once
// The word that pops up over the damage number: critical, stun, break or miss.

#include <functional>
#include <memory>
#include <string>

#include "platform/routine.h"
#include "platform/ui/element.h"

namespace bs {

struct DamageText;
class Behaviour;

struct AttackEffectText {
    enum class Type : int { None = 0, Break = 1, Critical = 2, Stun = 3, Weak = 4, Miss = 5 };

    static std::string TypeName(Type type);
    // Creates the word under `parent`, bounces it and removes it, calling `action` (may be
    // none) just before. The routine runs on `owner`.
    static void Create(Behaviour& owner, Type type, const std::shared_ptr<ui::Element>& parent,
                       const DamageText& damageText, std::function<void()> action);

    static constexpr float startDelay = 0.25f;
    static constexpr float up = 50;
    static constexpr float upTime = 0.2f;
    static constexpr float down = -50;
    static constexpr float downTime = 0.7f;
    static constexpr float destroyWaitTime = 0.5f;
    // Between the digits' bottom and the top of the word at the height of its jump.
    static constexpr float gapBelowDamageNumber = 8;
};

}  // namespace bs
