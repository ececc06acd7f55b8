#pragma once
// The eight worn slots of the knight. Each worn piece is its own copy of an equipment row.

#include <array>
#include <memory>

#include "data/entity_equip_list.h"

namespace bs {

class EquipSlot {
  public:
    enum class Type { RightHand, LeftHand, Armor, Helm, Arm, Leg, Mantle, Accessory };
    static constexpr int kSlotCount = 8;

    // Restores the worn pieces from the save (LoadEquippedItem).
    void Init();
    const Entity_EquipList::Param* Get(Type slot) const;
    void Set(Type slot, std::unique_ptr<Entity_EquipList::Param> piece);
    void ClearAll();

  private:
    std::array<std::unique_ptr<Entity_EquipList::Param>, kSlotCount> slots_;
};

}  // namespace bs
