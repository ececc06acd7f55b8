#pragma once
// Entity_EquipList: one row per piece of equipment. A row is also the type of every piece the
// knight carries, wears or stores: each piece is its own copy of the row with a power-up level.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/table_schema.h"

namespace bs {

struct Entity_EquipList {
    static constexpr std::string_view TableName = "Entity_EquipList";

    // Where a piece is worn.
    enum class HandType : std::int32_t {
        TwoHand = 0,
        Main = 1,
        Sub = 2,
        Body = 3,
        Head = 4,
        Arm = 5,
        Leg = 6,
        Mantle = 7,
        Accessory = 8,
    };

    struct Param {
        static constexpr std::int32_t MAX_POWERUP_LEVEL = 5;

        // The piece's power-up level: 0 for a table row and a fresh copy.
        std::int32_t PowerUpLevel() const { return powerUpLevel; }
        // Sets the level as saved; the level is kept as given (the save code judges it).
        void SetPowerUpLevel(std::int32_t level) { powerUpLevel = level; }
        // Adds 1 unless the level is already `MAX_POWERUP_LEVEL` or more.
        void LevelUpPower();
        bool CanLevelUpPower() const { return powerUpLevel < MAX_POWERUP_LEVEL; }
        // The name shown for this piece in one language: the prefix, the name and, above level 0,
        // "+" and the level ("Old Sword+2"; never "+0").
        std::string DisplayName(std::string_view prefix, std::string_view name) const;

        bool operator==(const Param&) const = default;

        std::int32_t EquipID = 0;  // saved equipment is this id with the power-up level
        std::string EquipImage;    // picture under "Images/Equip/"
        std::string EquipNameJp;
        // 0 sold by the merchant (chosen by rarity), 2 by the peddler, any other value never sold.
        std::int32_t NotSale = 0;
        std::string Lv;  // name prefix (Japanese)
        std::string EquipNameEn;
        std::string Lv_En;
        std::string EquipNameCn;
        std::string Lv_Cn;
        std::string EquipNameFr;
        std::string Lv_Fr;
        std::string EquipNamePo;
        std::string Lv_Po;
        std::string EquipNameKo;
        std::string Lv_Ko;
        // Rarity: merchant stock, power-up and trade prices, and the gem cost of taking a fallen
        // knight's piece out of the warehouse.
        std::int32_t EquipRare = 0;
        std::int32_t Type = 0;  // carried; no rule reads it
        std::string EquipPart;  // carried; slot names come from `HandType`
        Entity_EquipList::HandType HandType = Entity_EquipList::HandType::TwoHand;
        std::int32_t Attr = 0;  // a weapon's attribute code; also its attribute icon's index
        // Actions (`ActionId`) that wearing the piece grants, 0 for none.
        std::int32_t EquipSkill1 = 0;
        std::int32_t EquipSkill2 = 0;
        std::int32_t EquipSkill3 = 0;
        std::int32_t EquipSkill4 = 0;
        float EquipAtk = 0;  // physical attack bonus, raised by power-up
        float EquipMag = 0;
        float EquipDef = 0;
        float EquipDefMag = 0;
        float EquipGuard = 0;  // guard percentage
        float Weight = 0;      // the sum over worn pieces lowers the knight's evasion
        float Price = 0;       // in blood; selling yields the integer part of a third
        // 0 none, 1 to 5 resistance to poison, paralysis, bleed, petrification, curse, 6 to all
        // five, 7 to 12 a VIT, AGI, STR, DEX, INT or CHA bonus; the amount is `EquipSpVolume`.
        std::int32_t SpecialFunc = 0;
        float EquipSpVolume = 0;
        std::int32_t Mat1 = 0;  // Mat1 to Mat4: carried; no rule reads them
        std::int32_t Mat2 = 0;
        std::int32_t Mat3 = 0;
        std::int32_t Mat4 = 0;
        std::string 名前参照用;  // editorial ("for name reference"); never read

      private:
        std::int32_t powerUpLevel = 0;
    };

    // The columns of Entity_EquipList.csv, in file order.
    static const TableSchema<Param>& Schema();
};

}  // namespace bs
