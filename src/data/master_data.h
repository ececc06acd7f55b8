#pragma once
// The game's master data: the rows of the nine tables, in file order, and every lookup on them.
// The scene's `DataManager` is this plus the singleton; tests and tools use it on its own.
//
// Lookups scan from the first row and the first match wins, so a repeated id always resolves to
// its earliest row. A lookup that finds nothing answers null (or position 0 for the `Search...`
// helpers, whose callers then take the first row). The rows are shared: a lookup hands out the
// table's own row, read-only; `GetEquipDataCopy` alone makes a new piece.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/data_problem.h"
#include "data/entity_action_data.h"
#include "data/entity_enemy_data.h"
#include "data/entity_enemy_skill_data.h"
#include "data/entity_equip_list.h"
#include "data/entity_item_data.h"
#include "data/entity_level_data.h"
#include "data/entity_material_data.h"
#include "data/entity_name.h"
#include "data/entity_string_data.h"
#include "data/master_table.h"

namespace bs {

// The rows of all nine tables, for building a MasterData in memory.
struct MasterTables {
    std::vector<Entity_ActionData::Param> actionDataList;
    std::vector<Entity_ItemData::Param> itemDataList;
    std::vector<Entity_EquipList::Param> equipDataList;
    std::vector<Entity_MaterialData::Param> materialDataList;
    std::vector<Entity_EnemyData::Param> enemyDataList;
    std::vector<Entity_EnemySkillData::Param> enemySkillDataList;
    std::vector<Entity_LevelData::Param> levelDataList;
    std::vector<Entity_StringData::Param> stringDataList;
    std::vector<Entity_Name::Param> nameList;
};

class MasterData {
  public:
    MasterData() = default;
    // A world of exactly these rows; every table counts as loaded.
    explicit MasterData(MasterTables tables);
    MasterData(const MasterData&) = delete;
    MasterData& operator=(const MasterData&) = delete;
    MasterData(MasterData&&) = default;
    MasterData& operator=(MasterData&&) = default;
    ~MasterData() = default;

    // --- Loading (each replaces whatever was held) ---

    // Reads all nine tables from `folder / "<TableName>.csv"` and answers every problem as a
    // line "file:row:column: what". Never throws; what could be read is kept.
    std::vector<std::string> Load(const std::filesystem::path& folder);
    // The same, with the problems in parts.
    std::vector<DataProblem> LoadFolder(const std::filesystem::path& folder);
    // Reads tables from CSV texts keyed by table name ("Entity_EquipList", ".csv" optional).
    // Tables not given stay empty and unloaded; a given table may leave out columns it does not
    // need. Meant for small test worlds.
    std::vector<DataProblem> LoadCsvTexts(const std::map<std::string, std::string>& tables);
    // A test world in a few lines. Problems go to `problems` when given, else to the log.
    static MasterData FromCsv(const std::map<std::string, std::string>& tables,
                              std::vector<std::string>* problems = nullptr);

    // True when the table was read with every column (or given in memory). A missing or broken
    // file leaves it false and its list empty or partial; checks that need it can skip.
    bool IsLoaded(MasterTable table) const;

    // --- Lookups by id: the first row whose id matches, or null ---

    const Entity_ItemData::Param* GetItemData(std::int32_t itemId) const;
    // The item whose id is this enumeration value (`ItemManager.ItemType`).
    template <typename ItemType>
    requires std::is_enum_v<ItemType>
    const Entity_ItemData::Param* GetItemData(ItemType itemType) const {
        return GetItemData(static_cast<std::int32_t>(itemType));
    }
    const Entity_EquipList::Param* GetEquipData(std::int32_t equipId) const;
    // A new piece copied from the row, at power-up level 0; null (and nothing made) for an id
    // that no row has. Every piece the knight gains is made here.
    std::unique_ptr<Entity_EquipList::Param> GetEquipDataCopy(std::int32_t equipId) const;
    const Entity_ActionData::Param* GetActionData(std::int32_t actionId) const;
    const Entity_MaterialData::Param* GetMaterialData(std::int32_t itemId) const;
    const Entity_EnemyData::Param* GetEnemyData(std::int32_t enemyId) const;
    const Entity_EnemySkillData::Param* GetEnemySkillData(std::int32_t skillId) const;
    // The knight row with this `ID`.
    const Entity_Name::Param* GetNameData(std::int32_t id) const;
    // The text row whose `Enum` is exactly this name (indexed once; the first row still wins).
    const Entity_StringData::Param* GetStringData(std::string_view enumName) const;

    // --- Positions by id: 0-based position of the first matching row, 0 when none ---

    std::int32_t SearchNormalID(std::int32_t id) const;    // item table
    std::int32_t SearchEquipID(std::int32_t id) const;     // equipment table
    std::int32_t SearchMaterialID(std::int32_t id) const;  // material table
    std::int32_t SearchEnemyID(std::int32_t id) const;     // enemy table

    // --- Rows by 1-based position, null past either end (a content fault the checker finds) ---

    // Level n is row n.
    const Entity_LevelData::Param* GetLevelDataAt(std::int32_t level) const;
    // An enemy's skill slot n is row n.
    const Entity_EnemySkillData::Param* GetEnemySkillDataAt(std::int32_t position) const;
    // Items of effect kind 2 (by `ItemAtt`) and the worn actions read actions by position.
    const Entity_ActionData::Param* GetActionDataAt(std::int32_t position) const;

    // --- The lists, in file order ---

    const std::vector<Entity_ActionData::Param>& actionDataList() const {
        return tables_.actionDataList;
    }
    const std::vector<Entity_ItemData::Param>& itemDataList() const { return tables_.itemDataList; }
    const std::vector<Entity_EquipList::Param>& equipDataList() const {
        return tables_.equipDataList;
    }
    const std::vector<Entity_MaterialData::Param>& materialDataList() const {
        return tables_.materialDataList;
    }
    const std::vector<Entity_EnemyData::Param>& enemyDataList() const {
        return tables_.enemyDataList;
    }
    const std::vector<Entity_EnemySkillData::Param>& enemySkillDataList() const {
        return tables_.enemySkillDataList;
    }
    const std::vector<Entity_LevelData::Param>& levelDataList() const {
        return tables_.levelDataList;
    }
    const std::vector<Entity_StringData::Param>& stringDataList() const {
        return tables_.stringDataList;
    }
    const std::vector<Entity_Name::Param>& nameList() const { return tables_.nameList; }

  private:
    template <typename Source>
    std::vector<DataProblem> LoadAll(Source&& source);
    void IndexStrings();

    MasterTables tables_;
    std::array<bool, kAllMasterTables.size()> loaded_{};
    std::map<std::string, std::size_t, std::less<>> stringIndex_;
};

}  // namespace bs
