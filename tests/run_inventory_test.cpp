// The stores of valuable items and materials, and the interface flags GameManager follows every
// frame.

#include <gtest/gtest.h>

#include "character/new_inventory.h"
#include "run/main_world.h"

namespace bs {
namespace {

using Entries = std::vector<std::pair<int, int>>;

// Checks how NewInventory fills, refuses and frees its places, and how GameManager's flags reach
// the covers on screen. The constructor takes the cap of one stack and then the number of places;
// a cap of 0 turns stacking off, so each copy takes a place of its own. The covers are brought up
// to date as a frame is stepped, so a flag is set first and its cover read after.
TEST(RunNewInventory, StackModeKeepsFirstAddedOrderAndReusesTheLatestFreedPlace) {
    NewInventory store(3, 4);
    for (int id : {5, 2, 5, 9}) {
        ASSERT_EQ(store.AddItem(id), NewInventory::AddResult::Added);
    }
    EXPECT_EQ(store.Entries(), (Entries{{5, 2}, {2, 1}, {9, 1}}));
    // RemoveItem drops the whole stack, here both copies of 5, whereas ReduceItemById takes away
    // one.
    store.RemoveItem(5);
    store.RemoveItem(9);
    store.AddItem(7);  // takes 9's place, the most recently freed
    store.AddItem(8);  // then 5's
    EXPECT_EQ(store.Entries(), (Entries{{8, 1}, {2, 1}, {7, 1}}));
}

TEST(RunNewInventory, AFullStackOrStoreRefusesWithItsReason) {
    NewInventory store(2, 2);
    store.AddItem(1);
    store.AddItem(1);
    EXPECT_EQ(store.AddItem(1), NewInventory::AddResult::StackFull);
    EXPECT_EQ(store.GetCount(1), 2);
    store.AddItem(2);
    EXPECT_EQ(store.AddItem(3), NewInventory::AddResult::StoreFull);
    EXPECT_EQ(store.GetCount(3), 0);

    NewInventory list(0, 2);
    list.AddItem(29);
    list.AddItem(29);
    EXPECT_EQ(list.AddItem(28), NewInventory::AddResult::StoreFull);
    EXPECT_EQ(list.GetCount(29), 2);
    EXPECT_TRUE(list.ReduceItemById(29));
    EXPECT_EQ(list.inventoryList(), (std::vector<int>{29}));
}

TEST(RunNewInventory, MaterialsAreAllShownAtZeroAndAStackAtZeroGoes) {
    NewInventory store(9, 10);
    store.minMaterialID = 1;
    store.maxMaterialID = 3;
    // Puts in a stack of zero for each id from the minimum to the maximum, both included. Id 2
    // then goes to 1 and back to 0, which removes it, unlike the untouched zeros.
    store.MaterialInit();
    EXPECT_EQ(store.Entries(), (Entries{{1, 0}, {2, 0}, {3, 0}}));
    store.AddItem(2);
    EXPECT_TRUE(store.ReduceItemById(2));
    EXPECT_EQ(store.Entries(), (Entries{{1, 0}, {3, 0}}));
    EXPECT_FALSE(store.ReduceItemById(2));
}

TEST(RunGameManagerView, CoversFollowTheirFlagsEveryFrame) {
    test::MainWorld main;
    main.Start();
    GameManager& game = main.game();
    game.showDummyCommand = true;
    main.world.Frames(1);
    EXPECT_TRUE(game.dummyCommand->active);
    game.showDummyCommand = false;
    main.battle().isActable = false;
    main.world.Frames(1);
    EXPECT_FALSE(game.dummyCommand->active);
    EXPECT_TRUE(game.menuButtonCover->active);
    // With the battle actable again, only the controller cover can keep the menu button covered.
    main.battle().isActable = true;
    game.SetControllerCover(true);
    main.world.Frames(1);
    EXPECT_TRUE(game.menuButtonCover->active);
    EXPECT_TRUE(game.retireCover->active);
    game.SetControllerCover(false);
    main.world.Frames(1);
    EXPECT_FALSE(game.menuButtonCover->active);

    int cancelled = 0;
    game.SetCancel([&] { ++cancelled; });
    EXPECT_TRUE(game.cancelButton->active);
    // One click runs the callback once and hides the button without a frame being stepped.
    game.OnClickCancel();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(game.cancelButton->active);
}

TEST(RunGameManagerView, TheMoraleImageIsRedExactlyForARevivedKnight) {
    test::MainWorld main;
    main.Start();
    main.game().DeadmanSwitcher(true);
    EXPECT_EQ(main.game().moralImage->color, Color::Hex(0xff0000));
    main.game().DeadmanSwitcher(false);
    EXPECT_EQ(main.game().moralImage->color, Color::White());
}

}  // namespace
}  // namespace bs
