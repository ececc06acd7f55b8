#pragma once
// The knight's battle actions from the weapons he holds: up to four action ids, the right hand's
// first, and their action rows. The battle commands read action01 to action04 when they are set
// up (BattleCommandInit), which the menus run after every change of worn equipment.

#include <array>
#include <vector>

#include "data/entity_action_data.h"

namespace bs {

class EquipSlot;
class MasterData;

class EquipAction {
  public:
    // The bare-handed action, first when the right hand is empty.
    static constexpr int kBareHandAction = 5;
    static constexpr int kActionCount = 4;

    explicit EquipAction(EquipSlot& equipSlot) : equipSlot(&equipSlot) {}

    // LoadEquipData, then each non-zero slot n gives actionN = the action table's row at 1-based
    // position slotN (none past the table's end); a zero slot gives none. Rows come from `data`,
    // or from the scene's DataManager when null.
    void Init(const MasterData* data = nullptr);
    // slot01 ... slot04 from the two hands.
    void LoadEquipData();

    // The four ids and rows by 0-based command index.
    int Slot(int index) const;
    const Entity_ActionData::Param* Action(int index) const;

    EquipSlot* equipSlot;
    int slot01 = 0;
    int slot02 = 0;
    int slot03 = 0;
    int slot04 = 0;
    const Entity_ActionData::Param* action01 = nullptr;
    const Entity_ActionData::Param* action02 = nullptr;
    const Entity_ActionData::Param* action03 = nullptr;
    const Entity_ActionData::Param* action04 = nullptr;
    std::vector<int> rightActionList;
    std::vector<int> leftActionList;
    std::vector<int> actionList;
};

}  // namespace bs
