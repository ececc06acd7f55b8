/*
 * Gathers the skills of the held weapons into four command slots and finds their action rows.
 * LoadEquipData rebuilds the lists and slot ids from the hands; Init runs it first and then looks
 * up the rows. After a change of weapon, LoadEquipData alone leaves the old rows in place.
 */
#include "character/equip_action.h"

#include "character/equip_slot.h"
#include "data/data_manager.h"

namespace bs {
namespace {

void AppendSkills(const Entity_EquipList::Param* piece, std::vector<int>& list) {
    if (piece == nullptr) {
        return;
    }
    for (int skill :
         {piece->EquipSkill1, piece->EquipSkill2, piece->EquipSkill3, piece->EquipSkill4}) {
        // Zeros are skipped, so gaps close up: 7, 0, 9, 0 adds 7 and 9.
        if (skill != 0) {
            list.push_back(skill);
        }
    }
}

}  // namespace

void EquipAction::LoadEquipData() {
    rightActionList.clear();
    leftActionList.clear();
    actionList.clear();
    if (equipSlot->IsEmpty(EquipSlot::Type::RightHand)) {
        rightActionList.push_back(kBareHandAction);
    }
    AppendSkills(equipSlot->GetEquipItem(EquipSlot::Type::RightHand), rightActionList);
    AppendSkills(equipSlot->GetEquipItem(EquipSlot::Type::LeftHand), leftActionList);
    actionList = rightActionList;
    actionList.insert(actionList.end(), leftActionList.begin(), leftActionList.end());
    int* slots[kActionCount] = {&slot01, &slot02, &slot03, &slot04};
    // Missing entries become 0 and those past the fourth get no slot: right 5 with left 12 and 13
    // gives 5, 12, 13, 0, while three skills in each hand leave the left's last two out.
    for (int i = 0; i < kActionCount; ++i) {
        *slots[i] =
            i < static_cast<int>(actionList.size()) ? actionList[static_cast<size_t>(i)] : 0;
    }
}

void EquipAction::Init(const MasterData* data) {
    LoadEquipData();
    if (data == nullptr) {
        data = DataManager::Inst();
    }
    const int slots[kActionCount] = {slot01, slot02, slot03, slot04};
    const Entity_ActionData::Param** actions[kActionCount] = {&action01, &action02, &action03,
                                                              &action04};
    // The rows are pointers into the table, not copies, so the table must outlive their use.
    for (int i = 0; i < kActionCount; ++i) {
        *actions[i] = slots[i] != 0 && data != nullptr ? data->GetActionDataAt(slots[i]) : nullptr;
    }
}

int EquipAction::Slot(int index) const {
    switch (index) {
        case 0:
            return slot01;
        case 1:
            return slot02;
        case 2:
            return slot03;
        case 3:
            return slot04;
        default:
            return 0;
    }
}

const Entity_ActionData::Param* EquipAction::Action(int index) const {
    switch (index) {
        case 0:
            return action01;
        case 1:
            return action02;
        case 2:
            return action03;
        case 3:
            return action04;
        default:
            return nullptr;
    }
}

}  // namespace bs
