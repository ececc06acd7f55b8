// The corridors' rolls and moves: enemy numbers by floor band, the walking table's weights, the
// boss floor's observer and warp stone, the way down to the base camp, and the bad-status tick
// after a faded move.

#include <gtest/gtest.h>

#include <set>

#include "character/player_unit.h"
#include "platform/random.h"
#include "run/main_world.h"
#include "run/prefs_file.h"
#include "tower/corridor_rolls.h"
#include "tower/place_manager.h"
#include "tower/tower_roka1.h"
#include "tower/warp_stone.h"

namespace bs {
namespace {

using PT = SaveDataManager::PlaceType;

// Checks the corridors' dice and the moves between places. The roll tests call the corridor
// functions directly with small tables, seeding the shared random source where they draw
// repeatedly. The fixture tests run a whole MainWorld: StandIn sets a floor and enters a place
// without a fade, Press gives one of its numbered commands, and the world must then run for some
// seconds before the outcome is read. Results are taken from the live objects and, for what has to
// last, from the save file opened anew.
struct BandCase {
    int floor;
    int lowest;
    int highest;
    int rare;
};

TEST(TowerCorridorRolls, EnemyNumbersFollowTheFloorBand) {
    // Within a band the ordinary numbers end in 1 to 4 and the rare one in 5: floor 57 draws 51 to
    // 54, with 55 as the rare one. Floor 1 is expected to share the numbers of floor 200.
    const BandCase cases[] = {
        {5, 1, 4, 5},         {2, 1, 4, 5},         {10, 11, 14, 15},
        {57, 51, 54, 55},     {99, 91, 94, 95},     {100, 101, 104, 105},
        {199, 191, 194, 195}, {200, 201, 204, 205}, {1, 201, 204, 205},
    };
    // The fixed seed makes the draws repeatable, and 400 of them leave practically no chance of
    // missing one of four numbers.
    Random::Shared().Seed(57);
    for (const BandCase& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            seen.insert(corridor::OrdinaryEnemyNumber(c.floor));
        }
        // The set is ordered, so its ends are the smallest and largest draw. With those three
        // apart, a size of 4 proves that every number between them came up.
        EXPECT_EQ(*seen.begin(), c.lowest) << "floor " << c.floor;
        EXPECT_EQ(*seen.rbegin(), c.highest) << "floor " << c.floor;
        EXPECT_EQ(seen.size(), 4u) << "floor " << c.floor;
        EXPECT_EQ(corridor::RareEnemyNumber(c.floor), c.rare) << "floor " << c.floor;
    }
}

TEST(TowerCorridorRolls, TheWalkingEnemyGainsAPointEveryTenFloorsAndNothingFillsTo100) {
    using E = OutSideEventName;
    const std::vector<OutSideEvents> table = {
        {E::None, 0}, {E::Enemy, 35}, {E::BloodShadow, 3}, {E::Hunter, 2}};
    const struct {
        int floor;
        float enemy;
        float nothing;
    } cases[] = {{1, 35, 60}, {9, 35, 60}, {10, 36, 59}, {57, 40, 55}, {200, 55, 40}};
    // At floor 57 the enemy's 35 gains 5 and becomes 40; nothing then gets 100 - 40 - 3 - 2 = 55.
    // The table's own 0 for nothing is replaced.
    for (const auto& c : cases) {
        const auto weighted = corridor::WalkingWeights(table, c.floor);
        EXPECT_FLOAT_EQ(weighted[1].Probability, c.enemy) << "floor " << c.floor;
        EXPECT_FLOAT_EQ(weighted[0].Probability, c.nothing) << "floor " << c.floor;
    }
    // Other weights already at 100 or more leave nothing at 0, never below.
    const std::vector<OutSideEvents> full = {{E::None, 0}, {E::Enemy, 35}, {E::Hunter, 90}};
    // At floor 30 the enemy has 38, and with the hunter's 90 the sum is 128; the rest would be -28
    // and is held at 0.
    EXPECT_FLOAT_EQ(corridor::WalkingWeights(full, 30)[0].Probability, 0);
    // A table without its enemy entry is left as it is rather than read past its end.
    const std::vector<OutSideEvents> shortTable = {{E::None, 10}};
    // The whole table is compared, so the weight of 10 must not be filled up to 100 either.
    EXPECT_EQ(corridor::WalkingWeights(shortTable, 30), shortTable);
}

TEST(TowerCorridorRolls, AnEmptyTablePicksNothingAndAZeroWeightIsNeverPicked) {
    EXPECT_EQ(corridor::LotteryOutSideEvents({}).Event, OutSideEventName::None);
    Random::Shared().Seed(3);
    // The zero weight stands first, where a draw at the very bottom of the range would land.
    const std::vector<InSideEvents> rooms = {{InSideEventName::Merchant, 0},
                                             {InSideEventName::Rest, 50}};
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(corridor::LotteryInSideEvents(rooms).Event, InSideEventName::Rest);
    }
}

// The framework builds a new fixture for each test, so floors, flags and debuffs do not carry
// over.
class TowerCorridorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        main.Start();
        main.world.Seconds(2);
    }
    // Puts the knight in the first corridor of `floor` with its commands ready.
    void StandIn(BasePlace* place, int floor) {
        // Set before the place is entered, because the corridor already holds its chosen room once
        // it is up.
        main.game().currentFloor = floor;
        main.places().PlaceChangeNoTransition(*place);
        main.world.Seconds(3);
    }
    // Commands are pressed by number. The engine's reason for a refusal is printed here, and the
    // result is returned so that the caller can stop the test.
    bool Press(int id) {
        std::string reason;
        const bool pressed =
            main.world.engine().Press("place.command." + std::to_string(id), &reason);
        EXPECT_TRUE(pressed) << reason;
        return pressed;
    }

    test::MainWorld main;
};

TEST_F(TowerCorridorTest, ABossFloorWithoutItsWarpFlagSendsAWalkToTheObserver) {
    StandIn(main.places().towerRoka1, 10);
    ASSERT_TRUE(Press(0));
    main.world.Seconds(5);
    EXPECT_EQ(main.currentPlaceType(), PT::Observer);
    EXPECT_FALSE(main.places().IsInTransition());
}

TEST_F(TowerCorridorTest, ABossFloorWithItsWarpFlagRollsTheWalkAndHidesTheStone) {
    // The flag has to be set before the corridor is entered; the room is then the warp stone as
    // soon as the knight stands there, without any walk.
    main.places().warpStone->SetFlag(1);
    StandIn(main.places().towerRoka1, 10);
    auto* corridor = static_cast<TowerRoka1*>(main.places().towerRoka1);
    EXPECT_EQ(corridor->inSideEvents.Event, InSideEventName::WarpStone);
    ASSERT_TRUE(Press(0));
    main.world.Seconds(5);
    // The walk is a real roll, so the test cannot name the place it leads to; it can only rule out
    // the observer and a change of floor.
    EXPECT_NE(main.currentPlaceType(), PT::Observer);
    EXPECT_EQ(main.game().currentFloor, 10);
}

TEST_F(TowerCorridorTest, FloorsEndingInFiveUseTheirOwnRoomTable) {
    auto* corridor = static_cast<TowerRoka1*>(main.places().towerRoka1);
    // With a single entry in each table the draw is certain, so the room found tells which table
    // was used.
    corridor->n5EventList = {{InSideEventName::Cyclops, 1}};
    corridor->inSideEventList = {{InSideEventName::Merchant, 1}};
    main.game().currentFloor = 15;
    EXPECT_EQ(corridor->ChooseRoom().Event, InSideEventName::Cyclops);
    main.game().currentFloor = 16;
    EXPECT_EQ(corridor->ChooseRoom().Event, InSideEventName::Merchant);
    // A boss floor without its stone: the table's first room.
    main.game().currentFloor = 20;
    EXPECT_EQ(corridor->ChooseRoom().Event, InSideEventName::Merchant);
}

TEST_F(TowerCorridorTest, GoingDownFromFloorTwoReachesTheCampHealedWithoutARoll) {
    PlayerUnit& knight = main.player();
    StandIn(main.places().towerRoka1, 2);
    // The wounds are given after the corridor is entered, so the healing seen below belongs to the
    // way down.
    knight.currentHp = 3;
    knight.AddPoison();
    knight.AddBlood();
    knight.AddParalysis();
    ASSERT_TRUE(Press(3));
    main.world.Seconds(8);
    EXPECT_EQ(main.currentPlaceType(), PT::BaseCamp);
    EXPECT_EQ(main.game().currentFloor, 1);
    EXPECT_FLOAT_EQ(knight.currentHp, knight.maxHp);
    EXPECT_FALSE(knight.HasAnyDebuff());
    EXPECT_FALSE(main.places().IsInTransition());
    // A new reader goes to the file and not to the running game's values; the default of -1 would
    // reveal a key that was not written.
    PrefsFile reread(main.world.dataFolder(), PrefsFile::Durability::Unsynced);
    EXPECT_EQ(reread.ReadInt("PlaceCurrent", -1), static_cast<int>(PT::BaseCamp));
    EXPECT_EQ(reread.ReadInt("CurrentFloor", -1), 1);
}

TEST_F(TowerCorridorTest, APoisonedAndCursedKnightPaysAfterAFadedMoveAndIsSaved) {
    PlayerUnit& knight = main.player();
    StandIn(main.places().baseCamp, 1);
    knight.currentHp = knight.maxHp;
    knight.AddPoison();
    // AddCurse gives a routine that must be started, unlike AddPoison, and the flag is already set
    // when StartRoutine returns.
    knight.StartRoutine(knight.AddCurse());
    ASSERT_TRUE(knight.isCurseFirst);
    const float before = knight.currentHp;
    // The hall, through a fade: one poison tick; the curse's first tick is skipped.
    ASSERT_TRUE(Press(0));
    main.world.Seconds(8);
    EXPECT_EQ(main.currentPlaceType(), PT::Knight);
    // A poison tick takes 5 percent of the maximum, rounded down: a maximum of 50 would lose 2. As
    // it does not depend on the current health, both fades cost the same.
    EXPECT_FLOAT_EQ(knight.currentHp, before - std::floor(knight.maxHp * 5 / 100));
    EXPECT_EQ(knight.curse, 20);
    EXPECT_FALSE(knight.isCurseFirst);
    EXPECT_FALSE(main.places().IsInTransition());
    // Back through another fade: now the curse counts down too.
    ASSERT_TRUE(Press(4));
    main.world.Seconds(8);
    EXPECT_EQ(knight.curse, 19);
    PrefsFile reread(main.world.dataFolder(), PrefsFile::Durability::Unsynced);
    EXPECT_EQ(reread.ReadInt("PlayerCurse", -1), 19);
    // Two faded moves make two poison ticks, but only one step of the curse, from 20 to 19.
    EXPECT_FLOAT_EQ(reread.ReadFloat("PlayerCurrentHp", -1),
                    before - 2 * std::floor(knight.maxHp * 5 / 100));
}

TEST_F(TowerCorridorTest, AMoveWithoutFadeNeitherSavesNorTicks) {
    PlayerUnit& knight = main.player();
    knight.AddPoison();
    const float before = knight.currentHp;
    // Holds the saved place, not a floor, as it was before the move; the file must still give the
    // same value afterwards.
    const int savedFloor = PrefsFile(main.world.dataFolder(), PrefsFile::Durability::Unsynced)
                               .ReadInt("PlaceCurrent", -1);
    main.places().PlaceChangeNoTransition(*main.places().baseCamp);
    // Long enough for a late save or poison tick to show up before the checks.
    main.world.Seconds(5);
    EXPECT_FLOAT_EQ(knight.currentHp, before);
    PrefsFile reread(main.world.dataFolder(), PrefsFile::Durability::Unsynced);
    EXPECT_EQ(reread.ReadInt("PlaceCurrent", -1), savedFloor);
}

}  // namespace
}  // namespace bs
