// Values that must lie in a closed set or be unique for the code to use them safely.

#include <map>

#include "check_support.h"

namespace bs::content_check {
namespace {

// Ids are positive, and since the first matching row wins a repeated id hides the later row.
template <typename Row, typename Id>
void CheckIds(std::vector<Problem>& problems, MasterTable table, std::string_view column,
              const std::vector<Row>& rows, Id id) {
    // Holds the number of the row where each id first appeared, so the report on a repeat can
    // point back to it.
    std::map<std::int32_t, int> firstRow;
    ForEachRow(rows, [&](const Row& row, int n) {
        const std::int32_t value = id(row);
        // The return leaves only the lambda, so the scan goes on with the next row. A rejected id
        // never enters the map: two rows with id 0 give two "not a positive id" reports and no
        // report of a repeat.
        if (value <= 0) {
            Report(problems, table, n, column,
                   std::string(column) + " " + Text(value) + " is not a positive id");
            return;
        }
        // `emplace` leaves an existing entry as it is, so a third row with the same id also names
        // the first row, not the second.
        const auto [it, inserted] = firstRow.emplace(value, n);
        if (!inserted) {
            Report(problems, table, n, column,
                   std::string(column) + " " + Text(value) + " repeats row " + Text(it->second) +
                       "; lookups find only the first, so this row is never used");
        }
    });
}

// Codes 0 to 6 pass and -1 or 7 is reported. The bounds and the list in the message describe the
// same set, so change them together.
void CheckAttribute(std::vector<Problem>& problems, MasterTable table, int row,
                    std::string_view column, std::int32_t code) {
    if (code < 0 || code > 6) {
        Report(problems, table, row, column,
               std::string(column) + " " + Text(code) +
                   " is not an attribute code (0 none, 1 light, 2 dark, 3 fire, 4 ice, 5 earth, "
                   "6 wind)");
    }
}

}  // namespace

// Six tables are covered here, so each is tested with `IsLoaded` on its own: one that is not
// loaded skips its own ids and the others are still checked.
BS_CONTENT_CHECK(unique_ids) {
    const MasterData* data = context.data;
    if (!data) {
        return;
    }
    if (data->IsLoaded(MasterTable::ActionData)) {
        // The column text serves the report, while the lambda reads the value. Nothing ties the
        // two together, so both must name the same column.
        CheckIds(problems, MasterTable::ActionData, "ActionId", data->actionDataList(),
                 [](const auto& row) { return row.ActionId; });
    }
    if (data->IsLoaded(MasterTable::EnemyData)) {
        CheckIds(problems, MasterTable::EnemyData, "EnemyID", data->enemyDataList(),
                 [](const auto& row) { return row.EnemyID; });
    }
    if (data->IsLoaded(MasterTable::EnemySkillData)) {
        CheckIds(problems, MasterTable::EnemySkillData, "EnemySkillID", data->enemySkillDataList(),
                 [](const auto& row) { return row.EnemySkillID; });
    }
    if (data->IsLoaded(MasterTable::EquipList)) {
        CheckIds(problems, MasterTable::EquipList, "EquipID", data->equipDataList(),
                 [](const auto& row) { return row.EquipID; });
    }
    if (data->IsLoaded(MasterTable::ItemData)) {
        CheckIds(problems, MasterTable::ItemData, "ItemID", data->itemDataList(),
                 [](const auto& row) { return row.ItemID; });
    }
    if (data->IsLoaded(MasterTable::MaterialData)) {
        CheckIds(problems, MasterTable::MaterialData, "ID", data->materialDataList(),
                 [](const auto& row) { return row.ID; });
    }
    if (data->IsLoaded(MasterTable::Name)) {
        CheckIds(problems, MasterTable::Name, "ID", data->nameList(),
                 [](const auto& row) { return row.ID; });
    }
}

// Attribute codes pick icons and backgrounds by index; an action kind picks its icon at
// `ActType` - 1.
BS_CONTENT_CHECK(action_values) {
    // A null result ends the check before any row is read.
    const MasterData* data = Need(context, MasterTable::ActionData);
    if (!data) {
        return;
    }
    ForEachRow(data->actionDataList(), [&](const auto& action, int row) {
        CheckAttribute(problems, MasterTable::ActionData, row, "ActAtt", action.ActAtt);
        // Tested apart from the attribute, so one row can give two reports. An `ActType` of 1
        // gives index 0, while 0 would give -1.
        if (action.ActType < 1) {
            Report(problems, MasterTable::ActionData, row, "ActType",
                   "ActType " + Text(action.ActType) +
                       " is below 1; the command icon is picked at ActType - 1");
        }
    });
}

BS_CONTENT_CHECK(enemy_values) {
    const MasterData* data = Need(context, MasterTable::EnemyData);
    if (!data) {
        return;
    }
    ForEachRow(data->enemyDataList(), [&](const auto& enemy, int row) {
        CheckAttribute(problems, MasterTable::EnemyData, row, "EnemyAtt", enemy.EnemyAtt);
    });
}

BS_CONTENT_CHECK(equipment_values) {
    const MasterData* data = Need(context, MasterTable::EquipList);
    if (!data) {
        return;
    }
    ForEachRow(data->equipDataList(), [&](const auto& equip, int row) {
        CheckAttribute(problems, MasterTable::EquipList, row, "Attr", equip.Attr);
        // The cast gives one plain number for both the range test and the message: 8 still passes,
        // 9 is reported.
        const auto hand = static_cast<std::int32_t>(equip.HandType);
        if (hand < 0 || hand > 8) {
            Report(problems, MasterTable::EquipList, row, "HandType",
                   "HandType " + Text(hand) + " is not a worn position (0 TwoHand to 8 Accessory)");
        }
    });
}

}  // namespace bs::content_check
