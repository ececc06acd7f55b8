#pragma once
// The knight: hit points, statistics, morale, worn equipment and the five bad statuses. One
// lives in the main scene; the battle manager reaches it as its `player`.

#include "character/equip_slot.h"
#include "character/moral.h"
#include "character/status.h"
#include "platform/behaviour.h"
#include "platform/state_report.h"

namespace bs {

class PlayerUnit : public Behaviour, public StateReporter {
  public:
    static constexpr int maxPetroCount = 5;

    // Start-up: worn equipment, the unit, the six statistics, then morale (in this order).
    void Init();
    // Maximum hit points from vitality; the current hit points do not change.
    void SetMaxHp();
    void RecoveryHealth(float value);
    bool IsFullHp() const { return currentHp >= maxHp; }
    // Recomputes the derived statistics and the maximum hit points.
    void StatusCalc();
    void UpdateView() {}  // the knight's bars come with the exploration screen

    void ReportState(StateBlock& block) const override;

    float currentHp = 0;
    float maxHp = 0;
    Moral moral;
    Status status;
    EquipSlot equipSlot;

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
};

}  // namespace bs
