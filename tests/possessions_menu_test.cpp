// The menus as the player presses them: tabs, the item and equipment commands, the merchant's
// selling menus, and the one-change-a-turn limits of battle.

#include <gtest/gtest.h>

#include "character/equip_action.h"
#include "possessions/possessions_world.h"
#include "shell/config_manager.h"

namespace bs {
namespace {

using test::PossessionsWorld;
using Type = EquipSlot::Type;

// Each test starts its own PossessionsWorld, presses interface elements by name, and checks what
// is shown, the carried lists, the blood, the worn pieces or the saved strings. Entries are
// addressed by their position in the list, so after a removal or a change of equipment the same
// index names another entry. The menu remembers its last tab between openings, and some tests rely
// on that. The selling menus are opened by setting the shop flag and calling OpenMenu directly,
// not through "menu.open".
TEST(PossessionsMenu, PressingTheOpenMenusTabAgainClosesIt) {
    PossessionsWorld w;
    w.Start();
    w.Press("menu.open");
    EXPECT_EQ(w.menu().CurrentMenu(), MenuState::Item);
    w.Press("menu.tab.equip");
    EXPECT_TRUE(w.Shown("menu.equipment"));
    EXPECT_FALSE(w.Shown("menu.items"));
    w.Press("menu.tab.equip");
    EXPECT_FALSE(w.menu().IsOpen());
    EXPECT_FALSE(w.Shown("menu.window"));
    // The settings panel belongs to ConfigManager and not to the menu, so closing the menu has to
    // hide it as well.
    w.Press("menu.open");
    w.Press("menu.tab.config");
    EXPECT_TRUE(ConfigManager::Inst()->IsPanelShown());
    w.Press("menu.close");
    EXPECT_FALSE(ConfigManager::Inst()->IsPanelShown());
}

TEST(PossessionsMenu, ThrowingAwayTakesTheChosenEntrySellingTheFirst) {
    PossessionsWorld w;
    w.Start();
    // Item 1 stands at positions 0, 2 and 4, so the order of what is left tells which copy was
    // removed.
    w.SetItems({1, 2, 1, 7, 1});
    w.Press("menu.open");
    w.Press("menu.item.4");
    w.Press("menu.item.dispose");
    w.Press("menu.confirm.no");
    EXPECT_EQ(w.Items(), (std::vector<int>{1, 2, 1, 7, 1}));
    // The entry is chosen again after the refusal, so the test does not depend on the selection
    // outliving the question.
    w.Press("menu.item.4");
    w.Press("menu.item.dispose");
    w.Press("menu.confirm.yes");
    // Removing position 4 leaves 1, 2, 1, 7; removing the first copy would have left 2, 1, 7, 1.
    EXPECT_EQ(w.Items(), (std::vector<int>{1, 2, 1, 7}));
    EXPECT_EQ(w.canvas().FindAs<ui::Text>("menu.desc.text")->GetText(), "You threw away Herb.");
    w.menu().CloseMenu();

    // The merchant's selling menu: the third herb sells the first, at a third of 100.
    w.game().currentBlood = 0;
    // The flag must be set before the menu opens, and closing the menu has to clear it again, as
    // the last check shows.
    w.items().isItemShop = true;
    w.menu().OpenMenu(MenuState::ItemShop);
    EXPECT_FALSE(w.Shown("menu.item.use"));
    EXPECT_EQ(w.canvas().FindAs<ui::Text>("menu.item.2.price.text")->GetText(), "33");
    w.Press("menu.item.2");
    w.Press("menu.item.sell");
    // From 1, 2, 1, 7 the sale leaves 2, 1, 7; taking the pressed position 2 would have left 1, 2,
    // 7.
    EXPECT_EQ(w.Items(), (std::vector<int>{2, 1, 7}));
    EXPECT_EQ(w.game().currentBlood, 33);
    w.Press("menu.close");
    EXPECT_FALSE(w.items().isItemShop);
}

TEST(PossessionsMenu, CommandsWithoutASelectionDoNothing) {
    PossessionsWorld w;
    w.Start();
    w.SetItems({1});
    w.Press("menu.open");
    // Opening the menu selects nothing, so both commands find no entry to act on, although the
    // list holds one.
    w.Press("menu.item.use");
    w.Press("menu.item.dispose");
    EXPECT_FALSE(w.Shown("menu.confirm"));
    w.Press("menu.tab.equip");
    w.Press("menu.equip.main");
    w.Press("menu.equip.dispose");
    EXPECT_FALSE(w.Shown("menu.confirm"));
    EXPECT_EQ(w.Items(), (std::vector<int>{1}));
}

TEST(PossessionsMenu, EquippingAWeaponChangesTheActionsAndTheStatistics) {
    PossessionsWorld w;
    w.Start();
    // The carried list and the worn pieces are emptied first, so that position 0 is surely the
    // sword 1010.
    w.game().ClearEquipItemList();
    w.game().AddEquipItem(1010, 2);
    w.game().AddEquipItem(2020, 0);
    w.player().equipSlot.DeleteEquip();
    // The statistics are recalculated before ATK is read, so that the comparison starts from a
    // knight who wears nothing.
    w.player().StatusCalc();
    const float bare = w.player().status.ATK;
    w.Press("menu.open");
    w.Press("menu.tab.equip");
    w.Press("menu.equip.0");
    EXPECT_TRUE(w.Shown("menu.preview"));
    EXPECT_EQ(w.canvas().FindAs<ui::Text>("menu.preview.name")->GetText(), "Old Sword+2");
    w.Press("menu.equip.main");
    EXPECT_EQ(w.player().equipSlot.GetEquipItem(Type::RightHand)->EquipID, 1010);
    // Putting a piece on takes it out of the carried list, so the axe 2020 moves up to position 0.
    EXPECT_EQ(w.Carried(), (std::vector<int>{2020}));
    EXPECT_GT(w.player().status.ATK, bare);

    EquipAction actions(w.player().equipSlot);
    actions.Init();
    ASSERT_NE(actions.action01, nullptr);
    EXPECT_EQ(actions.action01->ActionName_En, "Slash");
    EXPECT_EQ(actions.slot02, 2);

    // The two-handed axe returns the sword.
    w.Press("menu.equip.0");
    w.Press("menu.equip.main");
    EXPECT_EQ(w.Carried(), (std::vector<int>{1010}));
    // The power-up travels with the piece: the sword was worn at level 2 and comes back at level
    // 2.
    EXPECT_EQ(w.game().GetEquipItem(0)->PowerUpLevel(), 2);
    // Taking it off.
    w.Press("menu.equip.slot.0");
    // One button both equips and removes; its label depends on whether a carried entry or a worn
    // slot is selected.
    EXPECT_EQ(w.canvas().FindAs<ui::Button>("menu.equip.main")->Label().GetText(), "Remove");
    w.Press("menu.equip.main");
    EXPECT_TRUE(w.player().equipSlot.IsEmpty(Type::RightHand));
    EXPECT_EQ(w.Carried(), (std::vector<int>{1010, 2020}));
    // The list is saved as id:power-up pairs in carried order, without a separate save call in the
    // test.
    EXPECT_EQ(SaveDataManager::GetKeyString(SaveKey::EquipList, ""), "0;1010:2,2020:0");
}

TEST(PossessionsMenu, OneEquipmentChangeATurnInBattle) {
    PossessionsWorld w;
    w.Start();
    w.game().ClearEquipItemList();
    w.game().AddEquipItem(1010, 0);
    w.game().AddEquipItem(9010, 0);
    w.player().equipSlot.DeleteEquip();
    w.battle().inCombat = true;
    // With this set, a change of equipment is expected to use up the turn's action too, so isActed
    // is checked beside onetimeChangeEquip.
    w.battle().changeEquipIsActed = true;
    w.Press("menu.open");
    w.Press("menu.tab.equip");
    w.Press("menu.equip.0");
    w.Press("menu.equip.main");
    EXPECT_FALSE(w.menu().IsOpen());
    EXPECT_TRUE(w.battle().onetimeChangeEquip);
    EXPECT_TRUE(w.battle().isActed);
    // The first nine characters cover the right hand alone; the other slots are not compared.
    EXPECT_EQ(SaveDataManager::GetKeyString(SaveKey::EquippedList, "").substr(0, 9), "0;1010:0,");
    w.Press("menu.open");
    EXPECT_FALSE(w.Pressable("menu.tab.equip"));
    EXPECT_TRUE(w.Pressable("menu.tab.item"));
    // Taking off counts the same once the next turn allows a change again.
    w.menu().CloseMenu();
    // The limit is lifted by hand in place of playing a turn.
    w.battle().onetimeChangeEquip = false;
    w.Press("menu.open");  // the equipment menu again, the last one opened
    w.Press("menu.equip.slot.0");
    w.Press("menu.equip.main");
    EXPECT_TRUE(w.battle().onetimeChangeEquip);
    EXPECT_TRUE(w.player().equipSlot.IsEmpty(Type::RightHand));
}

TEST(PossessionsMenu, SellingOrThrowingAWornPieceEmptiesItsSlotAndTheStatisticsFollow) {
    PossessionsWorld w;
    w.Start();
    w.game().ClearEquipItemList();
    w.player().equipSlot.DeleteEquip();
    w.player().equipSlot.SetEquipItem(Type::RightHand, 2020, 3);
    w.player().equipSlot.SetEquipItem(Type::Helm, 11020, 0);
    w.player().StatusCalc();
    const float armed = w.player().status.ATK;
    w.game().currentBlood = 0;
    w.items().isItemShop = true;
    w.menu().OpenMenu(MenuState::EquipShop);
    w.Press("menu.equip.slot.0");
    w.Press("menu.equip.sell");
    EXPECT_EQ(w.game().currentBlood, 100);  // 301 / 3, power-up aside
    EXPECT_TRUE(w.player().equipSlot.IsEmpty(Type::RightHand));
    // The test does not call StatusCalc after the sale, so the fall in ATK shows that selling
    // recalculates the statistics itself.
    EXPECT_LT(w.player().status.ATK, armed);
    w.Press("menu.close");

    w.Press("menu.open");  // the selling menu's window was the equipment menu's
    EXPECT_EQ(w.menu().CurrentMenu(), MenuState::Equip);
    w.Press("menu.equip.slot.3");
    w.Press("menu.equip.dispose");
    w.Press("menu.confirm.yes");
    EXPECT_TRUE(w.player().equipSlot.IsEmpty(Type::Helm));
    // Unlike a piece taken off, a sold or thrown piece does not go back to the carried list.
    EXPECT_TRUE(w.Carried().empty());
}

TEST(PossessionsMenu, TheStoresShowTheirEntriesAndThrowAwayAStackWhole) {
    PossessionsWorld w;
    w.Start();
    // The two stores treat duplicates differently: each valuable is an entry with a cell of its
    // own, while materials are counted per id.
    w.game().valuableItem.AddItem(29);
    w.game().valuableItem.AddItem(29);
    w.game().materialItem01.AddItem(2);
    w.game().materialItem01.AddItem(2);
    w.Press("menu.open");
    w.Press("menu.store.1");
    EXPECT_TRUE(w.Shown("menu.store.cell.1"));
    EXPECT_FALSE(w.Shown("menu.store.cell.2"));
    EXPECT_FALSE(w.Shown("menu.item.0"));
    w.Press("menu.store.cell.0");
    w.Press("menu.item.dispose");
    w.Press("menu.confirm.yes");
    EXPECT_EQ(w.game().valuableItem.inventoryList(), (std::vector<int>{29}));
    w.Press("menu.store.cell.0");
    w.Press("menu.item.use");
    EXPECT_TRUE(w.game().valuableItem.inventoryList().empty());

    w.Press("menu.store.2");
    // Every material of the store shows, at 0 too.
    EXPECT_TRUE(w.Shown("menu.store.cell.2"));
    // Cell 1 holds material 2, and a single yes takes its count from 2 to 0.
    w.Press("menu.store.cell.1");
    w.Press("menu.item.dispose");
    w.Press("menu.confirm.yes");
    EXPECT_EQ(w.game().materialItem01.GetCount(2), 0);
}

}  // namespace
}  // namespace bs
