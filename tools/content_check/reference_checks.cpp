// Ids that one table gives and another must have.

#include <array>
#include <utility>

#include "check_support.h"

namespace bs::content_check {

// Worn actions are read by position (action id n from row n), so the row must exist and hold
// that id.
BS_CONTENT_CHECK(equipment_skills) {
    // Both tables are named because the loop walks the equipment and looks up in the actions; a
    // null result ends the check with no report from here.
    const MasterData* data = Need(context, MasterTable::EquipList, MasterTable::ActionData);
    if (!data) {
        return;
    }
    ForEachRow(data->equipDataList(), [&](const auto& equip, int row) {
        // Pairing each id with its column name lets one loop serve the four slots and still name
        // the exact cell in a report.
        const std::array skills = {std::pair{"EquipSkill1", equip.EquipSkill1},
                                   std::pair{"EquipSkill2", equip.EquipSkill2},
                                   std::pair{"EquipSkill3", equip.EquipSkill3},
                                   std::pair{"EquipSkill4", equip.EquipSkill4}};
        for (const auto& [column, id] : skills) {
            // An id of 0 marks an unused slot. Without this skip, each piece with a free slot
            // would be reported for lacking action row 0.
            if (id == 0) {
                continue;
            }
            // The lookup takes a row, not an id, so finding something is not enough. With id 7, a
            // table of 5 rows gives null and the first report; a row 7 that holds ActionId 8 is
            // found but is the wrong action, which the second branch reports.
            const auto* action = data->GetActionDataAt(id);
            if (!action) {
                // The problem is placed at the equipment row, where the id is given, not in the
                // action table.
                Report(problems, MasterTable::EquipList, row, column,
                       std::string(column) + " " + Text(id) + ": the action table has no row " +
                           Text(id));
            } else if (action->ActionId != id) {
                Report(problems, MasterTable::EquipList, row, column,
                       std::string(column) + " " + Text(id) + ": action row " + Text(id) +
                           " holds ActionId " + Text(action->ActionId));
            }
        }
    });
}

// A skill slot is resolved by position (skill id n from row n).
BS_CONTENT_CHECK(enemy_skills) {
    const MasterData* data = Need(context, MasterTable::EnemyData, MasterTable::EnemySkillData);
    if (!data) {
        return;
    }
    ForEachRow(data->enemyDataList(), [&](const auto& enemy, int row) {
        // The same pattern as the equipment skills: three slots, each paired with the column that
        // a report must name.
        const std::array slots = {std::pair{"EnemySkillID1", enemy.EnemySkillID1},
                                  std::pair{"EnemySkillID2", enemy.EnemySkillID2},
                                  std::pair{"EnemySkillID3", enemy.EnemySkillID3}};
        for (const auto& [column, id] : slots) {
            // 0 is an empty slot here too, so an enemy with fewer than three skills passes.
            if (id == 0) {
                continue;
            }
            // As with actions, the id is used as a row number. The row must exist and its own
            // EnemySkillID must equal the id, or the slot would resolve to a different skill.
            const auto* skill = data->GetEnemySkillDataAt(id);
            if (!skill) {
                Report(problems, MasterTable::EnemyData, row, column,
                       std::string(column) + " " + Text(id) +
                           ": the enemy skill table has no row " + Text(id));
            } else if (skill->EnemySkillID != id) {
                Report(problems, MasterTable::EnemyData, row, column,
                       std::string(column) + " " + Text(id) + ": enemy skill row " + Text(id) +
                           " holds EnemySkillID " + Text(skill->EnemySkillID));
            }
        }
    });
}

// Drops are looked up by id when the enemy is defeated.
BS_CONTENT_CHECK(enemy_drops) {
    // Only the enemy table is required. The three drop tables are tested one by one below, so that
    // one of them failing to load does not stop the checks against the others.
    const MasterData* data = Need(context, MasterTable::EnemyData);
    if (!data) {
        return;
    }
    // These flags keep a table that did not load from making each drop id that points into it look
    // unknown.
    const bool items = data->IsLoaded(MasterTable::ItemData);
    const bool equips = data->IsLoaded(MasterTable::EquipList);
    const bool materials = data->IsLoaded(MasterTable::MaterialData);
    ForEachRow(data->enemyDataList(), [&](const auto& enemy, int row) {
        // 0 means no drop of this kind. The lookup goes by id, so the item may stand at any row,
        // unlike the skill slots above.
        if (items && enemy.ItemId != 0 && !data->GetItemData(enemy.ItemId)) {
            Report(problems, MasterTable::EnemyData, row, "ItemId",
                   "ItemId " + Text(enemy.ItemId) + " is not an ItemID of Entity_ItemData");
        }
        if (equips && enemy.EquipId != 0 && !data->GetEquipData(enemy.EquipId)) {
            Report(problems, MasterTable::EnemyData, row, "EquipId",
                   "EquipId " + Text(enemy.EquipId) + " is not an EquipID of Entity_EquipList");
        }
        if (materials && enemy.MaterialId != 0 && !data->GetMaterialData(enemy.MaterialId)) {
            Report(problems, MasterTable::EnemyData, row, "MaterialId",
                   "MaterialId " + Text(enemy.MaterialId) + " is not an ID of Entity_MaterialData");
        }
    });
}

// What a brand-new game and its first battle take from the tables.
BS_CONTENT_CHECK(new_game_ids) {
    // The tables are tested singly below instead of being required together: one that is not
    // loaded skips just its own ids.
    if (!context.data) {
        return;
    }
    const MasterData& data = *context.data;
    const auto missing = [&](MasterTable table, std::string_view column, std::int32_t id,
                             std::string_view why) {
        // Row 0 is given because the problem is an absent row, so there is no row to point at.
        Report(problems, table, 0, column,
               std::string(column) + " " + Text(id) + " is missing; " + std::string(why));
    };
    if (data.IsLoaded(MasterTable::Name) && !data.GetNameData(4)) {
        missing(MasterTable::Name, "ID", 4, "a new game's knight is character 4");
    }
    if (data.IsLoaded(MasterTable::ItemData)) {
        // Each id is looked up separately, so two missing items give two reports.
        for (const std::int32_t id : {1, 2, 4, 8, 9, 10}) {
            if (!data.GetItemData(id)) {
                missing(MasterTable::ItemData, "ItemID", id, "a new game carries this item");
            }
        }
    }
    if (data.IsLoaded(MasterTable::EquipList)) {
        for (const std::int32_t id : {1010, 9010, 10010, 11020, 12010, 13010, 14030, 15010, 1}) {
            if (!data.GetEquipData(id)) {
                missing(MasterTable::EquipList, "EquipID", id, "a new game carries this piece");
            }
        }
        // Kept out of the list above because the reason in its report differs: the tutorial gives
        // this piece, a new game does not start with it.
        if (!data.GetEquipData(5010)) {
            missing(MasterTable::EquipList, "EquipID", 5010, "the battle tutorial gives it");
        }
    }
    if (data.IsLoaded(MasterTable::EnemyData) && !data.GetEnemyData(700)) {
        missing(MasterTable::EnemyData, "EnemyID", 700, "the battle tutorial fights it");
    }
    // This lookup is by position, so it proves that row 5 exists, not that it holds ActionId 5;
    // the action_positions check compares the ids with their rows.
    if (data.IsLoaded(MasterTable::ActionData) && !data.GetActionDataAt(5)) {
        missing(MasterTable::ActionData, "ActionId", 5,
                "an empty right hand fights with action 5 (row 5)");
    }
}

}  // namespace bs::content_check
