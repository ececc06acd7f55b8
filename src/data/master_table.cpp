/*
 * Gives each master table its name by asking the table's own entity class, so the name used here
 * and the one its loader uses come from the same constant.
 */
#include "data/master_table.h"

#include "data/entity_action_data.h"
#include "data/entity_enemy_data.h"
#include "data/entity_enemy_skill_data.h"
#include "data/entity_equip_list.h"
#include "data/entity_item_data.h"
#include "data/entity_level_data.h"
#include "data/entity_material_data.h"
#include "data/entity_name.h"
#include "data/entity_string_data.h"

namespace bs {

// There is no default case, which lets a compiler that checks enumeration switches point out a
// table added without a name.
std::string_view TableName(MasterTable table) {
    switch (table) {
        case MasterTable::ActionData:
            return Entity_ActionData::TableName;
        case MasterTable::EnemyData:
            return Entity_EnemyData::TableName;
        case MasterTable::EnemySkillData:
            return Entity_EnemySkillData::TableName;
        case MasterTable::EquipList:
            return Entity_EquipList::TableName;
        case MasterTable::ItemData:
            return Entity_ItemData::TableName;
        case MasterTable::LevelData:
            return Entity_LevelData::TableName;
        case MasterTable::MaterialData:
            return Entity_MaterialData::TableName;
        case MasterTable::Name:
            return Entity_Name::TableName;
        case MasterTable::StringData:
            return Entity_StringData::TableName;
    }
    // Reached only by a value outside the enumeration; TableFileName then gives just ".csv".
    return {};
}

std::string TableFileName(MasterTable table) {
    // The view is copied into a string first because joining with + needs one.
    return std::string(TableName(table)) + ".csv";
}

}  // namespace bs
