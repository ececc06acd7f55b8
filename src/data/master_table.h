#pragma once
// The nine master tables by name, for code that walks all of them (loading, the content checker).

#include <array>
#include <string>
#include <string_view>

namespace bs {

enum class MasterTable {
    ActionData,
    EnemyData,
    EnemySkillData,
    EquipList,
    ItemData,
    LevelData,
    MaterialData,
    Name,
    StringData,
};

inline constexpr std::array kAllMasterTables = {
    MasterTable::ActionData,   MasterTable::EnemyData, MasterTable::EnemySkillData,
    MasterTable::EquipList,    MasterTable::ItemData,  MasterTable::LevelData,
    MasterTable::MaterialData, MasterTable::Name,      MasterTable::StringData,
};

// "Entity_EnemyData" and the like: the table's name, which is also its file name without ".csv".
std::string_view TableName(MasterTable table);
// "Entity_EnemyData.csv" and the like.
std::string TableFileName(MasterTable table);

}  // namespace bs
