// The last boss and the staff roll (the "lastBoss" and "endroll" sections of settings.json):
// the boss is a real enemy who stands his ground, and the roll's timings can be played.

#include <string>

#include "check_support.h"
#include "data/scene_settings.h"

namespace bs::content_check {
namespace {

constexpr const char* kSettings = "settings.json";

}  // namespace

BS_CONTENT_CHECK(last_boss_and_endroll) {
    std::vector<std::string> read;
    const SceneSettings s = LoadSceneSettings(context.contentDir / kSettings, read);
    // Faults of reading are the settings file's own check's to report; these sections' values
    // are judged only when they were read.
    for (const std::string& problem : read) {
        for (const char* prefix : {"settings.json", "lastBoss.", "endroll."}) {
            if (problem.rfind(prefix, 0) == 0) {
                return;
            }
        }
    }
    const struct {
        const char* name;
        float seconds;
    } times[] = {{"endroll.fadeInTime", s.endrollFadeInTime},
                 {"endroll.showTime", s.endrollShowTime},
                 {"endroll.fadeOutTime", s.endrollFadeOutTime},
                 {"endroll.interval", s.endrollInterval}};
    for (const auto& time : times) {
        if (time.seconds < 0) {
            problems.push_back({kSettings, 0, time.name, "a time is below 0 seconds"});
        }
    }
    const MasterData* data = Need(context, MasterTable::EnemyData);
    if (!data) {
        return;
    }
    const int id = s.lastBossEnemyID;
    int row = 0;
    ForEachRow(data->enemyDataList(), [&](const auto& enemy, int n) {
        if (row == 0 && enemy.EnemyID == id) {
            row = n;
        }
    });
    if (row == 0) {
        problems.push_back({kSettings, 0, "lastBoss.enemyID",
                            "enemy " + Text(id) + " is not in the enemy table: the last boss's " +
                                "battle would fall back to its first row"});
        return;
    }
    const auto& boss = data->enemyDataList()[static_cast<std::size_t>(row - 1)];
    // Any end of his battle but a death leads on to his last words and the ending.
    if (boss.EnemyRunway != 0) {
        Report(problems, MasterTable::EnemyData, row, "EnemyRunway",
               "the last boss must not flee: a flight would lead to the ending as a victory does");
    }
}

}  // namespace bs::content_check
