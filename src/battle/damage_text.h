#pragma once
// The damage number over the enemy: one picture per digit, bouncing one after the other.

#include <memory>
#include <vector>

#include "platform/routine.h"
#include "platform/tween.h"
#include "platform/ui/element.h"

namespace bs {

class Behaviour;

struct DamageText {
    float enemyHeightBorder = 300;
    float damageY = 50;
    float offsetY = -60;
    float up = 40;
    float upTime = 0.15f;
    float down = -40;
    float downTime = 0.4f;
    float timeLag = 0.08f;
    float destroyWaitTime = 0.4f;

    std::shared_ptr<ui::Element> parentTransform;  // the row of digits
    std::shared_ptr<ui::Image> enemyImage;         // its height places the row
    std::vector<std::shared_ptr<ui::Image>> numObjectList;

    // Shows the damage (truncated) as bouncing digits; the bounce runs on `owner`.
    void PlayDamageTextAnimation(Behaviour& owner, float damage);
    // The row's height: h - 60 over short enemies, 50 over tall ones.
    float GetObjectPositionY() const;
    // Where the row's digits end at the bottom, in canvas space, wherever the row stands now.
    float RowBottomInCanvas() const;
    static float RowY(float enemyHeight, float border, float damageY, float offsetY);
    // The decimal digits of the truncated damage, most significant first.
    static std::vector<int> Digits(float damage);

  private:
    Routine Bounce(TweenRunner* tweens, std::vector<std::shared_ptr<ui::Image>> digits);
};

}  // namespace bs
