// The treasure chest: the event drawn by floor, the difficulty's bounds, the mimic by band, and
// the trap game's picks, eye, key and explosion on a known board, saved and resumed.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "character/player_unit.h"
#include "platform/random.h"
#include "platform/state_report.h"
#include "run/main_world.h"
#include "run/prefs_file.h"
#include "shell/language_manager.h"
#include "tower/place_manager.h"
#include "tower/treasure.h"

namespace bs {
namespace {

TEST(VaultTreasureRules, DigitsDifficultyAndMimicBands) {
    const struct {
        long source;
        int digit;
        int value;
    } digits[] = {{57, 1, 7}, {57, 2, 5}, {57, 3, 0}, {200, 1, 0}, {0, 1, 0}, {1234, 4, 1}};
    for (const auto& c : digits) {
        EXPECT_EQ(Treasure::GetDigitValue(c.source, c.digit), c.value) << c.source;
    }
    const struct {
        int floor;
        float dex;
        int min, max, want;
    } difficulty[] = {
        {57, 5.9f, 10, 40, 40},  // 57 - 15 = 42, lowered to the bound
        {30, 5, 10, 40, 15},     // inside the bounds
        {12, 6, 10, 40, 10},     // below: raised
        {12, 6, 30, 20, 20},     // crossing bounds: the upper one wins
    };
    for (const auto& c : difficulty) {
        EXPECT_EQ(Treasure::Difficulty(c.floor, c.dex, c.min, c.max), c.want) << c.floor;
    }
}

TEST(VaultTreasureRules, AZeroWeightIsNeverDrawnAndAnEmptyTotalGivesTheFirst) {
    Random::Shared().Seed(11);
    const std::vector<ChestEvents> table = {
        {ChestEventName::None, 0}, {ChestEventName::Enemy, 0}, {ChestEventName::Trap, 5}};
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Treasure::LotteryInSideEvents(table).Event, ChestEventName::Trap);
    }
    const std::vector<ChestEvents> zeros = {{ChestEventName::Enemy, 0}, {ChestEventName::Trap, 0}};
    EXPECT_EQ(Treasure::LotteryInSideEvents(zeros).Event, ChestEventName::Enemy);
}

class VaultTreasureTest : public ::testing::Test {
  protected:
    // The tiny tables, with the eye and the key as valuable items.
    static MainSceneSettings Settings() {
        MainSceneSettings settings = test::TinySettings();
        (*settings.csvTables)["Entity_ItemData"] =
            "ItemID,ItemNameEn,ItemRare\n1,Salve,1\n2,Antidote,1\n4,Bandage,1\n8,Elixir,1\n"
            "9,Charm,1\n10,Torch,1\n28,Key of thieves,99\n29,Witch's eye,99\n";
        (*settings.csvTables)["Entity_StringData"] =
            "Enum,Jp,En,Ch,Fr,Pr,Ko\nROOM_LEAVE,退室,You leave the room.,离开,Sortie,Saída,퇴실\n"
            "NPCNAME_TRESUREBOX,宝箱{0},Chest (lock {0}),宝箱{0},Coffre {0},Baú {0},상자 {0}\n"
            "NPCNAME_TRESUREBOX_CLOSED,宝箱,Chest,宝箱,Coffre,Baú,상자\n";
        return settings;
    }
    void SetUp() override {
        main.Start(Settings());
        main.world.Seconds(2);
    }
    Treasure& chest() { return *main.places().treasure; }
    // Opens the treasure place on `floor` after a corridor battle.
    void Arrive(int floor) {
        main.game().currentFloor = floor;
        main.places().PlaceChangeNoTransition(*main.places().towerRoka1);
        main.world.Seconds(3);
        main.places().PlaceChangeNoTransition(chest());
        main.world.Seconds(3);
    }
    // Starts the trap game and lays out a known board: panel i hides `board[i]`.
    void StartTrap(int floor, std::vector<int> board) {
        Arrive(floor);
        chest().saveChestEvent = static_cast<int>(ChestEventName::Trap);
        main.game().isActable = true;
        chest().OpenTreasureChest();
        main.world.Seconds(3);
        ASSERT_EQ(chest().sceneStatus, 2);
        chest().trapPanelList = std::move(board);
    }
    static std::vector<int> Board() {
        std::vector<int> board(16);
        std::iota(board.begin(), board.end(), 0);
        return board;  // panel i hides i
    }

    test::MainWorld main;
};

TEST_F(VaultTreasureTest, FloorsEndingInZeroOrFiveToNineAlwaysTakeTheThirdEntry) {
    chest().eventList = {
        {ChestEventName::None, 100}, {ChestEventName::Enemy, 0}, {ChestEventName::Enemy, 0}};
    for (int floor : {10, 15, 26, 199, 200}) {
        main.game().currentFloor = floor;
        chest().CheckEvent();
        EXPECT_EQ(chest().SaveChestEvent(), ChestEventName::Enemy) << floor;
    }
    for (int floor : {11, 24, 53}) {
        main.game().currentFloor = floor;
        chest().CheckEvent();
        EXPECT_EQ(chest().SaveChestEvent(), ChestEventName::None) << floor;
    }
    const struct {
        int floor, index;
    } bands[] = {{1, 0}, {2, 0}, {20, 0}, {21, 1}, {140, 6}, {141, 7}, {179, 7}, {180, 8}};
    chest().monsterID = {101, 102, 103, 104, 105, 106, 107, 108, 109};
    for (const auto& c : bands) {
        main.game().currentFloor = c.floor;
        EXPECT_EQ(chest().GetEnemy(), 101 + c.index) << c.floor;
    }
}

TEST_F(VaultTreasureTest, TheBoardIsAPermutationAndTheZeroPanelPoisonsAtOnce) {
    Arrive(12);
    chest().saveChestEvent = static_cast<int>(ChestEventName::Trap);
    main.game().isActable = true;
    chest().OpenTreasureChest();
    main.world.Seconds(3);
    std::vector<int> sorted = chest().trapPanelList;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Board());
    const int zero =
        static_cast<int>(std::find(chest().trapPanelList.begin(), chest().trapPanelList.end(), 0) -
                         chest().trapPanelList.begin());
    const int poisonBefore = main.player().poison;
    chest().OnClick(zero);
    EXPECT_TRUE(chest().endGame);
    EXPECT_EQ(chest().leftoverChance, 0);
    EXPECT_EQ(chest().chestStatus, 2);
    EXPECT_EQ(main.player().poison, poisonBefore + 1);
    // Once ended, further picks change nothing.
    const int score = chest().trapScore;
    chest().OnClick(zero == 0 ? 1 : 0);
    EXPECT_EQ(chest().trapScore, score);
}

TEST_F(VaultTreasureTest, ASuccessOnTheLastPickIsASuccess) {
    StartTrap(12, Board());
    chest().successNumber = 15;
    chest().leftoverChance = 2;
    chest().OnClick(7);
    EXPECT_FALSE(chest().endGame);
    EXPECT_EQ(chest().successNumber, 8);
    chest().OnClick(8);  // reaches 15 on the last pick
    EXPECT_TRUE(chest().endGame);
    EXPECT_EQ(chest().chestStatus, 0) << "a success is not an explosion";
}

TEST_F(VaultTreasureTest, TheExplosionNeverKills) {
    StartTrap(150, Board());
    chest().successNumber = 30;
    chest().leftoverChance = 1;
    main.player().currentHp = 2;
    chest().OnClick(3);
    EXPECT_TRUE(chest().endGame);
    EXPECT_EQ(chest().chestStatus, 3);
    EXPECT_FLOAT_EQ(main.player().currentHp, 1);
}

TEST_F(VaultTreasureTest, TheEyeShowsTheTrapWithoutAPickAndTheKeyAddsOnePickOnce) {
    main.game().AddValuableItem(Treasure::kWitchsEye);
    main.game().AddValuableItem(Treasure::kKeyOfThieves);
    main.game().AddValuableItem(Treasure::kKeyOfThieves);
    std::vector<int> board = Board();
    std::swap(board[0], board[5]);  // the trap hides under panel 5
    StartTrap(12, board);
    chest().UpdateItemQuantityText();
    const int picks = chest().leftoverChance;
    chest().UseEye();
    EXPECT_TRUE(chest().useEye);
    EXPECT_EQ(chest().panelStatus[5], 1);
    EXPECT_EQ(chest().trapScore, 0);
    EXPECT_EQ(chest().leftoverChance, picks);
    EXPECT_EQ(chest().eyeQuantity, 0);
    chest().UseKey();
    chest().UseKey();
    EXPECT_EQ(chest().leftoverChance, picks + 1);
    EXPECT_EQ(chest().keyQuantity, 1);
}

TEST_F(VaultTreasureTest, ARestartResumesTheSameBoardAndAnEndedChestDealsNothingMore) {
    StartTrap(12, Board());
    chest().OnClick(4);
    const std::vector<int> board = chest().trapPanelList;
    const int picks = chest().leftoverChance;
    const int missing = chest().successNumber;
    // The restart: the scene comes back from the save alone.
    main.world.LoadNow("Main", [](Scene& scene) { BuildMainScene(scene, Settings()); });
    main.world.Frames(1);
    main.world.Seconds(3);
    Treasure& resumed = *main.places().treasure;
    ASSERT_EQ(main.places().currentPlace, &resumed);
    EXPECT_EQ(resumed.trapPanelList, board);
    EXPECT_EQ(resumed.panelStatus[4], 1);
    EXPECT_EQ(resumed.trapScore, 4);
    EXPECT_EQ(resumed.leftoverChance, picks);
    EXPECT_EQ(resumed.successNumber, missing);
    EXPECT_EQ(resumed.sceneStatus, 2);
    EXPECT_FALSE(resumed.endGame);
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

// Dealing the board leaves the run's random source alone: before, the shuffle re-seeded it from
// the clock, and after any trap game every draw was the same whatever the run's seed.
TEST_F(VaultTreasureTest, DealingTheBoardLeavesTheRunsSeedInCharge) {
    std::set<float> nextDraws;
    for (std::uint64_t seed : {1, 2, 3}) {
        Arrive(12);
        chest().saveChestEvent = static_cast<int>(ChestEventName::Trap);
        main.game().isActable = true;
        Random::Shared().Seed(seed);
        chest().OpenTreasureChest();
        main.world.Seconds(3);
        ASSERT_EQ(chest().sceneStatus, 2);
        nextDraws.insert(Random::Shared().Value());
    }
    EXPECT_EQ(nextDraws.size(), 3u);
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

// A chest won behind a door is left as a room is: on a boss floor to the warp stone, elsewhere
// through the door with its words. The door's battle is fought while the corridor stays the
// current place, and the chest used to take the knight for a corridor's.
TEST_F(VaultTreasureTest, AChestWonBehindTheDoorIsLeftAsARoom) {
    struct Case {
        int floor;
        SaveDataManager::PlaceType next;
        bool roomWords;
    };
    const Case cases[] = {{20, SaveDataManager::PlaceType::WarpStone, false},
                          {12, SaveDataManager::PlaceType::TowerRoka1, true}};
    const std::string roomLeave = LanguageManager::Inst()->GetString(StringKey::ROOM_LEAVE);
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        main.game().currentFloor = c.floor;
        main.places().PlaceChangeNoTransition(*main.places().towerRoka1);
        main.world.Seconds(3);
        main.game().inRoom = true;  // the door was opened and its battle won
        main.places().PlaceChangeNoTransition(chest());
        main.world.Seconds(3);
        EXPECT_TRUE(main.game().inRoom);
        main.game().isActable = true;
        std::string reason;
        ASSERT_TRUE(main.world.engine().Press("treasure.leave", &reason)) << reason;
        main.world.Seconds(1);
        const std::string message = main.world.engine().CollectState().Value("message");
        EXPECT_EQ(message.find(roomLeave) != std::string::npos, c.roomWords) << message;
        main.world.Seconds(10);
        EXPECT_EQ(main.currentPlaceType(), c.next);
        // The chest's controls went with it.
        EXPECT_FALSE(main.world.engine().FindElement("treasure.eye")->IsShownInTree());
        EXPECT_FALSE(main.world.engine().FindElement("treasure.left")->IsShownInTree());
    }
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

// The chest and its controls stand above the name box and the message window: the board used to
// cover "Chest (lock N)" and the picks left lay over the message text.
TEST_F(VaultTreasureTest, TheChestsControlsLeaveTheNameBoxAndTheMessagesClear) {
    StartTrap(15, Board());
    const float top = main.world.engine().FindElement("place.speaker")->WorldRect().y;
    ASSERT_LE(top, main.world.engine().FindElement("message.window")->WorldRect().y);
    for (const char* id :
         {"treasure.chest", "treasure.board", "treasure.left", "treasure.eye", "treasure.key",
          "treasure.eye.count", "treasure.key.count", "treasure.open", "treasure.leave"}) {
        const Rect r = main.world.engine().FindElement(id)->WorldRect();
        EXPECT_LE(r.y + r.h, top) << id;
    }
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

std::string TreasureLine(const Treasure& chest) {
    StateBlock block;
    chest.ReportState(block);
    return block.Value("treasure");
}

// A new chest is told and saved as itself: the last chest's end (here its poison) and lock stood
// in the state block and the name box until a trap game replaced them, and a restart in the new
// trap game found the old poison again.
TEST_F(VaultTreasureTest, ANewChestKeepsNothingOfTheLastOneItsEndNorItsLock) {
    StartTrap(12, Board());
    chest().OnClick(0);
    ASSERT_EQ(chest().chestStatus, 2);
    EXPECT_EQ(main.places().Screen().Speaker(),
              "Chest (lock " + std::to_string(chest().trapDifficulty) + ")");

    Arrive(13);
    EXPECT_EQ(chest().chestStatus, 0);
    EXPECT_EQ(chest().trapScore, 0);
    EXPECT_EQ(chest().panelStatus, std::vector<int>(Treasure::kPanelCount, 0));
    EXPECT_EQ(TreasureLine(chest()), "chest closed | scene 1");
    EXPECT_EQ(main.places().Screen().Speaker(), "Chest") << "no lock before the trap game";

    chest().saveChestEvent = static_cast<int>(ChestEventName::Trap);
    main.game().isActable = true;
    chest().OpenTreasureChest();
    main.world.Seconds(3);
    ASSERT_EQ(chest().sceneStatus, 2);
    EXPECT_EQ(main.places().Screen().Speaker(),
              "Chest (lock " + std::to_string(chest().trapDifficulty) + ")");
    main.world.LoadNow("Main", [](Scene& scene) { BuildMainScene(scene, Settings()); });
    main.world.Frames(1);
    main.world.Seconds(3);
    Treasure& resumed = *main.places().treasure;
    ASSERT_EQ(main.places().currentPlace, &resumed);
    EXPECT_EQ(resumed.chestStatus, 0);
    EXPECT_FALSE(resumed.endGame);
    EXPECT_EQ(TreasureLine(resumed), "chest closed | scene 2");
}

}  // namespace
}  // namespace bs
