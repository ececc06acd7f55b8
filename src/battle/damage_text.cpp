/*
 * Shows a damage number as a centred row of digit pictures that hop one after another and are then
 * removed. PlayDamageTextAnimation places the row by the enemy picture's height, adds the pictures
 * and starts Bounce on the owner. Bounce works on its own copy of the list, so a second number can
 * clear numObjectList while the first is still playing.
 */
#include "battle/damage_text.h"

#include <algorithm>
#include <string>

#include "battle/effect_words.h"
#include "platform/behaviour.h"
#include "platform/scene.h"
#include "platform/ui/tweens.h"

namespace bs {
namespace {

constexpr float kDigitWidth = 48;
constexpr float kDigitHeight = 64;

// Up by `up` over `upTime` (out-quad), then by `down` over `downTime` (out-bounce).
void BounceOnce(TweenRunner& tweens, const std::shared_ptr<ui::Element>& element, float up,
                float upTime, float down, float downTime) {
    const Vec2 start = element->Position();
    const Vec2 top{start.x, start.y - up};
    // Screen y grows downwards and `down` is negative by default: from 0 the digit rises to -40,
    // then -40 - (-40) brings it back to 0.
    const Vec2 end{top.x, top.y - down};
    std::weak_ptr<ui::Element> weak = element;
    TweenRunner* runner = &tweens;
    // Played by hand: the main scene's runner builds tweens paused.
    ui::MoveTo(tweens, element, top, upTime)
        ->SetEase(Ease::OutQuad)
        .OnComplete([weak, runner, end, downTime] {
            if (auto e = weak.lock()) {
                ui::MoveTo(*runner, e, end, downTime)->SetEase(Ease::OutBounce).Play();
            }
        })
        .Play();
}

}  // namespace

// With the default fields, a 200-high enemy gives 200 - 60 = 140 and one of exactly 300 still
// gives 240, while a 400-high one gets the fixed 50.
float DamageText::RowY(float enemyHeight, float border, float rowY, float offset) {
    return enemyHeight <= border ? enemyHeight + offset : rowY;
}

std::vector<int> DamageText::Digits(float damage) {
    long long n = static_cast<long long>(damage);
    if (n < 0) {
        n = -n;
    }
    std::vector<int> digits;
    // Runs at least once, so zero damage still yields one digit. For -120.7 the cast gives -120,
    // the sign is dropped, and 0, 2, 1 is reversed to 1, 2, 0.
    do {
        digits.push_back(static_cast<int>(n % 10));
        n /= 10;
    } while (n > 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

float DamageText::GetObjectPositionY() const {
    return parentTransform ? parentTransform->rect.y : 0.0f;
}

float DamageText::RowBottomInCanvas() const {
    if (!parentTransform) {
        return 0.0f;
    }
    const float h = enemyImage ? enemyImage->rect.h : 0.0f;
    const ui::Element* group = parentTransform->Parent();
    const float groupY = group != nullptr ? group->WorldRect().y : 0.0f;
    return groupY + RowY(h, enemyHeightBorder, damageY, offsetY) + parentTransform->rect.h;
}

void DamageText::PlayDamageTextAnimation(Behaviour& owner, float damage) {
    if (!parentTransform) {
        return;
    }
    const float h = enemyImage ? enemyImage->rect.h : 0.0f;
    parentTransform->rect.y = RowY(h, enemyHeightBorder, damageY, offsetY);
    const std::vector<int> digits = Digits(damage);
    numObjectList.clear();
    const float left =
        (parentTransform->rect.w - kDigitWidth * static_cast<float>(digits.size())) / 2;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        auto digit = parentTransform->Add<ui::Image>(
            "battle.damage.digit",
            Rect{left + kDigitWidth * static_cast<float>(i), 0, kDigitWidth, kDigitHeight});
        digit->picture = "Images/Damage/Digit" + std::to_string(digits[i]);
        numObjectList.push_back(digit);
    }
    // Bounce goes on reading this object's timings and parentTransform after the call returns, so
    // the DamageText must outlive the routine.
    owner.StartRoutine(Bounce(&owner.GetScene().Tweens(), numObjectList));
}

Routine DamageText::Bounce(TweenRunner* tweens, std::vector<std::shared_ptr<ui::Image>> digits) {
    co_await Wait(timeLag);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        BounceOnce(*tweens, digits[i], up, upTime, down, downTime);
        if (i + 1 < digits.size()) {
            co_await Wait(timeLag);
        }
    }
    // Counted from the start of the last digit's hop: 0.15 + 0.4 for it to land, then 0.4 to stay
    // readable, with the defaults.
    co_await Wait(upTime + downTime + destroyWaitTime);
    for (const auto& digit : digits) {
        parentTransform->RemoveChild(*digit);
    }
}

}  // namespace bs
