#pragma once

#include <string>

#include "image.h"

namespace bs::assets {

struct ItemTraits {
    int id = 0;
    // The item's effect kind (its `ItemType` column): 1 health potion, 2 attack item, 3 poison
    // cure, ... 17 revival of a dead man.
    int effectType = 0;
    // 99 marks a valuable item, drawn with a golden sparkle.
    int rarity = 1;
    // Image name and English name; words such as "Scroll" or "Key" pick the look.
    std::string hint;
};

struct MaterialTraits {
    int id = 0;
    std::string hint;
};

// A 32x32 icon of an item.
Image PaintItem(const ItemTraits& traits);

// A 32x32 icon of a crafting material.
Image PaintMaterial(const MaterialTraits& traits);

}  // namespace bs::assets
