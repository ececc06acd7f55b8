#include "character/equip_slot.h"

#include "run/save_data_manager.h"

namespace bs {

void EquipSlot::Init() {
    SaveDataManager::LoadEquippedItem(*this);
}

const Entity_EquipList::Param* EquipSlot::Get(Type slot) const {
    return slots_[static_cast<std::size_t>(slot)].get();
}

void EquipSlot::Set(Type slot, std::unique_ptr<Entity_EquipList::Param> piece) {
    slots_[static_cast<std::size_t>(slot)] = std::move(piece);
}

void EquipSlot::ClearAll() {
    for (auto& slot : slots_) {
        slot.reset();
    }
}

}  // namespace bs
