// The enemies that the tower's characters and chests fight by a fixed or a configured id: the
// guardian of every boss floor (901 to 919), the four blood shadows (601 to 604), the hunter, the
// goddess statue's enemy and the mimic of each band of floors. A battle against an id without a
// row falls back to the first row, so a missing one would quietly send the Carrion Rat instead;
// and a guardian that flees would leave its floor without the victory that opens the way.

#include <algorithm>
#include <set>
#include <string>

#include "check_support.h"
#include "content_settings.h"
#include "tower/blood_shadow.h"
#include "tower/observer.h"
#include "tower/treasure.h"

namespace bs::content_check {
namespace {

// The last floor's room is the last boss's, fought by its own settings.
constexpr int kLastBossFloor = 200;

// Boss floors below the last boss's, within the tower.
std::vector<int> GuardedFloors(const ContentSettings& settings) {
    std::vector<int> floors;
    for (int floor = 10; floor <= TopFloor(settings) && floor < kLastBossFloor; floor += 10) {
        floors.push_back(floor);
    }
    return floors;
}

bool Rolls(const std::vector<OutSideEvents>& table, OutSideEventName event) {
    return std::any_of(table.begin(), table.end(), [&](const OutSideEvents& entry) {
        return entry.Event == event && entry.Probability > 0;
    });
}

bool CorridorsMeet(const SceneSettings& scene, OutSideEventName event) {
    return Rolls(scene.roka1MoveEventList, event) || Rolls(scene.roka1OutSideEventList, event) ||
           Rolls(scene.roka2MoveEventList, event) || Rolls(scene.roka2OutSideEventList, event);
}

bool DoorsHide(const SceneSettings& scene, InSideEventName room) {
    const auto hides = [room](const std::vector<InSideEvents>& table) {
        return std::any_of(table.begin(), table.end(), [room](const InSideEvents& entry) {
            return entry.Event == room && entry.Probability > 0;
        });
    };
    return hides(scene.inSideEventList) || hides(scene.n5EventList);
}

bool ChestsHoldMimics(const VaultSettings& vault) {
    return std::any_of(vault.eventList.begin(), vault.eventList.end(), [](const ChestEvents& e) {
        return e.Event == ChestEventName::Enemy && e.Probability > 0;
    });
}

}  // namespace

BS_CONTENT_CHECK(encounter_enemies) {
    const MasterData* data = Need(context, MasterTable::EnemyData);
    if (!data) {
        return;
    }
    const ContentSettings settings = ReadContentSettings(context);
    const auto has = [&](int id) { return data->GetEnemyData(id) != nullptr; };
    for (const int floor : GuardedFloors(settings)) {
        const int id = Observer::EnemyIDFor(floor);
        if (!has(id)) {
            Report(problems, MasterTable::EnemyData, 0, "EnemyID",
                   "no row has EnemyID " + Text(id) + ", the guardian of floor " + Text(floor));
        }
    }
    if (CorridorsMeet(settings.scene, OutSideEventName::BloodShadow)) {
        for (int id = BloodShadow::enemyShadowIdMin; id <= BloodShadow::enemyShadowIdMax; ++id) {
            if (!has(id)) {
                Report(
                    problems, MasterTable::EnemyData, 0, "EnemyID",
                    "no row has EnemyID " + Text(id) + ", a blood shadow the corridors may send");
            }
        }
    }
    if (CorridorsMeet(settings.scene, OutSideEventName::Hunter) &&
        !has(settings.rooms.hunterEnemyID)) {
        ReportSetting(problems, "rooms.hunterEnemyID",
                      "EnemyID " + Text(settings.rooms.hunterEnemyID) +
                          " has no row in Entity_EnemyData; the corridors send the hunter");
    }
    if (DoorsHide(settings.scene, InSideEventName::GoddessStatue) &&
        !has(settings.rooms.goddessEnemyID)) {
        ReportSetting(problems, "rooms.goddessEnemyID",
                      "EnemyID " + Text(settings.rooms.goddessEnemyID) +
                          " has no row in Entity_EnemyData; the goddess statue sends it");
    }
    if (ChestsHoldMimics(settings.vault)) {
        std::set<std::size_t> bands;
        for (int floor = 2; floor <= TopFloor(settings); ++floor) {
            bands.insert(Treasure::MimicBandOf(floor));
        }
        for (const std::size_t band : bands) {
            const int id = settings.vault.monsterID[band];
            if (!has(id)) {
                ReportSetting(problems, "vault.monsterID",
                              "entry " + Text(static_cast<std::int64_t>(band) + 1) + ", EnemyID " +
                                  Text(id) +
                                  ", has no row in Entity_EnemyData; it is the mimic "
                                  "of a band of the tower's floors");
            }
        }
    }
}

// A guardian's flight would end the battle without the victory that opens its floor's warp
// stone: the observer would stand in the way again, the room's boss would be gone unbeaten.
BS_CONTENT_CHECK(guardians_stand) {
    const MasterData* data = Need(context, MasterTable::EnemyData);
    if (!data) {
        return;
    }
    const ContentSettings settings = ReadContentSettings(context);
    std::set<int> guardians;
    for (const int floor : GuardedFloors(settings)) {
        guardians.insert(Observer::EnemyIDFor(floor));
        guardians.insert(floor);  // the room's boss: the enemy of the floor's own number
    }
    ForEachRow(data->enemyDataList(), [&](const auto& enemy, int row) {
        if (guardians.count(enemy.EnemyID) != 0 && enemy.EnemyRunway != 0.0f) {
            Report(problems, MasterTable::EnemyData, row, "EnemyRunway",
                   "EnemyID " + Text(enemy.EnemyID) +
                       " guards a boss floor and must not flee (EnemyRunway 0)");
        }
    });
}

}  // namespace bs::content_check
