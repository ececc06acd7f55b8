#pragma once
// The enemy of a battle: its own copy of the enemy row (scaled on some floors), its health,
// picture and guard break. The first four fields are what a battle saves; the save groups
// brace-initialise them, so they stay first and the type stays an aggregate.

#include <memory>

#include "data/entity_enemy_data.h"
#include "platform/ui/element.h"

namespace bs {

struct EnemyUnit {
    static constexpr float maxGuardBreak = 100;

    float maxHp = 0;
    float currentHp = 0;
    bool isGuardBreak = false;
    float tempGuardBreak = 0;  // percent of EnemyDef that no longer counts

    Entity_EnemyData::Param enemyData{};  // the battle's own copy of the row
    bool hasData = false;                 // false when the enemy table is empty

    // The view; none in a world without a battle screen.
    std::shared_ptr<ui::Group> group{};  // the enemy's display (fades out when it dies)
    std::shared_ptr<ui::Image> image{};
    std::shared_ptr<ui::Panel> hpBar{};
    std::shared_ptr<ui::Text> hpText{};
    std::shared_ptr<ui::Panel> debuffDefIcon{};
    std::shared_ptr<ui::Text> textDebuffDef{};

    // Builds the enemy for a battle against `generateEnemyNumber` on `floor` from `row` (none:
    // an empty table, a nameless enemy of 1 health).
    void EnemyInit(const Entity_EnemyData::Param* row, int generateEnemyNumber, int floor);
    // The floor's magnification of the scaled enemies (blood shadows, the hunter, 701).
    static float GetMagnification(int floor);
    static bool IsScaledEnemy(int enemyId);
    // Scales a row copy by the magnification: health, attack, defence, magic and blood times m,
    // agility plus m.
    static void Scale(Entity_EnemyData::Param& row, float m);

    // A damage of 0 or less counts as 1; returns the damage counted. The blink follows after
    // flashDelay; the health bar is refreshed by the caller.
    float TakeDamage(float damage);
    void RecoveryHealth(float value);
    void UpdateView();
    // When dead: after fadeWait, fade out over fadeDuration.
    void EnemyDeadFade();
    void AddGuardBreak(float value);
    void ReduceGuardBreakByTurn();
    void DisableGuardBreak();
    // The enemy's damage is the AI's.
    float DealDamage() const { return 0; }
};

}  // namespace bs
