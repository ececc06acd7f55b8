#pragma once
// Using an item: where it may be used, the refusals of a pointless use, the consumption, the
// effect of every effect kind, and the battle's bookkeeping after a use in battle.

#include <string>

#include "data/entity_item_data.h"

namespace bs {

class ItemEffect {
  public:
    // The effect kinds (the item row's ItemType column).
    enum class Type : int {
        None = 0,
        RecoverHP = 1,
        DamageToEnemy = 2,
        RemovePoison = 3,
        RemovePetro = 4,
        RemoveCurse = 5,
        Escape = 6,
        ScapegoatDoll = 7,
        ReturnToCamp = 8,
        RecoverAll = 9,
        ChaosBox = 10,
        ExpUp = 11,
        PowerUpPhysical = 12,
        PowerUpMagical = 13,
        WitchsEye = 14,
        KeyOfThieves = 15,
        RecoverMoral = 16,
        RecoverDeadman = 17,
    };
    // Where the item comes from.
    enum class Inventory : int { Normal = 0, Valuable = 1 };

    // Uses the item: true when it was consumed (its effect ran), false when refused.
    static bool UseItem(const Entity_ItemData::Param& data, int inventoryType);
    // Whether the row may be used here (ItemUse 1 anywhere, 2 in battle, 3 outside).
    static bool CheckItemIsAvailable(const Entity_ItemData::Param& data, bool inBattle);
    // The refusal text of a pointless use, or empty when the use has a point.
    static std::string CheckItemIsAvailableUnique(const Entity_ItemData::Param& data);
    static std::string RemoveaDebuffItemCheck(const Entity_ItemData::Param& data);
    // The item's use text with "{0}" as its EffectVolume: queued and played in battle, typed
    // into the item field outside.
    static void ShowUseItemMessage(const Entity_ItemData::Param& data);
    static void ShowMessage(const std::string& text);
};

}  // namespace bs
