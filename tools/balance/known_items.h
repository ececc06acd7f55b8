#pragma once
// The items the simulated players handle by id, as the item menu shows them, with the health a
// heal gives and the merchant's prices the players count their blood in.

namespace bs::balance::items {

constexpr int kHerb = 1;
constexpr int kPotion = 2;
constexpr int kHighPotion = 3;
constexpr int kAntidote = 4;
constexpr int kAngelTears = 5;
constexpr int kCurseStone = 6;
constexpr int kSmokeBall = 7;
constexpr int kWarpStone = 8;
constexpr int kGoldenFruit = 11;
constexpr int kKeyOfThieves = 28;
constexpr int kWitchsEye = 29;

constexpr int kHerbPrice = 20;
constexpr int kPotionPrice = 60;
constexpr int kHighPotionPrice = 180;
constexpr int kAntidotePrice = 15;
constexpr int kWarpPrice = 60;
constexpr int kAngelTearsPrice = 40;
constexpr int kCurseStonePrice = 120;

// Blood a revival for blood takes for each point of health (the continue screen says so).
constexpr int kBloodPerHealth = 10;

// Gems kept back for one revival on the spot.
constexpr int kRevivalGems = 30;

constexpr bool IsHealItem(int item) {
    return item == kHerb || item == kPotion || item == kHighPotion || item == kGoldenFruit;
}

// Health a heal gives (the item's description says it); 0 for anything else. The golden fruit
// mends all, which counts as more than any knight has.
constexpr int kWholeHealth = 100000;
constexpr int HealAmount(int item) {
    return item == kHerb          ? 40
           : item == kPotion      ? 100
           : item == kHighPotion  ? 250
           : item == kGoldenFruit ? kWholeHealth
                                  : 0;
}

constexpr bool IsHeal(int item) {
    return HealAmount(item) > 0;
}

// A full pack refuses what the merchant sells. Kept: heals, cures, stones and the smoke ball;
// the rest of the pack (the attack crystals and orbs he never throws, the trinkets and the
// extra cures) goes when room runs short.
constexpr int kPackRoomWanted = 24;
constexpr int KeptCount(int item) {
    return IsHealItem(item)                             ? 1000
           : item == kAntidote                          ? 3
           : item == kAngelTears || item == kCurseStone ? 2
           : item == kWarpStone                         ? 3
           : item == kSmokeBall                         ? 1
                                                        : 0;
}

}  // namespace bs::balance::items
