#pragma once
// The enemy's behaviour, one turn at a time: stunned, charging or unleashing a reserved skill,
// reserving one, watching, or a normal action (flight, self-heal, a spell, one of five bad-status
// attacks or a plain attack) against the knight's evasion, parry and resistances. The first six
// fields are what a battle saves; the save groups brace-initialise them, so they stay first and
// the type stays an aggregate.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/grammar/name.h"

#include "data/entity_enemy_skill_data.h"
#include "platform/routine.h"
#include "platform/ui/element.h"

namespace bs {

struct EnemyUnit;

struct EnemyAI {
    // One skill slot of the enemy row.
    struct EnemySkillInfo {
        int skillID = 0;
        int skillTurn = 0;
        int repeat = 0;  // 0 once, on turn skillTurn; 1 on every multiple of it
    };
    // Kept for the skill display; no rule fills or reads it.
    struct EnemySkill {
        int skillID = 0;
        std::string skillName;
        int waitTurn = 0;
        std::string desc1;
        std::string desc2;
    };
    // The five bad-status attacks and the two plain ones.
    enum class Attack { Spell, Poison, Bleed, Paralysis, Petro, Curse, Plain };

    int currentTurn = 1;
    int waitTurn = -1;  // turns of charging left; -1 when nothing is reserved
    bool isSkillWait = false;
    int stun = 0;
    int nextSkillId = -1;  // EnemySkillID of nextSkill, -1 for none (what the save keeps)
    bool isCursedByCurrentEnemy = false;

    const Entity_EnemySkillData::Param* nextSkill = nullptr;
    EnemyUnit* enemyUnit = nullptr;
    grammar::Name enemyName{};  // shown by enemyName.Shown(), put into texts with its forms
    int maxStun = 3;
    std::vector<EnemySkillInfo> skillInfoList{};
    std::vector<const Entity_EnemySkillData::Param*> enemySkillList{};
    std::vector<EnemySkill> enemySkills{};

    // The view; none in a world without a battle screen.
    std::shared_ptr<ui::Text> waitTurnText{};
    std::shared_ptr<ui::Text> stunText{};

    // A new battle: name, counters, skill slots and rows from the unit's row copy.
    void InitializeEnemyUnit(EnemyUnit& unit);
    // The enemy's whole turn, to its end (the battle waits for it).
    Routine ChooseAction();
    void UpdateParam();
    void RestoreParam(int currentTurn, int waitTurn, bool isSkillWait, int stun, int nextSkillId,
                      bool isCursedByCurrentEnemy);
    void AddStun(int value);
    // End of the enemy's turn: stun and guard break decay; the counter advances when told.
    void CheckTurn(bool isTurnPlus);
    void AddSkillInfo();
    void SkillInit();
    // Reserves the skill of the current turn, announcing it; false when none.
    bool SetSkill();
    // The slot's skill id for the current turn: a once-only slot first, then a periodic one; 0.
    int SearchSkill() const;
    void ResetReservation();

    // The knight's defences.
    bool PlayerAvoid();
    bool PlayerParry();
    bool PlayerResist(std::string_view debuffName);
    std::string GetParryText() const;
    // Uses up the first carried scapegoat doll (item 26); false when there is none.
    bool ScapeGoat();

    Routine NormalAction(bool healUp);
    Routine EnemyNormalAttack();

    // Chances of this turn's rules, for tests and the log.
    static float WatchChance(float enemyAgi);
    static float PlainDamage(float enemyAtk, float def);

  private:
    Routine Unleash();
    Routine BadStatusAttack(Attack attack);
    void SetNextSkill(const Entity_EnemySkillData::Param* skill);
};

}  // namespace bs
