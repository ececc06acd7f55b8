// Items: every effect kind in and out of battle with its refusals, consumption order, loot into
// a full store and the make-room flow, sale and shop prices, buying, and the save of every
// container.

#include <gtest/gtest.h>

#include "character/item_effect.h"
#include "data/data_manager.h"
#include "possessions/possessions_world.h"
#include "run/save_store.h"
#include "shell/text_manager.h"

namespace bs {
namespace {

using test::PossessionsWorld;

// Reads through the pointer without a check, so the id must be in the item table and the world
// must have been started first.
const Entity_ItemData::Param& Row(int id) {
    return *DataManager::Inst()->GetItemData(id);
}

TEST(PossessionsItemEffect, EveryEffectKindDoesWhatItSays) {
    struct Case {
        const char* name;
        int item;
        // Copied into the battle's inCombat flag before the item is used; the same item can be
        // allowed on one side and refused on the other, as smoke and the warp stone show.
        bool inBattle;
        // Runs after the common setup of 100 out of 100 health, so a case states just what differs
        // from a healthy knight outside trouble.
        std::function<void(PossessionsWorld&)> before;
        // Expected both as the return value of UseItem and as the loss of one unit from the list.
        bool consumed;
        std::function<void(PossessionsWorld&)> check;
        // Matched as a substring, so a case can name the telling part of a longer text.
        const char* message;  // a part of what the player is told
    };
    // The kinds come in pairs where possible, one use that works and one that is refused and
    // leaves the item in the list. The herb at 95 of 100 shows that the message reports the item's
    // volume: it says 30 although 5 are gained.
    const Case cases[] = {
        {"herb heals its volume and cures paralysis", 1, false,
         [](auto& w) {
             w.player().currentHp = 50;
             w.player().paralysis = 2;
         },
         true,
         [](auto& w) {
             EXPECT_EQ(w.player().currentHp, 80);
             EXPECT_EQ(w.player().paralysis, 0);
         },
         "You heal 30."},
        {"herb heals no more than the maximum", 1, true,
         [](auto& w) { w.player().currentHp = w.player().maxHp - 5; }, true,
         [](auto& w) { EXPECT_EQ(w.player().currentHp, w.player().maxHp); }, "You heal 30."},
        {"herb at full health stays", 1, false, [](auto&) {}, false, [](auto&) {},
         "That cannot be used now."},
        {"antidote cures poison", 2, false, [](auto& w) { w.player().poison = 3; }, true,
         [](auto& w) { EXPECT_EQ(w.player().poison, 0); }, "Poison gone."},
        {"antidote without poison stays and names poison", 2, false, [](auto&) {}, false,
         [](auto&) {}, "You are not suffering from Poison"},
        {"softener cures petrification", 3, true, [](auto& w) { w.player().petro = 2; }, true,
         [](auto& w) { EXPECT_EQ(w.player().petro, 0); }, "Stone gone."},
        {"softener without petrification stays", 3, false, [](auto&) {}, false, [](auto&) {},
         "not suffering"},
        {"holy water lifts the curse", 4, false,
         [](auto& w) {
             // The curse is held as a counter and as a separate flag, and the cure has to clear
             // both.
             w.player().curse = 4;
             w.player().isCurse = true;
         },
         true,
         [](auto& w) {
             EXPECT_EQ(w.player().curse, 0);
             EXPECT_FALSE(w.player().isCurse);
         },
         "Curse gone."},
        {"holy water without a curse stays", 4, false, [](auto&) {}, false, [](auto&) {},
         "not suffering"},
        {"smoke is for battle only", 5, false, [](auto&) {}, false, [](auto&) {},
         "That cannot be used now."},
        {"smoke in battle escapes", 5, true, [](auto&) {}, true,
         [](auto& w) { EXPECT_TRUE(w.battle().isEscape); }, "You vanish in smoke."},
        {"smoke when escape is barred stays", 5, true, [](auto& w) { w.game().inRoom = true; },
         false, [](auto&) {}, "You cannot escape."},
        {"warp stone is refused in battle", 6, true, [](auto&) {}, false, [](auto&) {},
         "That cannot be used now."},
        {"warp stone takes the knight home, healed and cured", 6, false,
         [](auto& w) {
             // A floor far from 1 together with low health and two ailments makes each part of the
             // journey home visible in the checks.
             w.game().currentFloor = 57;
             w.player().currentHp = 3;
             w.player().poison = 2;
             w.player().curse = 1;
         },
         true,
         [](auto& w) {
             EXPECT_EQ(w.game().currentFloor, 1);
             EXPECT_EQ(w.player().currentHp, w.player().maxHp);
             EXPECT_EQ(w.player().poison, 0);
             EXPECT_EQ(w.player().curse, 0);
         },
         ""},
        {"elixir heals fully and cures all", 7, false,
         [](auto& w) {
             // Bleeding and petrification are set here, two ailments that the warp stone case
             // leaves out.
             w.player().currentHp = 1;
             w.player().blood = 2;
             w.player().petro = 1;
         },
         true,
         [](auto& w) {
             EXPECT_EQ(w.player().currentHp, w.player().maxHp);
             EXPECT_EQ(w.player().blood, 0);
             EXPECT_EQ(w.player().petro, 0);
         },
         "Restored."},
        {"chalice doubles blood rewards", 8, false, [](auto&) {}, true,
         [](auto& w) {
             EXPECT_TRUE(w.player().bloodUP);
             EXPECT_TRUE(w.Shown("knight.chalice")) << "the icon follows at once";
             // Outside battle the menu's box tells it, with the knight's name filled in, and
             // nothing is left over the speaker plate.
             EXPECT_EQ(w.Messages().find("{Player}"), std::string::npos) << w.Messages();
             EXPECT_EQ(TextManager::Inst()->itemDescText->GetText(), "");
         },
         "Blood flows for Aldric."},
        {"wine raises morale by its volume", 10, false,
         [](auto& w) { w.player().moral.currentMoral = 4; }, true,
         [](auto& w) { EXPECT_EQ(w.player().moral.currentMoral, 7); }, "Courage."},
        {"wine at full morale stays", 10, false,
         [](auto& w) { w.player().moral.currentMoral = w.player().moral.maxMoral; }, false,
         [](auto&) {}, "That cannot be used now."},
        {"pardon ends the dead man", 11, false, [](auto& w) { w.game().DeadmanSwitcher(true); },
         true, [](auto& w) { EXPECT_FALSE(w.game().isDeadman); }, "Pardoned."},
        {"pardon for a living knight stays", 11, false, [](auto&) {}, false, [](auto&) {},
         "That cannot be used now."},
        {"a doll is never used", 12, false, [](auto&) {}, false, [](auto&) {},
         "That cannot be used now."},
        {"a bomb in battle is consumed (the battle performs the action)", 9, true, [](auto&) {},
         true, [](auto&) {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so flags such as bloodUP, isEscape or inRoom cannot carry
        // over into the next one.
        PossessionsWorld w;
        w.Start();
        // Two units of the tested item behind a different one show that exactly one unit goes and
        // that its neighbour stays.
        w.SetItems({7, c.item, c.item});
        // Fixed health makes the herb's numbers exact: 50 plus 30 is 80, whatever the knight
        // starts the game with.
        w.player().maxHp = 100;
        w.player().currentHp = 100;
        w.battle().inCombat = c.inBattle;
        c.before(w);
        // The second argument selects the store the unit is taken from, 0 for normal items here
        // and 1 for valuables in the next test.
        const bool used = ItemEffect::UseItem(Row(c.item), 0);
        EXPECT_EQ(used, c.consumed);
        EXPECT_EQ(w.Items(), c.consumed ? (std::vector<int>{7, c.item})
                                        : (std::vector<int>{7, c.item, c.item}));
        c.check(w);
        EXPECT_NE(w.Messages().find(c.message), std::string::npos) << w.Messages();
    }
}

TEST(PossessionsItemEffect, AValuableItemIsTakenFromTheValuableStore) {
    PossessionsWorld w;
    w.Start();
    w.game().valuableItem.AddItem(29);
    w.game().valuableItem.AddItem(28);
    // Both the success and the right store are checked: 29 leaves the valuables and 28 keeps its
    // place.
    EXPECT_TRUE(ItemEffect::UseItem(Row(29), 1));
    EXPECT_EQ(w.game().valuableItem.inventoryList(), (std::vector<int>{28}));
    EXPECT_FALSE(ItemEffect::UseItem(Row(28), 1));  // ItemUse 0: never
    EXPECT_EQ(w.game().valuableItem.inventoryList(), (std::vector<int>{28}));
    // Nothing of it left: no effect for free.
    EXPECT_FALSE(ItemEffect::UseItem(Row(29), 1));
}

TEST(PossessionsItemEffect, AnItemUsedInBattleEndsItemUseForTheTurnAndSaves) {
    PossessionsWorld w;
    w.Start();
    w.SetItems({1, 1});
    w.battle().inCombat = true;
    // Set for the check further down that using the item also counts as the knight's action for
    // the turn.
    w.battle().useItemIsActed = true;
    w.player().maxHp = 100;
    // The herb is refused at full health, so the knight has to be hurt for the use to go through.
    w.player().currentHp = 10;
    w.Press("menu.open");
    w.Press("menu.item.1");
    w.Press("menu.item.use");
    EXPECT_TRUE(w.battle().onetimeUseItem);
    EXPECT_TRUE(w.battle().isActed);
    EXPECT_FALSE(w.menu().IsOpen());
    // The test does not call Save itself. Using the item has already written the list, and of the
    // two herbs one is left.
    EXPECT_EQ(SaveDataManager::GetKeyString(SaveKey::ItemList, ""), "1");
    // The item tab is covered for the rest of the turn.
    w.Press("menu.open");
    // Reopening the menu does not give a second use in the same turn, but equipment stays
    // reachable.
    EXPECT_FALSE(w.Pressable("menu.tab.item"));
    EXPECT_TRUE(w.Pressable("menu.tab.equip"));
}

TEST(PossessionsItemManager, SalePricesAndShopPrices) {
    struct Case {
        float price;
        bool discount;
        int shop;
        int sold;
    };
    // The shop price is truncated after the discount of 30 percent, so 15 becomes 10.5 and then
    // 10. The sale price is a third of the full price, also truncated: 99.9 gives 33 and 2 gives
    // 0. The discount leaves it alone, as 100 sells for 33 either way.
    const Case cases[] = {
        {100, false, 100, 33}, {2, false, 2, 0},       {100, true, 70, 33},
        {15, true, 10, 5},     {99.9f, false, 99, 33}, {0, true, 0, 0},
    };
    PossessionsWorld w;
    w.Start();
    for (const Case& c : cases) {
        // All cases share one world, so the flag must be set for each of them, including back to
        // false.
        w.items().isDiscount = c.discount;
        EXPECT_EQ(w.items().GetSalePrice(c.price), c.shop) << c.price;
        Entity_ItemData::Param item;
        item.ItemPrice = c.price;
        Entity_EquipList::Param piece;
        piece.Price = c.price;
        piece.SetPowerUpLevel(5);  // power-up does not change the sale price
        EXPECT_EQ(ItemManager::SellPrice(item), c.sold) << c.price;
        // Items and equipment have separate overloads that must agree on the same price.
        EXPECT_EQ(ItemManager::SellPrice(piece), c.sold) << c.price;
    }
}

TEST(PossessionsItemManager, CountsAndValuables) {
    PossessionsWorld w;
    w.Start();
    w.SetItems({1, 2, 1});
    w.game().valuableItem.AddItem(28);
    w.game().valuableItem.AddItem(28);
    EXPECT_EQ(w.items().GetCountItem(1), 2);
    // Counting covers the valuable store too, and that store keeps duplicates, so the two units of
    // 28 are both found.
    EXPECT_EQ(w.items().GetCountItem(ItemManager::ItemType::KeyOfThieves), 2);
    EXPECT_EQ(w.items().GetCountItem(5), 0);
    // Goes by the item's data and not by what is held: 29 is not in any store here. An id without
    // a row, such as 404, counts as not valuable.
    EXPECT_TRUE(w.items().IsValuableItem(29));
    EXPECT_FALSE(w.items().IsValuableItem(1));
    EXPECT_FALSE(w.items().IsValuableItem(404));
    // Removing by position removes the first entry of that item.
    w.SetItems({2, 1, 2, 1});
    // Position 3 holds the second unit of item 1, but the unit at position 1 is the one that goes.
    // Removing position 3 itself would leave 2, 1, 2.
    w.items().RemoveNormalItem(3);
    EXPECT_EQ(w.Items(), (std::vector<int>{2, 2, 1}));
}

TEST(PossessionsItemManager, LootIntoAFullListAsksAndIsLostWhenRefused) {
    PossessionsWorld w;
    w.Start();
    // The limit is lowered to the size of the list, so the very next piece of loot finds it full.
    w.items().maxQuantityOfNormalItems = 3;
    w.SetItems({1, 2, 7});
    // The loot is not added yet. It stays pending while isAdjustmentNow is set, and the player's
    // answer decides about it.
    w.items().GetNormalItem(8);
    EXPECT_TRUE(w.items().isAdjustmentNow);
    EXPECT_TRUE(w.Shown("confirm"));
    EXPECT_NE(w.Messages().find("Your pack is full."), std::string::npos) << w.Messages();
    w.Press("confirm.no");
    // Refusing ends the adjustment completely; a flag left on would keep the game in the make-room
    // state.
    EXPECT_FALSE(w.items().isAdjustmentNow);
    EXPECT_FALSE(w.game().showDummyCommand);
    EXPECT_EQ(w.Items(), (std::vector<int>{1, 2, 7}));
}

TEST(PossessionsItemManager, MakingRoomForLootThenTakingIt) {
    PossessionsWorld w;
    w.Start();
    w.items().maxQuantityOfNormalItems = 3;
    w.SetItems({1, 2, 7});
    w.items().GetNormalItem(8);
    w.Press("confirm.yes");
    EXPECT_TRUE(w.menu().IsOpen());
    // While room is being made the menu cannot be closed in the usual way. The cancel button of
    // the HUD is the way out, because it is what settles the pending loot.
    EXPECT_TRUE(w.game().showDummyCommand);
    EXPECT_TRUE(w.game().isMenuButtonNotActable);
    EXPECT_FALSE(w.Pressable("menu.close"));
    // Cancelling with the list still full asks again.
    w.Press("hud.cancel");
    // Three of three places are still taken, so the loot cannot be placed and the question returns
    // instead of the item being dropped silently.
    EXPECT_TRUE(w.Shown("confirm"));
    w.Press("confirm.yes");
    // Index 1 is item 2. Throwing it away leaves 1 and 7, and the pending 8 does not arrive until
    // cancel is pressed.
    w.Press("menu.item.1");
    w.Press("menu.item.dispose");
    w.Press("menu.confirm.yes");
    EXPECT_EQ(w.Items(), (std::vector<int>{1, 7}));
    w.Press("hud.cancel");
    // The same button that asked again before now finds a free place, so it appends the loot,
    // closes the menu and releases the lock.
    EXPECT_EQ(w.Items(), (std::vector<int>{1, 7, 8}));
    EXPECT_FALSE(w.items().isAdjustmentNow);
    EXPECT_FALSE(w.menu().IsOpen());
    EXPECT_FALSE(w.game().isMenuButtonNotActable);
}

TEST(PossessionsItemManager, EquipmentLootArrivesAtPowerUpZeroOnceThereIsRoom) {
    PossessionsWorld w;
    w.Start();
    w.items().maxQuantityOfEquipItems = 2;
    // Start may have handed out equipment, and the limit of 2 has to be met by exactly the two
    // pieces added here.
    w.game().ClearEquipItemList();
    w.game().AddEquipItem(1010, 3);
    w.game().AddEquipItem(9010, 1);
    w.items().GetEquipItem(2020);
    w.Press("confirm.yes");
    // The kind of loot decides which page opens, so the player lands on the list that is full.
    EXPECT_EQ(w.menu().CurrentMenu(), MenuState::Equip);
    w.Press("menu.equip.0");
    w.Press("menu.equip.dispose");
    w.Press("menu.confirm.yes");
    w.Press("hud.cancel");
    EXPECT_EQ(w.Carried(), (std::vector<int>{9010, 2020}));
    // The discarded piece at index 0 had level 3. The new one must not inherit that, and the piece
    // that moved up must keep its own level 1.
    EXPECT_EQ(w.game().GetEquipItem(1)->PowerUpLevel(), 0);
    EXPECT_EQ(w.game().GetEquipItem(0)->PowerUpLevel(), 1);
}

TEST(PossessionsItemManager, AFullValuableStoreAndAFullStack) {
    PossessionsWorld w;
    w.Start();
    w.game().valuableItem.inventoryCapacity = 1;
    w.game().valuableItem.AddItem(28);
    // Valuables ask the same question as normal items when their store is full, and refusing loses
    // the new one.
    w.items().GetValuableItem(29);
    EXPECT_TRUE(w.items().isAdjustmentNow);
    w.Press("confirm.no");
    EXPECT_EQ(w.game().valuableItem.inventoryList(), (std::vector<int>{28}));

    // A unit past the stack's limit is lost without a question.
    w.game().materialItem01.stackQuantity = 2;
    // Three units against a stack limit of 2: the third is dropped, with neither an error nor the
    // make-room flow.
    for (int i = 0; i < 3; ++i) {
        w.items().GetMaterialItem(2);
    }
    EXPECT_EQ(w.game().materialItem01.GetCount(2), 2);
    EXPECT_FALSE(w.items().isAdjustmentNow);
    w.items().GetMaterialItem(5);
    // The item's id decides which of the two material stores receives it: 2 went to the first, 5
    // goes to the second.
    EXPECT_EQ(w.game().materialItem02.GetCount(5), 1);
}

TEST(PossessionsShop, BuyingForBloodWithAndWithoutTheDiscount) {
    PossessionsWorld w;
    w.Start();
    // Enough for one herb at 100 and no more, which leaves 20 and makes the second attempt fail
    // for lack of blood.
    w.game().currentBlood = 120;
    w.SetItems({});
    w.items().GenerateItemShopList({1, 7});
    w.items().OpenItemShop();
    w.Press("shop.item.0");
    w.Press("shop.items.buy");
    EXPECT_EQ(w.game().currentBlood, 20);
    EXPECT_EQ(w.Items(), (std::vector<int>{1}));
    // Not enough blood: nothing changes.
    w.Press("shop.item.0");
    w.Press("shop.items.buy");
    EXPECT_EQ(w.game().currentBlood, 20);
    EXPECT_EQ(w.Items(), (std::vector<int>{1}));
    // The discount: 15 costs 10.
    w.items().isDiscount = true;
    // The price labels are refreshed by this call after the flag is changed directly, so the text
    // below shows the reduced price.
    w.items().UpdateItemButtonList();
    EXPECT_EQ(w.canvas().FindAs<ui::Text>("shop.item.1.price.text")->GetText(), "10");
    w.Press("shop.item.1");
    w.Press("shop.items.buy");
    // The 20 left from the first purchase less the reduced 10. At the full price of 15 it would be
    // 5, so the discount applies to the payment and not just to the label.
    EXPECT_EQ(w.game().currentBlood, 10);
    EXPECT_FALSE(w.Pressable("shop.items.ad"));
    w.Press("shop.items.leave");
    EXPECT_FALSE(w.items().IsShopOpen());
}

TEST(PossessionsShop, AFullListRefusesToBuyAndEquipmentArrivesCarried) {
    PossessionsWorld w;
    w.Start();
    // Plenty of blood, so the refusal that follows can come from nothing but the full list.
    w.game().currentBlood = 1000;
    w.items().maxQuantityOfNormalItems = 1;
    w.SetItems({2});
    w.items().GenerateItemShopList({1});
    w.items().OpenItemShop();
    w.Press("shop.item.0");
    w.Press("shop.items.buy");
    EXPECT_EQ(w.game().currentBlood, 1000);
    EXPECT_EQ(w.Items(), (std::vector<int>{2}));
    w.items().CloseShop();

    w.game().ClearEquipItemList();
    w.items().GenerateEquipShopList({2020});
    w.items().OpenEquipShop();
    w.Press("shop.item.0");
    EXPECT_TRUE(w.Shown("shop.preview"));
    w.Press("shop.equipment.buy");
    // Equipment is paid for with the same blood as items; this piece costs 301 and goes to the
    // carried list, not onto the knight.
    EXPECT_EQ(w.game().currentBlood, 1000 - 301);
    EXPECT_EQ(w.Carried(), (std::vector<int>{2020}));
}

TEST(PossessionsShop, TheDiscountIsSaved) {
    PossessionsWorld w;
    w.Start();
    w.items().isDiscount = true;
    w.save().Save();
    // Closing the store and opening it again on the same folder makes the second Start read what
    // was saved, not what the open store still holds.
    CloseSaveStore();
    OpenSaveStore(w.world.dataFolder(), PrefsFile::Durability::Unsynced);
    w.Start();
    EXPECT_TRUE(w.items().isDiscount);
}

TEST(PossessionsSave, EveryContainerSurvivesWithItsOrderAndPowerUp) {
    PossessionsWorld w;
    w.Start();
    // An id that appears twice, with another between, would expose a save that sorts, groups or
    // merges the list.
    w.SetItems({7, 1, 2, 1});
    w.game().valuableItem.AddItem(29);
    w.game().valuableItem.AddItem(28);
    w.game().materialItem01.AddItem(3);
    w.game().materialItem01.AddItem(3);
    // This removal leaves the two units of 3 in place, as the count after the reload shows.
    w.game().materialItem01.RemoveItem(1);
    w.game().materialItem01.AddItem(2);
    w.game().materialItem02.AddItem(5);
    w.game().ClearEquipItemList();
    // The levels 4, 0 and 5 are in no order of their own, so levels saved apart from their pieces
    // or shifted by one would not match.
    w.game().AddEquipItem(2020, 4);
    w.game().AddEquipItem(1010, 0);
    w.game().AddEquipItem(15010, 5);
    // Worn pieces are set with levels too, since they are saved separately from the carried ones
    // and must keep both slot and level.
    w.player().equipSlot.SetEquipItem(EquipSlot::Type::LeftHand, 9010, 2);
    w.player().equipSlot.SetEquipItem(EquipSlot::Type::Helm, 11020, 1);
    const auto materials01 = w.game().materialItem01.Entries();
    w.save().Save();

    CloseSaveStore();
    OpenSaveStore(w.world.dataFolder(), PrefsFile::Durability::Unsynced);
    w.Start();
    EXPECT_EQ(w.Items(), (std::vector<int>{7, 1, 2, 1}));
    EXPECT_EQ(w.game().valuableItem.inventoryList(), (std::vector<int>{29, 28}));
    EXPECT_EQ(w.game().materialItem01.GetCount(3), 2);
    EXPECT_EQ(w.game().materialItem01.GetCount(2), 1);
    EXPECT_EQ(w.game().materialItem02.GetCount(5), 1);
    EXPECT_EQ(w.Carried(), (std::vector<int>{2020, 1010, 15010}));
    EXPECT_EQ(w.game().GetEquipItem(0)->PowerUpLevel(), 4);
    EXPECT_EQ(w.game().GetEquipItem(2)->PowerUpLevel(), 5);
    const auto* left = w.player().equipSlot.GetEquipItem(EquipSlot::Type::LeftHand);
    // ASSERT because the next two lines read through the pointer.
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->EquipID, 9010);
    EXPECT_EQ(left->PowerUpLevel(), 2);
    EXPECT_EQ(w.player().equipSlot.GetEquipItem(EquipSlot::Type::Helm)->PowerUpLevel(), 1);
    // An empty slot must come back empty, beside the two that were filled.
    EXPECT_TRUE(w.player().equipSlot.IsEmpty(EquipSlot::Type::RightHand));
    (void)materials01;
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

// The way home is a faded move that waits for the messages to be read; used while they wait for
// taps, the fade would cover the very window they wait on and the game could never go on.
TEST(PossessionsItemEffect, TheWarpStoneWaitsUntilTheMessagesAreRead) {
    PossessionsWorld w;
    w.Start();
    TextManager& text = *TextManager::Inst();
    text.AddMessage("A greeting that waits for a tap.");
    text.PlayMessageWaitTapVer(true);
    // Lets the queue start, so the message is really showing and waiting when the item is checked.
    w.world.Frames(2);
    // Without unread messages the refusal below would prove nothing, so the test stops here if the
    // queue has already ended.
    ASSERT_FALSE(text.endTextQueue);
    // The function returns the reason for a refusal, and an empty text means the item may be used.
    EXPECT_FALSE(ItemEffect::CheckItemIsAvailableUnique(Row(6)).empty());
    while (!text.endTextQueue) {
        // A tap that does not land ends the test, so a covered window cannot keep this loop going.
        ASSERT_TRUE(w.world.engine().Press("message.window"));
        // Gives the text time to move on between taps, so the flag is read in a settled state.
        w.world.Seconds(3);
    }
    // Same item and same place as before; the messages having been read is what turns the refusal
    // into permission.
    EXPECT_TRUE(ItemEffect::CheckItemIsAvailableUnique(Row(6)).empty());
}

}  // namespace
}  // namespace bs
