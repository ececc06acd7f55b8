#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "check_runner.h"
#include "data/master_data.h"

namespace bs::content_check {
namespace {

// A tower of the default 200 floors (no settings file) whose enemy table holds 1 to 205 less the
// removed ids.
std::vector<Problem> CheckWithout(const std::vector<std::int32_t>& removed) {
    MasterTables tables;
    for (std::int32_t id = 1; id <= 205; ++id) {
        if (std::find(removed.begin(), removed.end(), id) == removed.end()) {
            Entity_EnemyData::Param row;
            row.EnemyID = id;
            tables.enemyDataList.push_back(row);
        }
    }
    const MasterData data(std::move(tables));
    const std::vector<std::string> only = {"tower_enemies"};
    return RunChecks(Context{"/nonexistent/bloodspire-content", &data}, &only);
}

// Each missing number is named once, with the first place that fights it.
TEST(TowerEnemiesCheck, NamesEveryEnemyNumberTheFloorsFightWithoutARow) {
    struct Case {
        std::vector<std::int32_t> removed;
        std::vector<std::string> named;  // a part of each expected line, in order
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{57}, {"EnemyID 57, which the room of floor 57"}},
        {{52}, {"EnemyID 52, which the corridors of floor 50"}},
        {{95}, {"EnemyID 95, which a search in the corridors of floor 90"}},
        // Floor 200's corridors are band 20; its room is the last boss's and needs no row 200.
        {{203, 200}, {"EnemyID 203, which the corridors of floor 200"}},
        {{1, 5}, {"EnemyID 1, which the corridors of floor 2", "EnemyID 5, which a search"}},
    };
    for (const Case& c : cases) {
        const auto problems = CheckWithout(c.removed);
        ASSERT_EQ(problems.size(), c.named.size()) << (c.named.empty() ? "clean" : c.named.front());
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_NE(problems[i].what.find(c.named[i]), std::string::npos) << problems[i].what;
            EXPECT_EQ(problems[i].file, "Entity_EnemyData.csv");
        }
    }
}

}  // namespace
}  // namespace bs::content_check
