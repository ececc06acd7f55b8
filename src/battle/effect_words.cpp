#include "battle/effect_words.h"

#include "battle/damage_text.h"
#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/ui/tweens.h"

namespace bs {
namespace {

Routine ErWord(TweenRunner* tweens, std::shared_ptr<ui::Element> parent,
               std::shared_ptr<ui::Image> word, std::function<void()> action) {
    co_await Wait(AttackEffectText::startDelay);
    word->SetActive(true);
    const Vec2 start = word->Position();
    const Vec2 top{start.x, start.y - AttackEffectText::up};
    const Vec2 end{top.x, top.y - AttackEffectText::down};
    auto jumped = std::make_shared<bool>(false);
    std::weak_ptr<ui::Image> weak = word;
    // The main scene's runner builds tweens paused (its fades are made ahead and played when
    // needed), so each bounce is played here; the word would otherwise wait for ever.
    ui::MoveTo(*tweens, word, top, AttackEffectText::upTime)
        ->SetEase(Ease::OutQuad)
        .OnComplete([tweens, weak, end, jumped] {
            if (auto w = weak.lock()) {
                ui::MoveTo(*tweens, w, end, AttackEffectText::downTime)
                    ->SetEase(Ease::OutBounce)
                    .OnComplete([jumped] { *jumped = true; })
                    .Play();
            } else {
                *jumped = true;
            }
        })
        .Play();
    bool* isEndJump = jumped.get();
    auto done = [isEndJump] { return *isEndJump; };
    co_await Until(done);
    co_await Wait(AttackEffectText::destroyWaitTime);
    word->SetActive(false);
    if (action) {
        action();
    }
    parent->RemoveChild(*word);
}

}  // namespace

std::string AttackEffectText::TypeName(Type type) {
    switch (type) {
        case Type::Break:
            return "Break";
        case Type::Critical:
            return "Critical";
        case Type::Stun:
            return "Stun";
        case Type::Weak:
            return "Weak";
        case Type::Miss:
            return "Miss";
        default:
            return "None";
    }
}

void AttackEffectText::Create(Behaviour& owner, Type type,
                              const std::shared_ptr<ui::Element>& parent,
                              const DamageText& damageText, std::function<void()> action) {
    if (!parent) {
        return;
    }
    auto word = parent->Add<ui::Image>("battle.effectWord", Rect{0, 0, 200, 60});
    word->SetActive(false);
    word->picture = "Images/Damage/" + TypeName(type);
    if (Engine::HasCurrent()) {
        const Picture& picture = Engine::Current().GetResources().GetPicture(word->picture);
        word->rect.w = static_cast<float>(picture.width);
        word->rect.h = static_cast<float>(picture.height);
    }
    word->rect.x = (parent->rect.w - word->rect.w) / 2.0f;
    // Under the digits, low enough that its jump clears them. Its place used to be measured in
    // the digits' panel's space and set in this parent's, so it rested under the digits and
    // bounced into them ("CR27AL").
    word->rect.y =
        damageText.RowBottomInCanvas() + up + gapBelowDamageNumber - parent->WorldRect().y;
    owner.StartRoutine(ErWord(&owner.GetScene().Tweens(), parent, word, std::move(action)));
}

}  // namespace bs
