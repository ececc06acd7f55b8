// The content check of the last boss and the staff roll: the settings' boss must be a row of
// the enemy table who does not flee, and the roll's timings must not be negative.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "check_runner.h"
#include "data/master_data.h"
#include "support/headless_world.h"

namespace bs::content_check {
namespace {

struct EndingCheckCase {
    const char* name;
    const char* settings;
    const char* enemies;
    std::vector<std::string> expected;  // "file:row:column"
};

TEST(EndingContentCheck, TheBossIsAnEnemyWhoStandsHisGroundAndTheRollCanBePlayed) {
    const char* good = R"({"lastBoss": {"enemyID": 200},
        "endroll": {"fadeInTime": 1, "showTime": 2, "fadeOutTime": 1, "interval": 0}})";
    const EndingCheckCase cases[] = {
        {"a boss of the table", good, "EnemyID,EnemyRunway\n1,0\n200,0\n", {}},
        {"a boss the table lacks",
         good,
         "EnemyID,EnemyRunway\n1,0\n199,0\n",
         {"settings.json:0:lastBoss.enemyID"}},
        {"a boss who flees",
         good,
         "EnemyID,EnemyRunway\n1,30\n200,5\n",
         {"Entity_EnemyData.csv:2:EnemyRunway"}},
        {"negative roll timings",
         R"({"lastBoss": {"enemyID": 1}, "endroll": {"showTime": -1, "interval": -0.5}})",
         "EnemyID,EnemyRunway\n1,0\n",
         {"settings.json:0:endroll.showTime", "settings.json:0:endroll.interval"}},
        // An unreadable section is the settings file's own check's to report.
        {"a section that is not read",
         R"({"lastBoss": {"enemyID": "a"}})",
         "EnemyID,EnemyRunway\n1,0\n",
         {}},
    };
    const std::filesystem::path folder = test::MakeTempFolder("bloodspire-ending-check");
    for (const EndingCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(folder / "settings.json") << c.settings;
        std::vector<std::string> loadProblems;
        const MasterData data =
            MasterData::FromCsv({{"Entity_EnemyData", c.enemies}}, &loadProblems);
        ASSERT_TRUE(loadProblems.empty()) << loadProblems.front();
        const std::vector<std::string> only = {"last_boss_and_endroll"};
        std::vector<std::string> places;
        for (const Problem& problem : RunChecks(Context{folder, &data}, &only)) {
            places.push_back(problem.file + ":" + std::to_string(problem.row) + ":" +
                             problem.column);
        }
        EXPECT_EQ(places, c.expected);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace bs::content_check
