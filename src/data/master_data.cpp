/*
 * Holds the master tables and answers lookups in them. Rows come from a folder, from CSV texts or
 * ready-made through the constructor; both loading ways run through `LoadAll`, which replaces all
 * tables, records which ones are complete and gathers the problems. Lookups then go by id, by
 * 1-based position or, for interface texts, through a name index that must be rebuilt whenever
 * those rows change. Returned row pointers lead into the tables themselves, so a reload makes them
 * invalid.
 */
#include "data/master_data.h"

#include <algorithm>
#include <optional>

#include "data/table_loader.h"
#include "platform/log.h"

namespace bs {
namespace {

// Scans in row order, so with duplicate ids the earliest row wins. The pointer refers to the
// vector's own element and lasts only as long as that storage.
template <typename Row, typename Match>
const Row* FindFirst(const std::vector<Row>& rows, Match match) {
    const auto it = std::find_if(rows.begin(), rows.end(), match);
    return it == rows.end() ? nullptr : &*it;
}

// The answer is 0-based, and 0 stands both for a match in the first row and for no match at all. A
// caller who must tell them apart needs the matching `Get` lookup, which answers null.
template <typename Row, typename Match>
std::int32_t PositionOfFirst(const std::vector<Row>& rows, Match match) {
    const auto it = std::find_if(rows.begin(), rows.end(), match);
    return it == rows.end() ? 0 : static_cast<std::int32_t>(it - rows.begin());
}

template <typename Row>
const Row* AtPosition(const std::vector<Row>& rows, std::int32_t position) {
    // The lower bound is tested first because a negative number cast to `size_t` would become
    // huge. With 3 rows, position 3 reads index 2, while 0 and 4 give null.
    if (position < 1 || static_cast<std::size_t>(position) > rows.size()) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(position) - 1];
}

std::size_t Index(MasterTable table) {
    return static_cast<std::size_t>(table);
}

std::string_view WithoutCsvSuffix(std::string_view name) {
    constexpr std::string_view suffix = ".csv";
    // The strict comparison leaves a name that is just ".csv" untouched instead of reducing it to
    // nothing. The match is case-sensitive.
    if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
        name.remove_suffix(suffix.size());
    }
    return name;
}

}  // namespace

MasterData::MasterData(MasterTables tables) : tables_(std::move(tables)) {
    // Tables handed over directly count as loaded, even empty ones.
    loaded_.fill(true);
    IndexStrings();
}

// Runs `source(table, schema)` for every table; it answers the table's load result, or none when
// the table is not offered at all.
template <typename Source>
std::vector<DataProblem> MasterData::LoadAll(Source&& source) {
    // Everything is cleared before the first read, so a table the source does not offer ends up
    // empty and not loaded instead of keeping old rows.
    tables_ = MasterTables{};
    loaded_.fill(false);
    std::vector<DataProblem> problems;
    const auto one = [&](MasterTable table, auto& list, const auto& schema) {
        auto result = source(table, schema);
        if (!result) {
            return;
        }
        // Rows are taken over even when the result is incomplete; only the flag tells the
        // difference. Lookups can thus find rows in a table for which `IsLoaded` answers false.
        list = std::move(result->rows);
        loaded_[Index(table)] = result->complete;
        problems.insert(problems.end(), std::make_move_iterator(result->problems.begin()),
                        std::make_move_iterator(result->problems.end()));
    };
    // The order of these calls is also the order in which problems are reported.
    one(MasterTable::ActionData, tables_.actionDataList, Entity_ActionData::Schema());
    one(MasterTable::EnemyData, tables_.enemyDataList, Entity_EnemyData::Schema());
    one(MasterTable::EnemySkillData, tables_.enemySkillDataList, Entity_EnemySkillData::Schema());
    one(MasterTable::EquipList, tables_.equipDataList, Entity_EquipList::Schema());
    one(MasterTable::ItemData, tables_.itemDataList, Entity_ItemData::Schema());
    one(MasterTable::LevelData, tables_.levelDataList, Entity_LevelData::Schema());
    one(MasterTable::MaterialData, tables_.materialDataList, Entity_MaterialData::Schema());
    one(MasterTable::Name, tables_.nameList, Entity_Name::Schema());
    one(MasterTable::StringData, tables_.stringDataList, Entity_StringData::Schema());
    // Must follow the string table's load, since the index stores row positions that the new rows
    // have made stale.
    IndexStrings();
    return problems;
}

std::vector<std::string> MasterData::Load(const std::filesystem::path& folder) {
    std::vector<std::string> lines;
    for (const DataProblem& problem : LoadFolder(folder)) {
        lines.push_back(problem.ToString());
    }
    return lines;
}

std::vector<DataProblem> MasterData::LoadFolder(const std::filesystem::path& folder) {
    return LoadAll([&](MasterTable, const auto& schema) {
        // Always holds a value, so a folder load skips no table.
        return std::optional(LoadTableFromFolder(schema, folder));
    });
}

std::vector<DataProblem> MasterData::LoadCsvTexts(
    const std::map<std::string, std::string>& tables) {
    std::vector<DataProblem> unknown;
    for (const auto& [name, text] : tables) {
        const std::string_view bare = WithoutCsvSuffix(name);
        // Both "Entity_Name" and "Entity_Name.csv" pass this test.
        const bool known = std::any_of(kAllMasterTables.begin(), kAllMasterTables.end(),
                                       [&](MasterTable table) { return TableName(table) == bare; });
        if (!known) {
            unknown.push_back({name, 0, "", "no master table has this name"});
        }
    }
    std::vector<DataProblem> problems = LoadAll([&](MasterTable table, const auto& schema) {
        using Result = decltype(LoadTableFromText(schema, std::string_view{}));
        // The bare name is tried first, so if a table is given under both names, the text under
        // the file name is ignored without a report.
        auto it = tables.find(std::string(TableName(table)));
        if (it == tables.end()) {
            it = tables.find(TableFileName(table));
        }
        if (it == tables.end()) {
            // The type is spelled out because both returns of the lambda must deduce the same one.
            return std::optional<Result>();
        }
        // Here a text may leave columns out, which lets a caller supply just a few; the folder
        // load keeps the loader's default options.
        return std::optional(
            LoadTableFromText(schema, it->second, TableLoadOptions{.requireAllColumns = false}));
    });
    // Unknown names come after the problems of the tables, in the map's sorted order.
    problems.insert(problems.end(), unknown.begin(), unknown.end());
    return problems;
}

MasterData MasterData::FromCsv(const std::map<std::string, std::string>& tables,
                               std::vector<std::string>* problems) {
    MasterData data;
    for (const DataProblem& problem : data.LoadCsvTexts(tables)) {
        // Without a list to fill, problems go to the log. Either way the data is returned with
        // whatever rows were read.
        if (problems) {
            problems->push_back(problem.ToString());
        } else {
            log::Warning("MasterData::FromCsv: " + problem.ToString());
        }
    }
    return data;
}

bool MasterData::IsLoaded(MasterTable table) const {
    return loaded_[Index(table)];
}

void MasterData::IndexStrings() {
    stringIndex_.clear();
    for (std::size_t i = 0; i < tables_.stringDataList.size(); ++i) {
        stringIndex_.emplace(tables_.stringDataList[i].Enum, i);  // keeps the first row
    }
}

const Entity_ItemData::Param* MasterData::GetItemData(std::int32_t itemId) const {
    return FindFirst(tables_.itemDataList, [&](const auto& row) { return row.ItemID == itemId; });
}

const Entity_EquipList::Param* MasterData::GetEquipData(std::int32_t equipId) const {
    return FindFirst(tables_.equipDataList,
                     [&](const auto& row) { return row.EquipID == equipId; });
}

std::unique_ptr<Entity_EquipList::Param> MasterData::GetEquipDataCopy(std::int32_t equipId) const {
    const Entity_EquipList::Param* row = GetEquipData(equipId);
    if (!row) {
        return nullptr;
    }
    auto copy = std::make_unique<Entity_EquipList::Param>(*row);
    // A new piece starts at level 0 even if the table row was handed in with another level.
    copy->SetPowerUpLevel(0);
    return copy;
}

const Entity_ActionData::Param* MasterData::GetActionData(std::int32_t actionId) const {
    return FindFirst(tables_.actionDataList,
                     [&](const auto& row) { return row.ActionId == actionId; });
}

const Entity_MaterialData::Param* MasterData::GetMaterialData(std::int32_t itemId) const {
    return FindFirst(tables_.materialDataList, [&](const auto& row) { return row.ID == itemId; });
}

const Entity_EnemyData::Param* MasterData::GetEnemyData(std::int32_t enemyId) const {
    return FindFirst(tables_.enemyDataList,
                     [&](const auto& row) { return row.EnemyID == enemyId; });
}

const Entity_EnemySkillData::Param* MasterData::GetEnemySkillData(std::int32_t skillId) const {
    return FindFirst(tables_.enemySkillDataList,
                     [&](const auto& row) { return row.EnemySkillID == skillId; });
}

const Entity_Name::Param* MasterData::GetNameData(std::int32_t id) const {
    return FindFirst(tables_.nameList, [&](const auto& row) { return row.ID == id; });
}

const Entity_StringData::Param* MasterData::GetStringData(std::string_view enumName) const {
    // Needs the exact spelling; the index yields a position, which is then read from the current
    // rows.
    const auto it = stringIndex_.find(enumName);
    return it == stringIndex_.end() ? nullptr : &tables_.stringDataList[it->second];
}

std::int32_t MasterData::SearchNormalID(std::int32_t id) const {
    return PositionOfFirst(tables_.itemDataList, [&](const auto& row) { return row.ItemID == id; });
}

std::int32_t MasterData::SearchEquipID(std::int32_t id) const {
    return PositionOfFirst(tables_.equipDataList,
                           [&](const auto& row) { return row.EquipID == id; });
}

std::int32_t MasterData::SearchMaterialID(std::int32_t id) const {
    return PositionOfFirst(tables_.materialDataList, [&](const auto& row) { return row.ID == id; });
}

std::int32_t MasterData::SearchEnemyID(std::int32_t id) const {
    return PositionOfFirst(tables_.enemyDataList,
                           [&](const auto& row) { return row.EnemyID == id; });
}

// Trusts the row order and never looks at `LV`: level 1 is the first row, whatever number it
// carries.
const Entity_LevelData::Param* MasterData::GetLevelDataAt(std::int32_t level) const {
    return AtPosition(tables_.levelDataList, level);
}

// Unlike `GetEnemySkillData`, this ignores the row's id, so the two agree only while row n holds
// id n.
const Entity_EnemySkillData::Param* MasterData::GetEnemySkillDataAt(std::int32_t position) const {
    return AtPosition(tables_.enemySkillDataList, position);
}

const Entity_ActionData::Param* MasterData::GetActionDataAt(std::int32_t position) const {
    return AtPosition(tables_.actionDataList, position);
}

}  // namespace bs
