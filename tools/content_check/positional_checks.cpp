// The tables that the code reads by position rather than by id.

#include <algorithm>

#include "check_support.h"
#include "data/content_limits.h"

namespace bs::content_check {
namespace {

std::string OutOfOrder(std::string_view idColumn, std::int32_t id, int row) {
    return std::string(idColumn) + " " + Text(id) + " stands at row " + Text(row) +
           "; this table is read by position, so row " + Text(row) + " must hold id " + Text(row);
}

}  // namespace

// Worn actions and the battle's action preview read action id n at row n.
BS_CONTENT_CHECK(action_positions) {
    const MasterData* data = Need(context, MasterTable::ActionData);
    if (!data) {
        return;
    }
    ForEachRow(data->actionDataList(), [&](const auto& action, int row) {
        if (action.ActionId != row) {
            Report(problems, MasterTable::ActionData, row, "ActionId",
                   OutOfOrder("ActionId", action.ActionId, row));
        }
    });
}

// An enemy's skill slots resolve skill id n to row n.
BS_CONTENT_CHECK(enemy_skill_positions) {
    const MasterData* data = Need(context, MasterTable::EnemySkillData);
    if (!data) {
        return;
    }
    ForEachRow(data->enemySkillDataList(), [&](const auto& skill, int row) {
        if (skill.EnemySkillID != row) {
            Report(problems, MasterTable::EnemySkillData, row, "EnemySkillID",
                   OutOfOrder("EnemySkillID", skill.EnemySkillID, row));
        }
    });
}

// The monster book counts the enemies with ids up to 200 and shows them by position: with k such
// enemies, rows 1 to k are its pages' entries, so row n must hold id n for n up to k. Other
// enemies (bosses, the tutorial's) are found by id and follow.
BS_CONTENT_CHECK(enemy_positions) {
    const MasterData* data = Need(context, MasterTable::EnemyData);
    if (!data) {
        return;
    }
    const auto& enemies = data->enemyDataList();
    const auto bookEntries = std::count_if(enemies.begin(), enemies.end(), [](const auto& enemy) {
        return enemy.EnemyID > 0 && enemy.EnemyID <= content_limits::kMonsterBookMaxId;
    });
    ForEachRow(enemies, [&](const auto& enemy, int row) {
        if (row <= bookEntries && enemy.EnemyID != row) {
            Report(problems, MasterTable::EnemyData, row, "EnemyID",
                   "EnemyID " + Text(enemy.EnemyID) + " stands at row " + Text(row) + "; the " +
                       Text(bookEntries) + " monster book enemies (ids up to " +
                       Text(content_limits::kMonsterBookMaxId) +
                       ") must fill the first rows, id n at row n");
        }
    });
}

// Level n is row n, for the knights order's level and for the statistics' price texts. The order
// levels up again while its experience is at least the need, so a need of 0 would never stop.
BS_CONTENT_CHECK(level_rows) {
    const MasterData* data = Need(context, MasterTable::LevelData);
    if (!data) {
        return;
    }
    const auto& levels = data->levelDataList();
    if (static_cast<std::int64_t>(levels.size()) < content_limits::kRequiredLevelRows) {
        Report(problems, MasterTable::LevelData, 0, "",
               "table has " + Text(static_cast<std::int64_t>(levels.size())) +
                   " rows; levels up to " + Text(content_limits::kRequiredLevelRows) +
                   " are read by position");
    }
    ForEachRow(levels, [&](const auto& level, int row) {
        if (level.LV != row) {
            Report(problems, MasterTable::LevelData, row, "LV",
                   "LV " + Text(level.LV) + " stands at row " + Text(row) +
                       "; level n is read from row n");
        }
        if (level.StatusUp <= 0) {
            Report(problems, MasterTable::LevelData, row, "StatusUp",
                   "StatusUp " + Text(level.StatusUp) +
                       " must be above 0; a need of 0 lets the order level up without end");
        }
    });
}

// `ActAnim1`/`ActAnim2` index the battle's action effect list from 1; 0 plays none.
BS_CONTENT_CHECK(action_effects) {
    const MasterData* data = Need(context, MasterTable::ActionData);
    if (!data) {
        return;
    }
    const auto check = [&](int row, std::string_view column, std::int32_t value) {
        if (value < 0 || value > content_limits::kActionEffectCount) {
            Report(problems, MasterTable::ActionData, row, column,
                   std::string(column) + " " + Text(value) + " is outside the " +
                       Text(content_limits::kActionEffectCount) +
                       " action effects (0 for none, else 1 to " +
                       Text(content_limits::kActionEffectCount) + ")");
        }
    };
    ForEachRow(data->actionDataList(), [&](const auto& action, int row) {
        check(row, "ActAnim1", action.ActAnim1);
        check(row, "ActAnim2", action.ActAnim2);
    });
}

// An item of effect kind 2 performs the action at row `ItemAtt`.
BS_CONTENT_CHECK(item_actions) {
    const MasterData* data = Need(context, MasterTable::ItemData, MasterTable::ActionData);
    if (!data) {
        return;
    }
    const auto actions = static_cast<std::int64_t>(data->actionDataList().size());
    ForEachRow(data->itemDataList(), [&](const auto& item, int row) {
        if (item.ItemType == 2 && (item.ItemAtt < 1 || item.ItemAtt > actions)) {
            Report(problems, MasterTable::ItemData, row, "ItemAtt",
                   "ItemAtt " + Text(item.ItemAtt) + " is not a row of the action table (1 to " +
                       Text(actions) + "), which an item of ItemType 2 performs");
        }
    });
}

}  // namespace bs::content_check
