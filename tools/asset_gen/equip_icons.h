#pragma once

#include <string>

#include "image.h"

namespace bs::assets {

// The look of a piece of equipment.
enum class EquipKind {
    Sword,
    Greatsword,
    Dagger,
    Axe,
    Hammer,
    Spear,
    Bow,
    Staff,
    Shield,
    Helmet,
    Armour,
    Gloves,
    Boots,
    Mantle,
    Ring,
    Amulet,
};

struct EquipTraits {
    int id = 0;
    // Worn position: 0 two hands, 1 main hand, 2 off hand, 3 body, 4 head, 5 arms, 6 legs,
    // 7 mantle, 8 accessory.
    int handType = 1;
    // Attribute code of a weapon (0 none ... 6 wind): the colour of its gem.
    int attribute = 0;
    int rarity = 1;
    // The first granted action's kind (0 when unknown): slashes make swords, blows hammers...
    int actionType = 0;
    // Image name and English name, whose words may name the kind ("Bow", "Axe").
    std::string hint;
};

// The kind a piece is drawn as: its own words first, then its first action, then its slot.
EquipKind KindOfEquip(const EquipTraits& traits);

// A 32x32 icon of the piece.
Image PaintEquip(const EquipTraits& traits);

}  // namespace bs::assets
