#pragma once
// Resolves the knight's actions: points, paralysis, the hit roll, physical and magic damage with
// boosts, attributes, criticals, stuns and guard breaks, heals, casts, war cries and parries,
// with their messages; enables and disables the battle commands as a whole; fills the
// description window of the selected command.

#include <memory>
#include <string>

#include "battle/effect_words.h"
#include "data/entity_action_data.h"
#include "platform/routine.h"
#include "platform/ui/element.h"
#include "run/singleton.h"

namespace bs {

class Status;

class BattleSystem : public Singleton<BattleSystem> {
  public:
    // What the description window shows.
    struct Description {
        std::string name;
        std::string power;  // empty: hidden
        std::string hit;    // empty: hidden
        std::string desc;   // empty: hidden
    };
    // The parts of a physical hit, for the damage rule.
    struct PhysicalHit {
        float atk = 0;
        float tempAttackDamage = 0;
        float actPower = 0;
        int opposingPieces = 0;
        bool actionOpposes = false;
        float critical = 1;  // the critical multiplier, 1 when none
        float enemyDef = 0;
        bool guardBroken = false;
        float tempGuardBreak = 0;
    };
    struct MagicHit {
        float matk = 0;
        float tempMagicDamage = 0;
        float actVolume = 0;
        int opposingPieces = 0;
        bool actionOpposes = false;
        float enemyMag = 0;
    };

    // The whole resolution of one action (started by the command panel).
    Routine UseSkill(const Entity_ActionData::Param* row);
    void CheckCommand();
    void DisableCommand();
    bool CheckCost(const Entity_ActionData::Param& row) const;
    // The knight's pieces of the attribute opposing the enemy's.
    int CheckAttribute() const;
    bool CheckActionAttr(int actionAttr) const;
    bool CheckWeaponAttr() const;
    void ShowBattleEffectText(AttackEffectText::Type type);
    void ActionDescriptionView(const Entity_ActionData::Param* row, int commandId);
    void CloseActionDescription();
    static std::string GetSkillPowerText(float value);

    // The rules, as numbers.
    static int OpposingAttribute(int attribute);
    static bool IsMagicKind(int actType);
    static float HitChance(float actHitPer, float enemyAgi, float eva);
    static float ShownHitChance(float actHitPer, float enemyAgi, float eva);
    static float ParalysisFailChance(int paralysis);
    // Before defence and rounding (the critical multiplier included).
    static float PhysicalRaw(const PhysicalHit& hit);
    static float PhysicalDamage(const PhysicalHit& hit);
    static float MagicDamage(const MagicHit& hit);
    static float HealAmount(float tempINT, float tempMEN, float men, float intel, float actVolume);
    // The description window's contents for a command position and action (none for 4 to 6).
    Description Describe(const Entity_ActionData::Param* row, int commandId) const;
    // An action's lines for a knight of statistics `s`, with `shownHit` as the hit percentage.
    static Description DescribeAction(const Entity_ActionData::Param& row, const Status& s,
                                      float shownHit);

    float maxUpDamage = 50;
    float startActionWait = 0.3f;

    std::shared_ptr<ui::Panel> descWindow;
    std::shared_ptr<ui::Text> actionName;
    std::shared_ptr<ui::Text> attack;
    std::shared_ptr<ui::Text> hitRate;
    std::shared_ptr<ui::Text> description;

  private:
    Routine ADAction(const Entity_ActionData::Param& row);
    Routine APAction(const Entity_ActionData::Param& row);
    Routine HealAction(const Entity_ActionData::Param& row);
    Routine BoostAction(const Entity_ActionData::Param& row, bool magic);
    Routine ParryAction(const Entity_ActionData::Param& row);
    Routine WaitEffect(const Entity_ActionData::Param& row);
    Routine WaitMessage();
    Routine WaitReduceHPBar();
};

}  // namespace bs
