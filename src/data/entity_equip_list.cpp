/*
 * Ties the equipment table's columns to its row type and holds the power-up behaviour of a single
 * piece. The level is a private field with no column, so loading never sets it; it changes only
 * through the row's own methods, and the shown name reads it back.
 */
#include "data/entity_equip_list.h"

namespace bs {

void Entity_EquipList::Param::LevelUpPower() {
    // The same test as `CanLevelUpPower`, so a true answer there means this call adds exactly 1. A
    // level set above the maximum, say 7, stays 7 and is not pulled down to 5.
    if (powerUpLevel < MAX_POWERUP_LEVEL) {
        ++powerUpLevel;
    }
}

std::string Entity_EquipList::Param::DisplayName(std::string_view prefix,
                                                 std::string_view name) const {
    // Prefix and name are joined without a separator, so any space must come with the texts: "Old
    // " and "Sword" at level 2 give "Old Sword+2".
    std::string shown(prefix);
    shown += name;
    if (powerUpLevel > 0) {
        shown += "+" + std::to_string(powerUpLevel);
    }
    return shown;
}

const TableSchema<Entity_EquipList::Param>& Entity_EquipList::Schema() {
    using P = Param;
    static const TableSchema<P> schema(
        TableName, {
                       BS_COLUMN(EquipID),
                       BS_COLUMN(EquipImage),
                       BS_COLUMN(EquipNameJp),
                       BS_COLUMN(NotSale),
                       BS_COLUMN(Lv),
                       BS_COLUMN(EquipNameEn),
                       BS_COLUMN(Lv_En),
                       BS_COLUMN(EquipNameCn),
                       BS_COLUMN(Lv_Cn),
                       BS_COLUMN(EquipNameFr),
                       BS_COLUMN(Lv_Fr),
                       BS_COLUMN(EquipNamePo),
                       BS_COLUMN(Lv_Po),
                       BS_COLUMN(EquipNameKo),
                       BS_COLUMN(Lv_Ko),
                       BS_COLUMN(EquipRare),
                       BS_COLUMN(Type),
                       BS_COLUMN(EquipPart),
                       {"HandType",
                        +[](P& row, std::int32_t value) {
                            // Written out by hand because the field is an enum while the column
                            // holds an integer. The cast checks nothing: a number outside the
                            // listed values is stored as it is.
                            row.HandType = static_cast<Entity_EquipList::HandType>(value);
                        }},
                       BS_COLUMN(Attr),
                       BS_COLUMN(EquipSkill1),
                       BS_COLUMN(EquipSkill2),
                       BS_COLUMN(EquipSkill3),
                       BS_COLUMN(EquipSkill4),
                       BS_COLUMN(EquipAtk),
                       BS_COLUMN(EquipMag),
                       BS_COLUMN(EquipDef),
                       BS_COLUMN(EquipDefMag),
                       BS_COLUMN(EquipGuard),
                       BS_COLUMN(Weight),
                       BS_COLUMN(Price),
                       BS_COLUMN(SpecialFunc),
                       BS_COLUMN(EquipSpVolume),
                       BS_COLUMN(Mat1),
                       BS_COLUMN(Mat2),
                       BS_COLUMN(Mat3),
                       BS_COLUMN(Mat4),
                       BS_COLUMN(名前参照用),
                   });
    return schema;
}

}  // namespace bs
