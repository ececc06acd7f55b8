// The traders' tables: the merchant's rarity by floor and what it puts on sale, the peddler's and
// the workshop's gem prices, and the faults of the "traders" settings section.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "traders/traders_world.h"

namespace bs {
namespace {

using test::TradersWorld;

TEST(TradersRules, MerchantRarityFollowsTheFloorBands) {
    const TradersSettings settings;
    struct Case {
        int floor;
        int rare;
    };
    for (const Case c : {Case{1, 1},
                         {20, 1},
                         {21, 2},
                         {40, 2},
                         {41, 3},
                         {60, 3},
                         {61, 4},
                         {100, 5},
                         {101, 6},
                         {160, 8},
                         {161, 9},
                         {181, 10},
                         {200, 10},
                         {201, 1},
                         {999, 1}}) {
        EXPECT_EQ(settings.RareOfFloor(c.floor), c.rare) << "floor " << c.floor;
    }
}

TEST(TradersRules, MerchantWaresByRarity) {
    TradersWorld w;
    w.Start();
    struct Case {
        int floor;
        std::vector<int> items;
        std::vector<int> equipment;
    };
    // Items of every rarity up to the floor's stay on sale; equipment only of exactly that
    // rarity, never a piece marked for the peddler or for nobody; rarity 0 and 99 never.
    const std::vector<Case> cases = {
        {1, {1, 2}, {1010, 9010}}, {20, {1, 2}, {1010, 9010}}, {21, {1, 2, 3}, {1020}},
        {40, {1, 2, 3}, {1020}},   {61, {1, 2, 3}, {}},        {201, {1, 2}, {1010, 9010}},
    };
    for (const Case& c : cases) {
        w.game().currentFloor = c.floor;
        const int rare = w.merchant->GetRare();
        EXPECT_EQ(Merchant::GetItemShopList(rare), c.items) << "floor " << c.floor;
        EXPECT_EQ(Merchant::GetEquipShopList(rare), c.equipment) << "floor " << c.floor;
    }
    EXPECT_EQ(PeddleManager::GetEquipShopList(), (std::vector<int>{1040, 10010}));
}

TEST(TradersRules, GemPrices) {
    TradersWorld w;
    w.Start();
    Entity_EquipList::Param piece;
    piece.EquipRare = 4;
    // The workshop: rarity x (level + 1) for levels 1 to 5.
    const std::vector<int> workshop = {4, 8, 12, 16, 20};
    for (int level = 0; level < 5; ++level) {
        piece.SetPowerUpLevel(level);
        EXPECT_EQ(CyclopsManager::GetPrice(piece), workshop[static_cast<std::size_t>(level)]);
        EXPECT_TRUE(w.workshop().IsEnablePowerUp(&piece));
    }
    piece.SetPowerUpLevel(5);
    EXPECT_FALSE(w.workshop().IsEnablePowerUp(&piece));
    EXPECT_FALSE(w.workshop().IsEnablePowerUp(nullptr));
    // The peddler: rarity x the shipped rate (10) for a piece, the price truncated for a valuable.
    EXPECT_EQ(w.peddle().GetPriceEquipItem(piece), 40);
    Entity_ItemData::Param valuable;
    valuable.ItemPrice = 25.9f;
    EXPECT_EQ(w.peddle().GetPriceValuableItem(valuable), 25);
}

TEST(TradersRules, SettingsSectionFaultsKeepTheDefaults) {
    struct Case {
        const char* json;
        const char* problem;  // the start of the reported line
    };
    const std::vector<Case> cases = {
        {R"({"traders": {"bloodOffers": [[10, 1000], [30, 3500]]}})", "traders.bloodOffers"},
        {R"({"traders": {"bloodOffers": [[0, 1], [1, 1], [1, 1], [1, 1]]}})",
         "traders.bloodOffers"},
        {R"({"traders": {"rarityByFloor": [[40, 2], [20, 1]]}})", "traders.rarityByFloor"},
        {R"({"traders": {"valuableItems": [28, -1]}})", "traders.valuableItems"},
        {R"({"traders": {"intervalPowerUp": -2}})", "traders.intervalPowerUp"},
        {R"({"traders": 3})", "traders: is not an object"},
        {"{not json", "traders: the settings file cannot be read"},
    };
    for (const Case& c : cases) {
        TradersSettings settings;
        std::vector<std::string> problems;
        settings.Parse(c.json, problems);
        ASSERT_EQ(problems.size(), 1u) << c.json;
        EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
        const TradersSettings defaults;
        EXPECT_EQ(settings.bloodOffers.size(), defaults.bloodOffers.size());
        EXPECT_EQ(settings.RareOfFloor(41), 3);
        EXPECT_EQ(settings.valuableItems, defaults.valuableItems);
        EXPECT_EQ(settings.intervalPowerUp, defaults.intervalPowerUp);
    }
    TradersSettings read;
    std::vector<std::string> problems;
    read.Parse(R"({"rooms": {}, "traders": {"rarityByFloor": [[10, 3]], "rareAboveBands": 7,
                 "bloodOffers": [[1, 2], [3, 4], [5, 6], [7, 8]], "valuableItems": [29]}})",
               problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(read.RareOfFloor(10), 3);
    EXPECT_EQ(read.RareOfFloor(11), 7);
    EXPECT_EQ(read.bloodOffers[3].blood, 8);
    EXPECT_EQ(read.valuableItems, std::vector<int>{29});
}

}  // namespace
}  // namespace bs
