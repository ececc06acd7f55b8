// The enemies the tower fights by number: a corridor of floor f meets band x 10 + 1 to 5 and the
// room of floor f fights enemy f. A number without a row is no error to the battle, which falls
// back to the first row, so without this check a floor with no enemy of its own would quietly
// send the knight against the Carrion Rat.

#include <algorithm>
#include <set>
#include <string>

#include "check_support.h"
#include "data/content_limits.h"
#include "data/scene_settings.h"
#include "tower/corridor_rolls.h"

namespace bs::content_check {

BS_CONTENT_CHECK(tower_enemies) {
    const MasterData* data = Need(context, MasterTable::EnemyData);
    if (!data) {
        return;
    }
    std::vector<std::string> unread;  // the settings' own check reports these
    const SceneSettings settings = LoadSceneSettings(context.contentDir / "settings.json", unread);
    std::set<std::int32_t> ids;
    for (const auto& enemy : data->enemyDataList()) {
        ids.insert(enemy.EnemyID);
    }
    // The last floor's room is the last boss's, fought by its own settings.
    constexpr int kLastBossFloor = 200;
    std::set<std::int32_t> reported;
    const auto need = [&](std::int32_t id, int floor, const char* where) {
        if (ids.count(id) == 0 && reported.insert(id).second) {
            Report(problems, MasterTable::EnemyData, 0, "EnemyID",
                   "no row has EnemyID " + Text(id) + ", which " + where + " of floor " +
                       Text(floor) + " fights (the battle would fall back to the first row)");
        }
    };
    // The settings' own check refuses a taller tower; the walk stops at the tallest one.
    const int top = std::min(settings.maxTowerFloor, content_limits::kMaxTowerFloor);
    for (int floor = 2; floor <= top; ++floor) {
        const int band = corridor::FloorBand(floor);
        for (int n = 1; n <= 5; ++n) {
            need(band * 10 + n, floor, n == 5 ? "a search in the corridors" : "the corridors");
        }
        if (floor != kLastBossFloor) {
            need(floor, floor, "the room");
        }
    }
}

}  // namespace bs::content_check
