// The main scene's start-up: a brand-new game, a saved place, a battle in progress, and the run
// state operations of GameManager.

#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_tutorial_manager.h"
#include "character/game_over_manager.h"
#include "character/knights_status.h"
#include "character/status_manager.h"
#include "character/storage_manager.h"
#include "collection/monster_collection.h"
#include "platform/engine.h"
#include "run/main_world.h"
#include "run/save_store.h"
#include "tower/knight.h"
#include "tower/warp_stone.h"

namespace bs {
namespace {

using PT = SaveDataManager::PlaceType;

// Copies the ItemID of each carried item in list order and keeps repeats, so comparing the result
// with a vector checks the order and number of items as well as their ids.
std::vector<int> ItemIds(const GameManager& game) {
    std::vector<int> ids;
    for (const auto* item : game.normalItemList) {
        ids.push_back(item->ItemID);
    }
    return ids;
}

// Pairs each carried piece's EquipID with its PowerUpLevel, in carrying order. GetEquipItem
// returns null for an index outside the list, so the dereference relies on i staying below
// GetEquipItemCount.
std::vector<std::pair<int, int>> Carried(const GameManager& game) {
    std::vector<std::pair<int, int>> pieces;
    for (int i = 0; i < game.GetEquipItemCount(); ++i) {
        pieces.emplace_back(game.GetEquipItem(i)->EquipID, game.GetEquipItem(i)->PowerUpLevel());
    }
    return pieces;
}

// Runs Start without storing a knight or a place and compares what the managers hold afterwards
// with fixed values. Later tests build on the same numbers: the state block repeats them, and the
// currency tests calculate from 300 blood and 100 gems.
TEST(RunStartUp, ABrandNewGameStartsWithTheTableOfValues) {
    test::MainWorld main;
    main.battleTutorialOwed = true;  // a fresh save, as the game finds it
    main.Start();
    GameManager& game = main.game();
    PlayerUnit& player = main.player();

    EXPECT_EQ(main.currentPlaceType(), PT::Knight);
    EXPECT_EQ(main.places().prevPlace, nullptr);
    // Exactly one opening is expected: Start must open the hall and must not open it a second
    // time.
    EXPECT_EQ(main.places().knight->openCount(), 1);
    EXPECT_FALSE(game.inRoom);
    EXPECT_EQ(game.currentFloor, 1);

    // Character 4 (Aldric: 7 8 5 3 4 6), health full, no bad statuses, level 1, default morale.
    EXPECT_EQ(player.nameID, 4);
    EXPECT_FLOAT_EQ(player.status.VIT, 7);
    EXPECT_FLOAT_EQ(player.status.STR, 8);
    EXPECT_FLOAT_EQ(player.status.DEX, 5);
    EXPECT_FLOAT_EQ(player.status.INT, 3);
    EXPECT_FLOAT_EQ(player.status.MEN, 4);
    EXPECT_FLOAT_EQ(player.status.AGI, 6);
    EXPECT_FLOAT_EQ(player.maxHp, 70);
    EXPECT_FLOAT_EQ(player.currentHp, 70);
    EXPECT_EQ(player.poison + player.blood + player.paralysis + player.petro + player.curse, 0);
    EXPECT_FALSE(player.isCurse);
    EXPECT_FALSE(player.bloodUP);
    EXPECT_EQ(main.world.engine().Scenes().Loaded().back()->Find<StatusManager>()->currentLevel, 1);
    EXPECT_EQ(player.moral.currentMoral, 6);

    // The slots are walked by number through a cast, and the streamed number tells which slot was
    // not empty.
    for (int slot = 0; slot < EquipSlot::kSlotCount; ++slot) {
        EXPECT_EQ(player.equipSlot.Get(static_cast<EquipSlot::Type>(slot)), nullptr) << slot;
    }
    // Pairs are EquipID and PowerUpLevel, as Carried builds them. The vectors are compared whole,
    // so these nine pieces must be carried at level 0 and in this order.
    const std::vector<std::pair<int, int>> kit = {{1010, 0},  {9010, 0},  {10010, 0},
                                                  {11020, 0}, {12010, 0}, {13010, 0},
                                                  {14030, 0}, {15010, 0}, {1, 0}};
    EXPECT_EQ(Carried(game), kit);
    // Id 1 stands four times in the list: copies are separate entries, not one entry with a count,
    // and they need not lie side by side.
    EXPECT_EQ(ItemIds(game), (std::vector<int>{1, 2, 1, 8, 9, 10, 1, 4, 1}));
    EXPECT_TRUE(game.valuableItem.Entries().empty());
    // Material entries may exist with a count of zero, whereas the valuable items above must have
    // no entries at all.
    for (const auto& [id, count] : game.materialItem01.Entries()) {
        EXPECT_EQ(count, 0) << id;
    }
    for (const auto& [id, count] : game.materialItem02.Entries()) {
        EXPECT_EQ(count, 0) << id;
    }

    EXPECT_FLOAT_EQ(game.currentBlood, 300);
    EXPECT_EQ(game.currentGem, 100);
    // The knights' hall opened with the nine lines of a new game, which use the flag up.
    EXPECT_FALSE(game.isNewGame);
    EXPECT_TRUE(game.isNewBattleTutorial);
    // ...and after them the hall offers the battle tutorial.
    EXPECT_EQ(BattleTutorialManager::Inst()->phase, BattleTutorialManager::Phase::StartYesNo);
    EXPECT_FALSE(game.isNewCharacter);  // CreateNewCharacter set it; the stored default wins
    EXPECT_FALSE(game.isDeadman);
    EXPECT_FALSE(game.isDeleteAds);
    EXPECT_FALSE(game.isNotFirstEncount);
    EXPECT_FALSE(game.lastBossAnswer01 || game.lastBossAnswer02 || game.lastBossAnswer03);
    EXPECT_FALSE(game.showEnding);
    EXPECT_TRUE(game.isActable);

    // The list must have 21 flags with just index 0 set; a list of another length fails the
    // comparison too.
    std::vector<int> warp(21, 0);
    warp[0] = 1;
    EXPECT_EQ(main.places().warpStone->warpFlagList, warp);

    const KnightsStatus& order = *KnightsStatus::Inst();
    EXPECT_EQ(order.currentKnightsLevel, 1);
    EXPECT_FLOAT_EQ(order.currentKnightsExp, 0);
    EXPECT_FLOAT_EQ(order.totalGetBlood, 0);
    EXPECT_EQ(order.deathCount + order.restartCount, 0);
    EXPECT_EQ(order.towerProgress, 1);
    EXPECT_FLOAT_EQ(order.currentMaxKnightExp, 5 * 10);  // level 1's StatusUp x magnification

    EXPECT_EQ(StorageManager::Inst()->GetCountStorageItem(), 0);
    EXPECT_EQ(StorageManager::Inst()->GetCountDeadChara(), 0);
    EXPECT_EQ(StorageManager::Inst()->expandLevel, 0);
    EXPECT_FALSE(GameOverManager::Inst()->isFirstDead);
    EXPECT_TRUE(MonsterCollection::Inst()->registeredMonsterList.empty());
    EXPECT_EQ(SaveDataManager::GetKeyString(SaveKey::PlayerNameListUsed, "4"), "4");
    EXPECT_FALSE(main.battle().inCombat);
    // Zero means that no battle was rebuilt; the test with a battle in progress expects 1 from the
    // same counter.
    EXPECT_EQ(main.battle().loadBattleStatusCount(), 0);
    EXPECT_EQ(SaveStore().ReadText("ReleaseVersion", ""), "test");
}

// The block hands its values over as text, so numbers are compared as strings. Health is one pair
// with a slash, the items are a comma-separated list in carrying order, and a knight without bad
// statuses gives the word none.
TEST(RunStartUp, TheStateBlockTellsPlaceFloorCurrenciesAndHealth) {
    test::MainWorld main;
    main.Start();
    const StateBlock block = main.world.engine().CollectState();
    EXPECT_EQ(block.Value("place"), "Knight");
    EXPECT_EQ(block.Value("floor"), "1");
    EXPECT_EQ(block.Value("blood"), "300");
    EXPECT_EQ(block.Value("gems"), "100");
    EXPECT_EQ(block.Value("hp"), "70/70");
    EXPECT_EQ(block.Value("morale"), "6");
    EXPECT_EQ(block.Value("statuses"), "none");
    EXPECT_EQ(block.Value("items"), "1,2,1,8,9,10,1,4,1");
    EXPECT_EQ(block.Value("knight"), "4 | Aldric");
}

// The first two fields are the raw numbers written to the save, the last two the places that must
// be in force after Start.
struct SavedPlaceCase {
    int current;
    int prev;
    PT expectedCurrent;
    PT expectedPrev;
};

class RunSavedPlace : public ::testing::TestWithParam<SavedPlaceCase> {};

// Both numbers are stored before Start, because Start turns them into places. The final count
// checks that the chosen place, whether saved or fallen back to, was opened once.
TEST_P(RunSavedPlace, StartsWhereTheSaveSaysOrAtTheKnightPlace) {
    test::MainWorld main;
    SaveDataManager::SetKeyValue(SaveKey::PlaceCurrent, GetParam().current);
    SaveDataManager::SetKeyValue(SaveKey::PlacePrev, GetParam().prev);
    main.Start();
    EXPECT_EQ(main.currentPlaceType(), GetParam().expectedCurrent);
    EXPECT_EQ(SaveDataManager::GetPlaceType(main.places(), main.places().prevPlace),
              GetParam().expectedPrev);
    EXPECT_EQ(main.places().currentPlace->openCount(), 1);
}

// In the first three rows the current number is valid, while the previous numbers 0 and 99 give
// Null. In the last three, 0, 22 and -3 are no place to start in, so Start falls back to Knight
// and also drops the previous place, even though 13 is a known place.
INSTANTIATE_TEST_SUITE_P(Cases, RunSavedPlace,
                         ::testing::Values(SavedPlaceCase{13, 14, PT::BaseCamp, PT::Knight},
                                           SavedPlaceCase{21, 0, PT::Peddler, PT::Null},
                                           SavedPlaceCase{2, 99, PT::TowerRoka2, PT::Null},
                                           SavedPlaceCase{0, 13, PT::Knight, PT::Null},
                                           SavedPlaceCase{22, 13, PT::Knight, PT::Null},
                                           SavedPlaceCase{-3, 13, PT::Knight, PT::Null}));

// Without a stored knight, Start creates number 4 with 70 health; here the stored id 9 must
// survive. The test stores no health, so both health values take the default of 50 and are not
// recalculated from the stored VIT of 20.
TEST(RunStartUp, AStoredKnightIsNotReplacedAndHisHealthDefaultsAsSaved) {
    test::MainWorld main;
    SaveDataManager::SetKeyValue(SaveKey::PlayerNameId, 9);
    SaveDataManager::SetKeyValue(SaveKey::PlayerVit, 20.0f);
    main.Start();
    EXPECT_EQ(main.player().nameID, 9);
    EXPECT_FLOAT_EQ(main.player().maxHp, 50);  // PlayerMaxHp absent
    EXPECT_FLOAT_EQ(main.player().currentHp, 50);
    EXPECT_FLOAT_EQ(main.player().status.VIT, 20);
    EXPECT_FALSE(main.game().isNewCharacter);
}

// The save holds place 1 and a running battle. Start must still make TowerRoka1 the current place,
// but leave it unopened and load the battle instead, hence the counts of 0 and 1.
TEST(RunStartUp, ABattleInProgressIsRebuiltInsteadOfOpeningThePlace) {
    test::MainWorld main;
    SaveDataManager::SetKeyValue(SaveKey::PlaceCurrent, 1);
    SaveDataManager::SetKeyBool(SaveKey::BattleInCombat, true);
    SaveDataManager::SetKeyValue(SaveKey::BattleGenerateEnemyNumber, 57);
    SaveDataManager::SetKeyValue(SaveKey::EnemyCurrentHp, 12.0f);
    main.Start();
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka1);
    EXPECT_EQ(main.places().currentPlace->openCount(), 0);
    EXPECT_EQ(main.battle().loadBattleStatusCount(), 1);
    EXPECT_TRUE(main.battle().inCombat);
    // This number and the enemy's health are the values stored above, which shows that the battle
    // is read back and not generated anew.
    EXPECT_EQ(main.battle().GenerateEnemyNumber, 57);
    EXPECT_FLOAT_EQ(main.battle().enemy.currentHp, 12);
    EXPECT_TRUE(main.battle().isActable);
}

TEST(RunStartUp, ASecondGameManagerNeverRegisters) {
    test::MainWorld main;
    main.Start();
    // Taken before the second manager exists, so the check below compares against the one that
    // registered first.
    GameManager* first = GameManager::Inst();
    Scene& scene = *main.world.engine().Scenes().Loaded().back();
    GameManager& second = scene.Create<GameManager>();
    // A frame passes before the checks, so work that an object does on its first frame has had its
    // chance to run.
    main.world.Frames(1);
    EXPECT_EQ(GameManager::Inst(), first);
    EXPECT_FALSE(second.IsRegisteredInstance());
    EXPECT_FALSE(second.bloodText);  // its creation work never ran
}

// Blood stays between 0 and 9999999, and gems stop at 9999. GetBlood and AddGem clamp the result,
// while ReduceBlood and ReduceGem are all or nothing: a cost above the balance returns false and
// takes nothing.
TEST(RunGameManager, CurrencyOperationsClampAndRefuseAsTheyShould) {
    test::MainWorld main;
    main.Start();
    GameManager& game = main.game();

    // 300 - 1000 would be -700, so the balance stops at 0.
    game.GetBlood(-1000, false);
    EXPECT_FLOAT_EQ(game.currentBlood, 0);
    game.GetBlood(20000000, false);
    EXPECT_FLOAT_EQ(game.currentBlood, 9999999);
    EXPECT_EQ(game.bloodText->GetText(), "9999999");
    // One more than the balance is refused; the exact balance is accepted below and leaves 0.
    EXPECT_FALSE(game.ReduceBlood(10000000));
    EXPECT_FLOAT_EQ(game.currentBlood, 9999999);
    EXPECT_TRUE(game.ReduceBlood(9999999));
    EXPECT_FLOAT_EQ(game.currentBlood, 0);

    // 100 + 9950 would be 10050, so the gems are cut to 9999, and the label must show the clamped
    // figure.
    game.AddGem(9950, false);
    EXPECT_EQ(game.currentGem, 9999);
    EXPECT_EQ(game.gemText->GetText(), "9999");
    EXPECT_FALSE(game.ReduceGem(10000));
    EXPECT_EQ(game.currentGem, 9999);
    EXPECT_TRUE(game.ReduceGem(9999));
    EXPECT_EQ(game.currentGem, 0);
}

// The second argument decides whether the blood counts for the order. The 40 does and the 15 does
// not, so both totals end at 40, not 55.
TEST(RunGameManager, BloodForTheOrderCountsTowardItsTotals) {
    test::MainWorld main;
    main.Start();
    main.game().GetBlood(40, true);
    main.game().GetBlood(15, false);
    EXPECT_FLOAT_EQ(KnightsStatus::Inst()->totalGetBlood, 40);
    EXPECT_FLOAT_EQ(KnightsStatus::Inst()->currentGetExp, 40);
}

TEST(RunGameManager, GemsAddedWithSavingReachTheDiskAtOnce) {
    test::MainWorld main;
    main.Start();
    main.game().AddGem(5, true);
    // A second PrefsFile on the same folder shows what is on disk, not what the running game holds
    // in memory. No frame passes after AddGem, so the write must happen within the call. 100 + 5
    // gives 105, and -1 would mean that the key is missing.
    PrefsFile reread(main.world.dataFolder(), PrefsFile::Durability::Unsynced);
    EXPECT_EQ(reread.ReadInt("CurrentGem", -1), 105);
}

TEST(RunGameManager, CarriedEquipmentSkipsUnknownIdsAndOutOfRangeIndices) {
    test::MainWorld main;
    main.Start();
    GameManager& game = main.game();
    // Start has handed out the starting kit, so the list is emptied for the counts below to begin
    // at zero.
    game.ClearEquipItemList();
    game.AddEquipItem(2020, 3);
    game.AddEquipItem(7777, 0);  // no row: logged, nothing added
    game.AddEquipItem(nullptr);
    // ASSERT ends the test if the count is wrong, since the next line would dereference null on an
    // empty list.
    ASSERT_EQ(game.GetEquipItemCount(), 1);
    EXPECT_EQ(game.GetEquipItem(0)->PowerUpLevel(), 3);
    EXPECT_EQ(game.GetEquipItem(1), nullptr);
    EXPECT_EQ(game.GetEquipItem(-1), nullptr);
    // An index outside the list removes nothing; index 0 then removes the one piece.
    game.RemoveAtEquipItem(5);
    EXPECT_EQ(game.GetEquipItemCount(), 1);
    game.RemoveAtEquipItem(0);
    EXPECT_EQ(game.GetEquipItemCount(), 0);
}

TEST(RunGameManager, TheCommandLockLiftsAfterTheWaitTime) {
    test::MainWorld main;
    main.Start();
    GameManager& game = main.game();
    game.isActable = false;
    game.WaitStart();
    // Half the wait must leave the lock on. The second advance brings the total to one and a half
    // times waitTime, past the end of the lock.
    main.world.Seconds(game.waitTime / 2);
    EXPECT_FALSE(game.isActable);
    main.world.Seconds(game.waitTime);
    EXPECT_TRUE(game.isActable);
}

TEST(RunGameManager, AcceptedCommandLocksSavesAndReachesThePlace) {
    test::MainWorld main;
    main.Start();
    main.world.Seconds(1);  // the opening fade
    // Knight command 0: to the warehouse keeper at once, with the hall's flag set.
    std::string reason;
    ASSERT_TRUE(main.world.engine().Press("place.command.0", &reason)) << reason;
    EXPECT_EQ(main.currentPlaceType(), PT::Storage);
    EXPECT_TRUE(main.places().knight->isOpenWarehouse);
    EXPECT_FALSE(main.game().isActable);
    // The save was made before the move, as the press is handed on.
    PrefsFile reread(main.world.dataFolder(), PrefsFile::Durability::Unsynced);
    // 14 is the Knight place, the one being left, although the game already stands in Storage. A
    // save made after the move would hold another number.
    EXPECT_EQ(reread.ReadInt("PlaceCurrent", -1), 14);
    // A press while locked is refused.
    main.world.engine().Press("place.command.4");
    EXPECT_EQ(main.currentPlaceType(), PT::Storage);
    main.ReadOpening();  // the warehouse keeper's greeting
    ASSERT_TRUE(main.world.engine().Press("place.command.4", &reason)) << reason;
    EXPECT_EQ(main.currentPlaceType(), PT::Knight);
}

TEST(RunGameManager, IsInMaxFloorFromTheTopFloorOn) {
    test::MainWorld main;
    main.Start();
    // The top floor is set by the test, so the boundary does not depend on the loaded value: 199
    // is still below it, 200 counts as reached.
    main.game().maxTowerFloor = 200;
    main.game().currentFloor = 199;
    EXPECT_FALSE(main.game().IsInMaxFloor());
    main.game().currentFloor = 200;
    EXPECT_TRUE(main.game().IsInMaxFloor());
}

}  // namespace
}  // namespace bs
