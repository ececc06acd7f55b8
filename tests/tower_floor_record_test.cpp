// The order's record of the highest floor reached rises as the knight arrives on a floor, even
// when the walk up meets a battle or the hunter before the new floor's corridor opens: a knight
// killed there, or the game stopped mid-battle, still has the floor in the record and the save.

#include <gtest/gtest.h>

#include <string>

#include "character/knights_status.h"
#include "run/main_world.h"
#include "run/prefs_file.h"
#include "tower/corridor_rolls.h"
#include "tower/place_manager.h"
#include "tower/tower_roka2.h"

namespace bs {
namespace {

struct WalkUpCase {
    const char* name;
    OutSideEventName meets;
};

class TowerFloorRecordTest : public ::testing::TestWithParam<WalkUpCase> {
  protected:
    void SetUp() override {
        main.Start();
        main.world.Seconds(2);
    }

    test::MainWorld main;
};

TEST_P(TowerFloorRecordTest, GoingUpRaisesTheRecordBeforeTheWalkMeetsAnything) {
    auto* corridor = static_cast<TowerRoka2*>(main.places().towerRoka2);
    corridor->moveEventList = {{GetParam().meets, 1}};
    KnightsStatus& order = *KnightsStatus::Inst();
    order.towerProgress = 2;
    main.game().currentFloor = 2;
    main.places().PlaceChangeNoTransition(*corridor);
    main.world.Seconds(3);

    std::string reason;
    ASSERT_TRUE(main.world.engine().Press("place.command.0", &reason)) << reason;
    main.world.Seconds(5);

    ASSERT_EQ(main.game().currentFloor, 3);
    EXPECT_EQ(order.towerProgress, 3);
    PrefsFile reread(main.world.dataFolder(), PrefsFile::Durability::Unsynced);
    EXPECT_EQ(reread.ReadInt("KnightStatusTowerProgress", -1), 3);
}

INSTANTIATE_TEST_SUITE_P(Walks, TowerFloorRecordTest,
                         ::testing::Values(WalkUpCase{"AnEnemy", OutSideEventName::Enemy},
                                           WalkUpCase{"TheHunter", OutSideEventName::Hunter}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bs
