// The battle tutorial offered by the knights' hall: declining it, and the first steps of
// accepting it, with the covers leaving only the awaited control free and nothing saved.

#include <gtest/gtest.h>

#include "order/order_world.h"
#include "run/save_store.h"

namespace bs {
namespace {

using test::OrderWorld;
using Phase = BattleTutorialManager::Phase;

BattleTutorialManager& Tutorial() {
    return *BattleTutorialManager::Inst();
}

TEST(OrderTutorial, DecliningSetsTheStartingKitAndNeverComesBack) {
    OrderWorld main;
    main.Start(true);
    main.ReadAll();
    ASSERT_EQ(Tutorial().phase, Phase::StartYesNo);
    EXPECT_TRUE(Tutorial().IsInTutorial());
    EXPECT_FALSE(main.Press("place.command.4"));
    ASSERT_TRUE(main.Press("tutorial.confirm.no"));
    main.ReadAll();
    EXPECT_FALSE(Tutorial().IsInTutorial());
    EXPECT_FALSE(main.game().isNewBattleTutorial);
    EXPECT_NE(main.Message().find("What will you do?"), std::string::npos) << main.Message();
    EXPECT_FALSE(Tutorial().panelBattleTutorialCover->active);
    EXPECT_EQ(main.game().normalItemList.size(), 9u);
    // The next save keeps it done.
    ASSERT_TRUE(main.Press("place.command.4"));
    EXPECT_FALSE(SaveStore().ReadBool("IsNewBattleTutorial", true));
}

TEST(OrderTutorial, AcceptingStartsTheFixedBattleWithOnlyTheEquipmentFree) {
    OrderWorld main;
    main.Start(true);
    main.ReadAll();
    const std::string before = SaveStore().ReadText("PlaceCurrent", "");
    ASSERT_TRUE(main.Press("tutorial.confirm.yes"));
    main.ReadAll();
    ASSERT_TRUE(main.battle().inCombat);
    EXPECT_EQ(main.battle().GenerateEnemyNumber, 700);
    ASSERT_EQ(main.game().GetEquipItemCount(), 1);
    EXPECT_EQ(main.game().GetEquipItem(0)->EquipID, 5010);
    ASSERT_EQ(main.game().normalItemList.size(), 1u);
    EXPECT_EQ(main.game().normalItemList[0]->ItemID, 1);
    EXPECT_EQ(Tutorial().phase, Phase::WaitPushEquipButton);
    main.Settle();
    EXPECT_FALSE(main.Press("battle.command.6"));  // covered
    EXPECT_TRUE(main.Press("menu.open"));
    main.Settle();
    EXPECT_TRUE(main.Press("menu.tab.equip"));
    main.Settle();
    EXPECT_EQ(Tutorial().phase, Phase::WaitPushEquipItemButton);
    EXPECT_FALSE(main.Press("menu.tab.item"));
    // Nothing was saved meanwhile.
    EXPECT_EQ(SaveStore().ReadText("PlaceCurrent", ""), before);
    EXPECT_FALSE(SaveStore().ReadBool("BattleInCombat", false));
}

}  // namespace
}  // namespace bs
