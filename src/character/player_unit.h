#pragma once
// The knight: hit points, statistics, morale, worn equipment and the five bad statuses (poison,
// bleed, paralysis, petrification, curse). One lives in the main scene; the battle manager
// reaches it as its `player`, in and out of battle.

#include <memory>
#include <string>

#include "character/equip_action.h"
#include "character/equip_slot.h"
#include "character/moral.h"
#include "character/status.h"
#include "platform/behaviour.h"
#include "platform/routine.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"

namespace bs {

class PlayerUnit : public Behaviour, public StateReporter {
  public:
    static constexpr int maxPetroCount = 5;
    static constexpr int kCurseStart = 20;
    static constexpr int kCurseStack = 5;
    static constexpr int kPetroDeath = 9;

    // Start-up: worn equipment, the unit, the six statistics, then morale (in this order).
    void Init();

    // A hit from an enemy or a trap: lessened by the battle's guard, at least 1, never below 0
    // hit points; plays the damage flash when the settings allow. Returns the damage taken.
    float TakeDamage(float damage);
    // Poison and bleed damage: as TakeDamage without the flash.
    float DebuffDamage(float damage);
    void RecoveryHealth(float value);
    // Maximum hit points from vitality; the current hit points do not change.
    void SetMaxHp();
    bool IsFullHp() const { return currentHp >= maxHp; }
    // Recomputes the derived statistics, the maximum hit points and the view.
    void StatusCalc();
    void UpdateView();
    float DealDamage() const { return 0; }

    Routine PlayerTurnStart();
    Routine PlayerTurnEnd();
    // The battle's attack and magic boosts each lose 25 points, not below 0.
    void ReduceTempDamage();

    // Laying bad statuses.
    void AddPoison();
    void AddBlood();
    void AddParalysis();
    Routine AddPetro(bool isWaitText);
    Routine AddCurse();
    // One tick of each; each queues its own message.
    void ExecutePoison();
    void ExecuteBlood();
    void ExecuteParalysis() {}
    void ExecutePetro();
    void ExecuteCurse();
    // Cures.
    void RemovalPoison();
    void RemovalBlood();
    void RemovalParalysis();
    void RemovalPetro();
    void RemovalCurse();
    void RemovalAllDebuff();
    bool HasAnyDebuff() const;

    bool CheckWeight() const { return status.CheckWeight(); }
    float CheckWeightOver() const { return status.CheckWeightOver(); }
    void UpdateBattleStatus();
    void UpdateBloodUpIcon();
    // Poison and bleed damage of one tick: 5% of the maximum per count, rounded down.
    float DebuffTickDamage(int count) const;

    void ReportState(StateBlock& block) const override;

    float currentHp = 0;
    float maxHp = 0;
    Moral moral;
    Status status;
    EquipSlot equipSlot;
    EquipAction equipAction{equipSlot};

    int blood = 0;  // the bleed count, not the currency
    int poison = 0;
    int paralysis = 0;
    int petro = 0;
    int petroCount = 0;
    bool isPetroFirst = false;
    int curse = 0;
    bool isCurse = false;
    bool isCurseFirst = false;
    bool bloodUP = false;
    int nameID = -1;

    // How often a death flow was started here (petrification or curse) and by the damage ticks'
    // death checks; the battle's own flows take over once they exist.
    int deathFlowsStarted = 0;

  protected:
    void Awake() override;
    void Update(double deltaSeconds) override;

  private:
    void BuildView();
    float Reduce(float damage) const;
    std::string KnightName() const;
    void QueueAndPlay(const std::string& text);
    void StartDeathCheck();
    void StartStageFailed();
    void UpdateStatus();
    Routine WaitQueueThenInterval();

    struct Indicator {
        std::shared_ptr<ui::Image> icon;
        std::shared_ptr<ui::Text> text;
    };
    std::shared_ptr<ui::Panel> hpBack_;
    std::shared_ptr<ui::Image> hpFill_;
    std::shared_ptr<ui::Text> hpText_;
    std::shared_ptr<ui::Image> chalice_;
    std::shared_ptr<ui::Flash> damageFlash_;
    Indicator bloodObj_, poisonObj_, paralysisObj_, petroObj_, curseObj_;
};

}  // namespace bs
