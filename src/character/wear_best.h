#pragma once
// "Wear the best": fills the knight's empty worn slots from what he carries, and tells whether
// any empty slot could be filled (the hall's warning and the menu button's mark). A worn piece
// is never swapped out: only empty slots are filled.

#include "character/equip_slot.h"

namespace bs {

class GameManager;

// True while a worn slot is empty and a carried piece would go into it (a two-handed weapon
// counts only when both hands are empty; a shield only beside no two-handed weapon).
bool CanWearMore(const EquipSlot& worn, const GameManager& game);

// Puts the strongest fitting carried piece into every empty slot; returns how many went on.
// Hands: the best two-handed weapon is taken only when it beats the best sword and shield
// together; ties go to the pair.
int WearBest(EquipSlot& worn, GameManager& game, int maxQuantityOfEquipItems);

}  // namespace bs
