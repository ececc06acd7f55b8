/*
 * Holds the table of battle effects and plays one as a sequence of numbered pictures. DefaultList
 * builds the entries and Get finds one by its number, counted from 1. An EffectObject adds up time
 * in Update, derives the picture from the share of the length played, and at the end raises the
 * BattleManager flag for its effectNumber before destroying itself.
 */
#include "battle/effect_animation.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "platform/scene.h"

namespace bs {

std::vector<ActionEffect> EffectAnimation::DefaultList() {
    using C = Clip;
    struct Row {
        const char* description;
        Clip sound;
    };
    // The order is the numbering: row n takes its pictures from folder n and is what Get(n)
    // returns for this list, so a row inserted in the middle renumbers all those after it.
    static const Row kRows[] = {
        {"slash", C::AudioClipSlash01},
        {"slash, mirrored", C::AudioClipSlash01},
        {"cross slash", C::AudioClipSlash02},
        {"triple red slash", C::AudioClipSlash03},
        {"blow", C::AudioClipBlow01},
        {"double blow", C::AudioClipBlow02},
        {"triple blow", C::AudioClipBlow03},
        {"thrust", C::AudioClipStab01},
        {"triple thrust", C::AudioClipStab03},
        {"arrow", C::AudioClipArrow01},
        {"arrow rain", C::AudioClipArrow03},
        {"fire arrows", C::AudioClipArrow02},
        {"flames", C::AudioClipMagic_Flame01},
        {"fire pillar", C::AudioClipMagic_Flame02},
        {"fire blast", C::AudioClipMagic_Flame03},
        {"ice shards", C::AudioClipMagic_Ice01},
        {"ice spikes", C::AudioClipMagic_Ice02},
        {"blizzard", C::AudioClipMagic_Ice03},
        {"thunderbolt", C::AudioClipMagic_Thunder01},
        {"twin bolts", C::AudioClipMagic_Thunder02},
        {"violet thunderstorm", C::AudioClipMagic_Thunder03},
        {"wind cutter", C::AudioClipMagic_Wind01},
        {"tornado", C::AudioClipMagic_Wind02},
        {"gale", C::AudioClipMagic_Wind03},
        {"falling rocks", C::AudioClipMagic_Earth01},
        {"rock spikes", C::AudioClipMagic_Earth02},
        {"rock storm", C::AudioClipMagic_Earth03},
        {"dark orb", C::AudioClipMagic_Dark01},
        {"dark tendrils", C::AudioClipMagic_Dark02},
        {"great dark orb", C::AudioClipMagic_Dark03},
        {"light burst", C::AudioClipMagic_Shine_01},
        {"pillar of light", C::AudioClipMagic_Shine_02},
        {"radiance", C::AudioClipMagic_Shine_03},
        {"heal", C::AudioClipHpRecovery},
        {"great heal", C::AudioClipHpRecovery},
        {"casting rings", C::AudioClipMagicUp},
        {"war cry", C::AudioClipWarCry},
        {"guard", C::AudioClipGuard},
        {"water splash", C::AudioClipMagic_Water01},
        {"explosion", C::AudioClipMagic_Bomb01},
    };
    std::vector<ActionEffect> list;
    int n = 1;
    for (const Row& row : kRows) {
        ActionEffect effect;
        effect.description = row.description;
        // n moves on here, so the speed test below sees the next row's number: n <= 5 holds for
        // rows 1 to 4, the slashes, while row 5 sees 6 and gets 1.0.
        effect.animationClip = "Images/Effect/" + std::to_string(n++) + "/";
        effect.soundKey = row.sound;
        // Heavy effects play a little slower, quick cuts a little faster.
        effect.animationSpeed = n <= 5 ? 1.25f : 1.0f;
        list.push_back(effect);
    }
    return list;
}

// The pointer leads into actionEffectList, so it must not be kept across a change to that list.
// Zero, negative and too large numbers give null.
const ActionEffect* EffectAnimation::Get(int n) const {
    if (n < 1 || n > static_cast<int>(actionEffectList.size())) {
        return nullptr;
    }
    return &actionEffectList[static_cast<std::size_t>(n - 1)];
}

// A speed or frame time of zero or less is replaced, since either would spoil the progress sum: no
// advance at all, or a division by zero. Without a parent there is no picture, but time still runs
// and the end is still reported.
EffectObject::EffectObject(std::shared_ptr<ui::Element> parent, const ActionEffect& effect,
                           float playbackSpeed, float frameSeconds, int number)
    : effectNumber(number),
      speed(playbackSpeed > 0 ? playbackSpeed : 1.0f),
      parent_(parent),
      effect_(effect),
      frameSeconds_(frameSeconds > 0 ? frameSeconds : 0.06f) {
    if (parent) {
        image_ = parent->Add<ui::Image>("battle.effect", Rect{0, 0, 192, 192});
        image_->rect.x = (parent->rect.w - image_->rect.w) / 2.0f;
        image_->rect.y = (parent->rect.h - image_->rect.h) / 2.0f;
    }
    use = true;
    ShowFrame();
}

void EffectObject::Start() {
    ShowFrame();
}

double EffectObject::NormalizedTimeAt(double elapsed) const {
    // Ten frames of 0.06 s last 0.6 s; at speed 1.25 the result reaches 1.0 after 0.48 s. Counting
    // at least one frame keeps the length above zero.
    const double length = static_cast<double>(std::max(effect_.frameCount, 1)) * frameSeconds_;
    return elapsed * speed / length;
}

long long EffectObject::StepsUntilChange(double stepSeconds, long long limit) const {
    if (finished_ || !use) {
        return limit;  // only its pictures change until something arms it
    }
    // Added step by step, as Update does.
    double elapsed = elapsed_;
    for (long long steps = 1; steps < limit; ++steps) {
        elapsed += stepSeconds;
        if (NormalizedTimeAt(elapsed) >= 1.0) {
            return steps;
        }
    }
    return limit;
}

void EffectObject::ShowFrame() {
    if (!image_) {
        return;
    }
    // At progress 1.0 a ten-frame effect would ask for picture 10, so it is held at 9, the last
    // one. An effect with no frames stays on 0.
    const int frame = std::clamp(static_cast<int>(NormalizedTime() * effect_.frameCount), 0,
                                 std::max(effect_.frameCount - 1, 0));
    image_->picture = effect_.animationClip + std::to_string(frame);
}

void EffectObject::Update(double deltaSeconds) {
    if (finished_) {
        return;
    }
    elapsed_ += deltaSeconds;
    ShowFrame();
    // While use is false the clock runs on and the last picture stays up; the first update after
    // it is set again, with the time already past, ends the effect.
    if (use && NormalizedTime() >= 1.0) {
        if (BattleManager* battle = BattleManager::Inst()) {
            // Any number other than 1 or 2 ends without telling the battle.
            if (effectNumber == 1) {
                battle->isAnimationEnd1 = true;
            } else if (effectNumber == 2) {
                battle->isAnimationEnd2 = true;
            }
        }
        DestroyMe();
    }
}

void EffectObject::DestroyMe() {
    // Set before the scene is asked to destroy the object, so a further Update could not raise the
    // flag twice.
    finished_ = true;
    GetScene().Destroy(*this);
}

void EffectObject::OnDestroy() {
    finished_ = true;
    // The parent is held weakly and may have gone first, in which case there is nothing to take
    // the picture out of.
    if (auto parent = parent_.lock(); parent && image_) {
        parent->RemoveChild(*image_);
    }
}

}  // namespace bs
