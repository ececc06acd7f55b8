/*
 * Turns a copied table row into the enemy of one battle and keeps its health, guard break and
 * view. EnemyInit scales the copy for certain ids before health and view are set from it. The view
 * pointers may be empty, so the methods that use them check first.
 */
#include "battle/enemy_unit.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_manager.h"
#include "battle/battle_text.h"
#include "battle/effect_animation.h"
#include "platform/engine.h"
#include "platform/ui/tweens.h"

namespace bs {

bool EnemyUnit::IsScaledEnemy(int enemyId) {
    return (enemyId >= 601 && enemyId <= 604) || enemyId == 600 || enemyId == 701;
}

// Floors 2 to 10 give 1, then the tens are rounded up: 11 and 20 give 2, 21 gives 3, 190 gives 19.
// Floors outside 2 to 190 give 20.
float EnemyUnit::GetMagnification(int floor) {
    if (floor < 2 || floor > 190) {
        return 20;
    }
    if (floor <= 10) {
        return 1;
    }
    return std::ceil(static_cast<float>(floor) / 10.0f);
}

void EnemyUnit::Scale(Entity_EnemyData::Param& row, float m) {
    row.EnemyHp *= m;
    row.EnemyAtk *= m;
    row.EnemyDef *= m;
    row.EnemyMag *= m;
    row.Blood *= m;
    // Agility is added to, not multiplied: with m = 3, an agility of 10 becomes 13 while a health
    // of 10 becomes 30.
    row.EnemyAgi += m;
}

void EnemyUnit::EnemyInit(const Entity_EnemyData::Param* row, int generateEnemyNumber, int floor) {
    hasData = row != nullptr;
    enemyData = hasData ? *row : Entity_EnemyData::Param{};
    if (!hasData) {
        enemyData.EnemyHp = 1;
    }
    if (IsScaledEnemy(generateEnemyNumber)) {
        Scale(enemyData, GetMagnification(floor));
    }
    if (image) {
        image->picture = "Images/Monster/" + enemyData.EnemyImg;
        int w = 80, h = 80;
        if (Engine::HasCurrent()) {
            const Picture& picture = Engine::Current().GetResources().GetPicture(image->picture);
            w = picture.width;
            h = picture.height;
        }
        // Drawn at three times its size and centred on a width of 720: an 80 x 80 picture becomes
        // 240 x 240 at x = 240, y = 124.
        image->rect.w = static_cast<float>(w * 3);
        image->rect.h = static_cast<float>(h * 3);
        image->rect.x = (720.0f - image->rect.w) / 2.0f;
        image->rect.y = 364.0f - image->rect.h;  // standing just above its health bar
        image->SetAlpha(1);
    }
    maxHp = currentHp = enemyData.EnemyHp;
    UpdateView();
    isGuardBreak = false;
    if (group) {
        group->SetAlpha(1);
    }
}

float EnemyUnit::TakeDamage(float damage) {
    if (damage <= 0) {
        damage = 1;
    }
    // Health stops at 0, but the returned damage is not cut to what was left: 50 against 30 health
    // returns 50.
    currentHp = std::max(currentHp - damage, 0.0f);
    if (BattleManager* battle = BattleManager::Inst()) {
        battle->PlayEnemyBlink();
    }
    return damage;
}

void EnemyUnit::RecoveryHealth(float value) {
    currentHp = std::min(maxHp, currentHp + value);
    UpdateView();
}

void EnemyUnit::UpdateView() {
    if (hpBar) {
        const float fraction = maxHp > 0 ? std::clamp(currentHp / maxHp, 0.0f, 1.0f) : 0.0f;
        hpBar->rect.w = 400.0f * fraction;
    }
    if (hpText) {
        hpText->SetText(BattleText::Number(currentHp) + "/" + BattleText::Number(maxHp));
    }
}

void EnemyUnit::EnemyDeadFade() {
    if (currentHp > 0 || !group) {
        return;
    }
    BattleManager* battle = BattleManager::Inst();
    if (battle == nullptr) {
        return;
    }
    // The main scene's runner builds tweens paused: the fade is played here.
    ui::FadeTo(battle->GetScene().Tweens(), group, 0.0f, battle->settings.fadeDuration)
        ->SetDelay(battle->settings.fadeWait)
        .Play();
}

void EnemyUnit::AddGuardBreak(float value) {
    isGuardBreak = true;
    tempGuardBreak = std::min(tempGuardBreak + value, maxGuardBreak);
}

void EnemyUnit::ReduceGuardBreakByTurn() {
    // Clamping makes the last step land exactly on 0, which the test below relies on: 60 goes to
    // 35, 10, then 0.
    tempGuardBreak = std::clamp(tempGuardBreak - 25.0f, 0.0f, maxGuardBreak);
    if (tempGuardBreak == 0) {
        isGuardBreak = false;
    }
}

void EnemyUnit::DisableGuardBreak() {
    tempGuardBreak = 0;
    isGuardBreak = false;
}

}  // namespace bs
