#pragma once
// Entity_ItemData: one row per item. The values of `ItemManager.ItemType` are item ids and are
// looked up here directly.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/table_schema.h"

namespace bs {

struct Entity_ItemData {
    static constexpr std::string_view TableName = "Entity_ItemData";

    struct Param {
        bool operator==(const Param&) const = default;

        std::int32_t ItemID = 0;
        std::string ItemImage;      // picture under "Images/Item/"
        std::string ItemName;       // Japanese display name
        std::int32_t ItemRare = 0;  // merchant rarity; 99 marks a valuable item
        // Effect kind when used: 1, 2, 3, 4, 5, 6, 8, 9, 11, 16 and 17 have effects.
        std::int32_t ItemType = 0;
        std::int32_t ItemTarget = 0;  // carried; no rule reads it
        std::int32_t ItemAtt = 0;     // kind 2: 1-based position of the action performed
        std::int32_t ItemUse = 0;     // 1 anywhere, 2 only in battle, 3 only outside, else never
        float EffectVolume = 0;
        float ItemPrice = 0;       // in blood; selling yields the integer part of a third
        std::string EffectPath;    // carried; no rule reads it
        std::string ItemComment1;  // description in inventories and shops
        std::string ItemComment2;  // message when used; "{0}" is `EffectVolume`
        std::string ItemNameEn;
        std::string ItemComment1En;
        std::string ItemComment2En;
        std::string ItemNameCn;
        std::string ItemComment1Cn;
        std::string ItemComment2Cn;
        std::string ItemNameFr;
        std::string ItemComment1Fr;
        std::string ItemComment2Fr;
        std::string ItemNamePo;
        std::string ItemComment1Po;
        std::string ItemComment2Po;
        std::string ItemNameKo;
        std::string ItemComment1Ko;
        std::string ItemComment2Ko;
    };

    // The columns of Entity_ItemData.csv, in file order.
    static const TableSchema<Param>& Schema();
};

}  // namespace bs
