// The traders as the player meets them: buying from the merchant with too little and enough
// blood and leaving; the peddler's blood up to the cap, gem purchases refused and made (and
// saved either way), input held after a blood purchase; the workshop raising a piece to level 5
// and refusing it past that, short of gems, and quitting.

#include <gtest/gtest.h>

#include <string>

#include "shell/dialog_manager.h"
#include "traders/traders_world.h"

namespace bs {
namespace {

using test::TradersWorld;

bool Has(const std::string& all, const std::string& part) {
    return all.find(part) != std::string::npos;
}

TEST(TradersFlow, MerchantSellsForBloodAndSaysGoodbyeByWhatWasBought) {
    TradersWorld w;
    w.Start();
    w.game().currentFloor = 3;
    w.Enter(*w.merchant);
    EXPECT_TRUE(w.merchant->isActiveCommand);
    w.SetItems({});
    w.game().currentBlood = 50;
    w.Command(0);
    ASSERT_TRUE(w.items().IsShopOpen());
    EXPECT_EQ(w.canvas().FindAs<ui::Text>("shop.item.0.price.text")->GetText(), "100");
    EXPECT_EQ(w.canvas().FindAs<ui::Image>("shop.item.0.price.icon")->picture, "Images/UI/Blood");
    w.Press("shop.item.0");
    w.ClearSaid();
    w.Press("shop.items.buy");
    EXPECT_EQ(w.game().currentBlood, 50);
    EXPECT_TRUE(w.Items().empty());
    EXPECT_FALSE(w.merchant->buyItem);
    EXPECT_TRUE(Has(w.Said(), "Not enough blood."));

    w.game().currentBlood = 150;
    w.Press("shop.item.0");
    w.Press("shop.items.buy");
    EXPECT_EQ(w.game().currentBlood, 50);
    EXPECT_EQ(w.Items(), std::vector<int>{1});
    EXPECT_TRUE(w.merchant->buyItem);
    w.Press("shop.items.leave");

    // The selling tab of the menus pays a third.
    w.Command(1);
    EXPECT_TRUE(w.items().isItemShop);
    EXPECT_EQ(w.menu().CurrentMenu(), MenuState::ItemShop);
    w.Press("menu.item.0");
    w.Press("menu.item.sell");
    EXPECT_EQ(w.game().currentBlood, 83);
    w.Press("menu.close");

    w.items().isDiscount = true;
    w.Command(4);
    EXPECT_TRUE(Has(w.Said(), "SHOP_TEXT_4"));
    EXPECT_FALSE(w.items().isDiscount);
    w.Settle(30);
    EXPECT_EQ(w.places().currentPlace, w.places().towerRoka1);

    // A visit without a purchase ends with the other farewell.
    w.Enter(*w.merchant);
    EXPECT_FALSE(w.merchant->buyItem);
    w.Command(4);
    EXPECT_TRUE(Has(w.Said(), "SHOP_TEXT_2"));
}

TEST(TradersFlow, PeddlerBloodUpToTheCapAndInputHeldAfterwards) {
    TradersWorld w;
    w.Start();
    w.Enter(*w.peddler);
    w.Command(1);
    ASSERT_TRUE(w.Shown("peddle.blood"));
    EXPECT_EQ(w.canvas().FindAs<ui::Text>("peddle.blood.0.gem")->GetText(), "10");
    EXPECT_EQ(w.canvas().FindAs<ui::Text>("peddle.blood.0.blood")->GetText(), "1000");

    w.game().currentGem = 5;
    w.game().currentBlood = 0;
    w.ClearSaid();
    w.Press("peddle.blood.0");
    EXPECT_EQ(w.game().currentGem, 5);
    EXPECT_EQ(w.game().currentBlood, 0);
    EXPECT_TRUE(Has(w.Said(), "MARCHANT_STONE_LACK"));
    // Input stays held until the message has played and the pause has passed.
    EXPECT_TRUE(w.game().isMenuButtonNotActable);
    w.Settle(0.5);
    EXPECT_TRUE(w.game().isMenuButtonNotActable);
    w.Settle(30);
    EXPECT_FALSE(w.game().isMenuButtonNotActable);

    // Exactly to the cap is allowed and saved, once the question is answered yes; past it is
    // refused before any gem is taken or any question asked.
    w.game().currentGem = 100;
    w.game().currentBlood = 9999999 - 1000;
    w.Press("peddle.blood.0");
    ASSERT_TRUE(w.Shown("dialog.window"));
    EXPECT_EQ(w.game().currentGem, 100);
    w.Press("dialog.no");
    EXPECT_EQ(w.game().currentGem, 100);
    EXPECT_EQ(w.game().currentBlood, 9999999 - 1000);
    w.Press("peddle.blood.0");
    w.Press("dialog.yes");
    EXPECT_EQ(w.game().currentBlood, 9999999);
    EXPECT_EQ(w.game().currentGem, 90);
    EXPECT_EQ(SaveDataManager::GetKeyValue(SaveKey::CurrentGem, -1), 90);
    w.Settle(30);
    w.ClearSaid();
    w.Press("peddle.blood.1");
    EXPECT_EQ(w.game().currentGem, 90);
    EXPECT_EQ(w.game().currentBlood, 9999999);
    EXPECT_TRUE(Has(w.Said(), "ERROR_ENOUGH_BLOOD"));
    EXPECT_FALSE(w.Shown("dialog.window"));
    EXPECT_FALSE(w.game().isMenuButtonNotActable);
    // An offer the panel does not have changes nothing.
    w.peddle().BuyBlood(4);
    w.peddle().BuyBlood(-1);
    EXPECT_EQ(w.game().currentGem, 90);
    w.Press("peddle.blood.close");
    EXPECT_FALSE(w.Shown("peddle.blood"));
}

TEST(TradersFlow, PeddlerGemPurchasesSaveWhetherMadeOrRefused) {
    TradersWorld w;
    w.Start();
    w.Enter(*w.peddler);
    w.game().ClearEquipItemList();
    w.Command(2);
    ASSERT_TRUE(w.items().IsShopOpen());
    EXPECT_TRUE(w.peddle().IsPeddle());
    // Rarity x the shipped rate (traders.equipGemPerRare, 10): rarity 4 and 2.
    EXPECT_EQ(w.canvas().FindAs<ui::Text>("shop.item.0.price.text")->GetText(), "40");
    EXPECT_EQ(w.canvas().FindAs<ui::Text>("shop.item.1.price.text")->GetText(), "20");
    EXPECT_EQ(w.canvas().FindAs<ui::Image>("shop.item.0.price.icon")->picture, "Images/UI/Gem");

    w.game().currentGem = 30;
    w.Press("shop.item.0");
    w.ClearSaid();
    w.Press("shop.equipment.buy");
    EXPECT_EQ(w.game().currentGem, 30);
    EXPECT_TRUE(w.Carried().empty());
    EXPECT_TRUE(Has(w.Said(), "MARCHANT_STONE_LACK"));
    EXPECT_FALSE(w.Shown("dialog.window"));  // short of gems: refused without a question
    EXPECT_EQ(SaveDataManager::GetKeyValue(SaveKey::CurrentGem, -1), 30);

    // The advert discount lowers the gem price too: 40 x 0.7 = 28. Nothing is spent before the
    // question is answered yes.
    w.items().isDiscount = true;
    w.Press("shop.item.0");
    w.Press("shop.equipment.buy");
    ASSERT_TRUE(w.Shown("dialog.window"));
    EXPECT_EQ(w.game().currentGem, 30);
    EXPECT_TRUE(w.Carried().empty());
    w.Press("dialog.yes");
    EXPECT_EQ(w.game().currentGem, 2);
    EXPECT_EQ(w.Carried(), std::vector<int>{1040});
    EXPECT_TRUE(Has(w.Said(), "MARCHANT_THANKS"));
    EXPECT_EQ(SaveDataManager::GetKeyValue(SaveKey::CurrentGem, -1), 2);
    w.Press("shop.equipment.leave");
    EXPECT_FALSE(w.peddle().IsPeddle());
    EXPECT_FALSE(w.items().isPeddler);

    w.items().isDiscount = false;
    w.game().currentGem = 20;
    w.Command(3);
    w.Press("shop.item.0");
    w.Press("shop.items.buy");
    w.Press("dialog.no");
    EXPECT_EQ(w.game().currentGem, 20);
    EXPECT_EQ(w.game().valuableItem.GetCount(28), 0);
    w.Press("shop.item.0");
    w.Press("shop.items.buy");
    w.Press("dialog.yes");
    EXPECT_EQ(w.game().currentGem, 10);
    EXPECT_EQ(w.game().valuableItem.GetCount(28), 1);
    w.Press("shop.items.leave");

    w.items().isDiscount = true;
    w.Command(4);
    EXPECT_FALSE(w.items().isDiscount);
    w.Settle(30);
    EXPECT_EQ(w.places().currentPlace, w.places().baseCamp);
}

TEST(TradersFlow, WorkshopRaisesAPieceToFiveAndRefusesItPastThat) {
    TradersWorld w;
    w.Start();
    w.game().ClearEquipItemList();
    w.game().AddEquipItem(1010, 4);
    w.game().currentGem = 100;
    w.Enter(*w.blacksmith);
    w.Command(0);
    ASSERT_TRUE(w.workshop().IsCyclops());
    EXPECT_TRUE(w.game().isMenuButtonNotActable);
    EXPECT_EQ(w.canvas().FindAs<ui::Button>("menu.equip.main")->Label().GetText(),
              "SELECT_POWERUP");
    EXPECT_EQ(w.canvas().FindAs<ui::Button>("menu.equip.dispose")->Label().GetText(),
              "SELECT_QUIT");
    EXPECT_EQ(w.canvas().FindAs<ui::Text>("menu.equip.0.price.text")->GetText(), "5");
    EXPECT_EQ(w.canvas().FindAs<ui::Image>("menu.equip.0.price.icon")->picture, "Images/UI/Gem");

    w.Press("menu.equip.0");
    w.Press("menu.equip.main");
    ASSERT_TRUE(w.Shown("dialog.window"));  // asked before a gem is spent
    EXPECT_EQ(w.game().currentGem, 100);
    w.Press("dialog.yes");
    // The gems go before the hammering, the level after it.
    EXPECT_EQ(w.game().currentGem, 95);
    EXPECT_EQ(w.game().GetEquipItem(0)->PowerUpLevel(), 4);
    EXPECT_FALSE(w.workshop().IsCyclops());
    EXPECT_FALSE(w.menu().IsOpen());
    w.Settle(2.2);
    EXPECT_EQ(w.game().GetEquipItem(0)->PowerUpLevel(), 5);
    EXPECT_NE(SaveDataManager::GetKeyString(SaveKey::EquipList, "").find("1010:5"),
              std::string::npos);
    EXPECT_TRUE(Has(w.Said(), "Reborn: Old Sword+5.")) << w.Said();
    w.Settle(30);
    EXPECT_TRUE(w.Pressable("place.command.0"));

    // Level 5 is refused and costs nothing.
    w.Command(0);
    w.Press("menu.equip.0");
    w.Press("menu.equip.main");
    EXPECT_EQ(w.game().currentGem, 95);
    EXPECT_EQ(w.game().GetEquipItem(0)->PowerUpLevel(), 5);
    EXPECT_EQ(w.canvas().FindAs<ui::Text>("menu.desc.text")->GetText(), "CYCLOPS_TALK04");
    EXPECT_TRUE(w.workshop().IsCyclops());

    // Quitting says goodbye and gives the commands back after the text.
    w.ClearSaid();
    w.Press("menu.equip.dispose");
    EXPECT_FALSE(w.workshop().IsCyclops());
    EXPECT_FALSE(w.game().isMenuButtonNotActable);
    EXPECT_TRUE(Has(w.Said(), "CYCLOPS_TALK03"));
    EXPECT_EQ(w.canvas().FindAs<ui::Button>("menu.equip.main")->Label().GetText(),
              "EQUIP_BUTTON_EQUIP");
    EXPECT_TRUE(w.places().Screen().IsCovered());
    w.Settle(30);
    EXPECT_FALSE(w.places().Screen().IsCovered());
    EXPECT_TRUE(w.blacksmith->isActiveCommand);
}

TEST(TradersFlow, TheSmithWorksBeforeHisForgeAndTheCyclopsInTheTowersRoom) {
    TradersWorld w;
    w.Start();
    Cyclops cyclops(w.places(), w.settings);
    w.Enter(*w.blacksmith);
    EXPECT_EQ(w.canvas().FindAs<ui::Image>("place.background")->picture, "Images/BG/Forge");
    w.Enter(cyclops);
    EXPECT_EQ(w.canvas().FindAs<ui::Image>("place.background")->picture, "Images/BG/TowerRoom");
}

TEST(TradersFlow, WorkshopShortOfGemsOffersTheStoreAndChangesNothing) {
    TradersWorld w;
    w.Start();
    w.game().ClearEquipItemList();
    w.game().AddEquipItem(1040, 0);
    w.game().currentGem = 3;
    w.Enter(*w.blacksmith);
    w.Command(0);
    w.Press("menu.equip.0");
    w.Press("menu.equip.main");
    EXPECT_EQ(w.game().currentGem, 3);
    EXPECT_EQ(w.game().GetEquipItem(0)->PowerUpLevel(), 0);
    EXPECT_TRUE(DialogManager::Inst()->IsShown());
    w.Press("dialog.no");
    EXPECT_TRUE(w.workshop().IsCyclops());
    // Closing the menu by its own button ends the workshop as quitting does.
    w.Press("menu.close");
    w.world.Frames(2);
    EXPECT_FALSE(w.workshop().IsCyclops());
    w.Settle(30);
    EXPECT_TRUE(w.Pressable("place.command.0"));
}

TEST(TradersFlow, WornPieceRaisedChangesTheAttack) {
    TradersWorld w;
    w.Start();
    w.game().ClearEquipItemList();
    w.player().equipSlot.DeleteEquip();
    w.game().AddEquipItem(1010, 0);
    ASSERT_EQ(w.player().equipSlot.EquipFromCarried(w.game(), 0, 30),
              EquipSlot::EquipResult::Equipped);
    w.player().StatusCalc();
    const float before = w.player().status.ATK;
    w.game().currentGem = 100;
    w.Enter(*w.blacksmith);
    w.Command(0);
    w.Press("menu.equip.slot.0");
    w.Press("menu.equip.main");
    w.Press("dialog.yes");
    w.Settle(3);
    EXPECT_EQ(w.player().equipSlot.GetEquipItem(EquipSlot::Type::RightHand)->PowerUpLevel(), 1);
    w.player().StatusCalc();
    EXPECT_GT(w.player().status.ATK, before);
}

}  // namespace
}  // namespace bs
