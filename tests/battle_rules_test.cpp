// The battle's rules as numbers, against hand-computed tables: damage and its rounding, hit and
// escape chances, paralysis, first strike, the gauge's gain, scaling, the loot draw, the music,
// the damage digits and their row.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "battle/action_gauge.h"
#include "battle/battle_command_manager.h"
#include "battle/battle_manager.h"
#include "battle/battle_reward.h"
#include "battle/battle_settings.h"
#include "battle/battle_system.h"
#include "battle/battle_text.h"
#include "battle/damage_text.h"
#include "battle/enemy_ai.h"
#include "battle/enemy_unit.h"

namespace bs {
namespace {

using PH = BattleSystem::PhysicalHit;

// One row of the physical table: the label printed on a mismatch, the hit given to the formula and
// the whole damage expected. The hit is filled by position, and the rows show the order: attack,
// boost percent, power, opposing pieces, opposing action, critical multiplier, defence, guard
// break flag, guard break percent. Reordering the members of PhysicalHit would change what these
// rows test.
struct PhysicalCase {
    const char* name;
    PH hit;
    float expected;
};

// The order of the steps is part of the rule: the factors and the critical multiply the attack,
// then the defence is subtracted, then the rest is rounded up, and a negative rest becomes 0. With
// a critical, 10 x 2 - 5 = 15, where doubling after the defence would give 10.
TEST(BattleRules, PhysicalDamageAgainstHandComputedCases) {
    const PhysicalCase cases[] = {
        // 20 x 1.5 boost x 1.5 power x 1.25 (one opposing piece) x 1.5 (opposing action) =
        // 84.375; less 30 defence = 54.375, rounded up.
        {"all boosts", {20, 50, 1.5f, 1, true, 1, 30, false, 0}, 55},
        {"plain", {10, 0, 1, 0, false, 1, 3, false, 0}, 7},
        {"defence above the attack is 0", {5, 0, 1, 0, false, 1, 9, false, 0}, 0},
        {"a fraction rounds up", {7, 0, 1.1f, 0, false, 1, 0, false, 0}, 8},  // 7.7
        {"critical doubles before defence", {10, 0, 1, 0, false, 2, 5, false, 0}, 15},
        {"two opposing pieces add 50%", {8, 0, 1, 2, false, 1, 0, false, 0}, 12},
        // Guard broken by 30: the defence of 30 counts as 21.
        {"guard break lowers the defence", {40, 0, 1, 0, false, 1, 30, true, 30}, 19},
        {"a full break leaves no defence", {10, 0, 1, 0, false, 1, 30, true, 100}, 10},
        {"a break flag without percent changes nothing", {10, 0, 1, 0, false, 1, 4, true, 0}, 6},
    };
    for (const PhysicalCase& c : cases) {
        EXPECT_FLOAT_EQ(BattleSystem::PhysicalDamage(c.hit), c.expected) << c.name;
    }
    // PhysicalRaw stops before the defence and the rounding, so the fraction survives. The row is
    // picked by index, so "all boosts" must stay first in the table.
    EXPECT_FLOAT_EQ(BattleSystem::PhysicalRaw(cases[0].hit), 84.375f);
}

// The volume is a percentage, like the boost of a physical hit: 50 makes 10 x 1.5 into 22.5. The
// last row has more defence than attack and stops at 0 instead of turning negative.
TEST(BattleRules, MagicDamageUsesVolumeAndMagicDefence) {
    struct Case {
        BattleSystem::MagicHit hit;
        float expected;
    } const cases[] = {
        {{10, 0, 1.5f, 0, false, 4}, 11},   // 15 - 4
        {{10, 50, 1.5f, 0, false, 4}, 19},  // 22.5 - 4 = 18.5 -> 19
        {{10, 0, 1, 1, true, 0}, 19},       // 10 x 1.25 x 1.5 = 18.75 -> 19
        {{3, 0, 1, 0, false, 9}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(BattleSystem::MagicDamage(c.hit), c.expected);
    }
}

// The chance is hitPer as a percentage, less agi, plus eva: 90 - 10 + 25 = 105, capped at 99. The
// shown value is five lower from a chance of 5 on, while 3 and -20 are shown as they are. There is
// no lower cap.
TEST(BattleRules, HitChanceIsCappedAt99AndShownFiveLower) {
    struct Case {
        float hitPer, agi, eva, chance, shown;
    } const cases[] = {
        {0.9f, 10, 25, 99, 94}, {0.03f, 0, 0, 3, 3},     {0.05f, 0, 0, 5, 0},
        {0.5f, 30, 0, 20, 15},  {0.1f, 30, 0, -20, -20},  // a negative chance never hits
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(BattleSystem::HitChance(c.hitPer, c.agi, c.eva), c.chance, 1e-4);
        EXPECT_NEAR(BattleSystem::ShownHitChance(c.hitPer, c.agi, c.eva), c.shown, 1e-4);
    }
}

// A count of 0 gives 0, not the 10 that the line of the other counts would give. From 1 on it is
// 10 + 10 x count, so 3 gives 40 and 9 reaches 100.
TEST(BattleRules, ParalysisFailureGrowsTenPointsPerCount) {
    const std::vector<std::pair<int, float>> cases = {{0, 0}, {1, 20}, {2, 30}, {3, 40}, {9, 100}};
    for (const auto& [count, chance] : cases) {
        EXPECT_FLOAT_EQ(BattleSystem::ParalysisFailChance(count), chance) << count;
    }
}

// The four statistics are summed first, and only the product with the last argument is rounded: 10
// x 1.5 = 15 stays as it is, and 7 x 0.3 = 2.1 becomes 3.
TEST(BattleRules, HealingRoundsUpTheFourStatistics) {
    EXPECT_FLOAT_EQ(BattleSystem::HealAmount(1, 2, 3, 4, 1.5f), 15);
    EXPECT_FLOAT_EQ(BattleSystem::HealAmount(0, 0, 3, 4, 0.3f), 3);  // 2.1
}

TEST(BattleRules, AttributesOpposeInPairs) {
    // Indexed by attribute: 1 and 2, 3 and 4, 5 and 6 oppose each other in both directions, and 0,
    // 7 and 8 give 0, so they have no opposite.
    const int opposing[] = {0, 2, 1, 4, 3, 6, 5, 0, 0};
    for (int a = 0; a <= 8; ++a) {
        EXPECT_EQ(BattleSystem::OpposingAttribute(a), opposing[a]) << a;
    }
    // This list and the next together hold each kind from 0 to 16 once, so a kind that changes
    // sides has to move from one list to the other.
    for (int type : {6, 7, 8, 13, 14, 15}) {
        EXPECT_TRUE(BattleSystem::IsMagicKind(type)) << type;
    }
    for (int type : {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 16}) {
        EXPECT_FALSE(BattleSystem::IsMagicKind(type)) << type;
    }
}

// Three of the escape rows fit 50 + 2 x eva - agi: 50 + 20 - 20 = 50, 50 + 60 - 0 = 110 and 50 +
// 40 - 40 = 50. The result is not capped at 100. The row with 60 and 5 expects 100 where that sum
// would give 0, and the certain flag lifts the first row's 50 to 100.
TEST(BattleRules, FirstStrikeAndEscapeChances) {
    EXPECT_FLOAT_EQ(BattleManager::FirstStrikeChance(10, 30), 0);
    EXPECT_FLOAT_EQ(BattleManager::FirstStrikeChance(20, 0), 60);
    struct Case {
        float agi, eva;
        bool certain;
        float chance;
    } const escapes[] = {{20, 10, false, 50},
                         {0, 30, false, 110},
                         {60, 5, false, 100},
                         {20, 10, true, 100},
                         {40, 20, false, 50}};
    for (const Case& c : escapes) {
        EXPECT_FLOAT_EQ(BattleCommandManager::EscapeChance(c.agi, c.eva, c.certain), c.chance);
    }
}

// The gain is 2 plus one for each full ten of evasion, so 9.9 still gives 2 and 10 gives 3. With
// the flag false it is 1 whatever the evasion.
TEST(BattleRules, GaugeGainByEvasionBand) {
    const std::vector<std::pair<float, float>> bands = {
        {0, 2}, {9, 2}, {9.9f, 2}, {10, 3}, {19, 3}, {20, 4}, {30, 5}, {49, 6}, {50, 7}};
    for (const auto& [eva, count] : bands) {
        EXPECT_FLOAT_EQ(ActionGauge::CountForEvasion(eva, 0, true), count) << eva;
        EXPECT_FLOAT_EQ(ActionGauge::CountForEvasion(eva, 0, false), 1) << eva;
    }
    // A negative evasion is in no band, and the second argument comes back unchanged.
    EXPECT_FLOAT_EQ(ActionGauge::CountForEvasion(-1, 4, true), 4);
}

// The gain is 2 here, so Init starts the gauge at 2. Points left over are carried into the next
// turn: 3 + 2 = 5, and then 5 + 2 = 7 is cut to the maximum of 6.
TEST(BattleRules, GaugeCarriesPointsAndShrinksWithPetrification) {
    ActionGauge gauge;
    gauge.maxPoint = 6;
    gauge.SetCount(0);
    gauge.Init();
    EXPECT_FLOAT_EQ(gauge.point, 2);
    gauge.point = 3;
    gauge.AddTurnGain();
    EXPECT_FLOAT_EQ(gauge.point, 5);
    gauge.AddTurnGain();
    EXPECT_FLOAT_EQ(gauge.point, 6);
    // The argument is the amount taken off, not the new maximum: 6 - 2 = 4, and the 6 points held
    // are cut to 4 with it.
    gauge.ChangeMaxPoint(2);
    EXPECT_FLOAT_EQ(gauge.currentMaxPoint, 4);
    EXPECT_FLOAT_EQ(gauge.point, 4);
    EXPECT_TRUE(gauge.petroIconShown);
    EXPECT_FLOAT_EQ(gauge.petroIconX, 210);
    // The reduction is counted from maxPoint and not from the current maximum, so 0 gives the full
    // 6 back and hides the icon.
    gauge.ChangeMaxPoint(0);
    EXPECT_FALSE(gauge.petroIconShown);
    EXPECT_FLOAT_EQ(gauge.currentMaxPoint, 6);
}

// The magnification is the floor divided by ten, rounded up: 35 gives 4 and 190 gives 19, while
// 191 starts the next step. Floor 1 is the exception with 20, the same as the topmost floors.
TEST(BattleRules, ScaledEnemiesByFloor) {
    const std::vector<std::pair<int, float>> floors = {
        {1, 20}, {2, 1}, {10, 1}, {11, 2}, {20, 2}, {35, 4}, {190, 19}, {191, 20}, {200, 20}};
    for (const auto& [floor, m] : floors) {
        EXPECT_FLOAT_EQ(EnemyUnit::GetMagnification(floor), m) << floor;
    }
    for (int id : {600, 601, 604, 701}) {
        EXPECT_TRUE(EnemyUnit::IsScaledEnemy(id)) << id;
    }
    for (int id : {599, 605, 700, 702}) {
        EXPECT_FALSE(EnemyUnit::IsScaledEnemy(id)) << id;
    }
    Entity_EnemyData::Param row;
    row.EnemyHp = 10;
    row.EnemyAtk = 3;
    row.EnemyDef = 2;
    row.EnemyMag = 1;
    row.Blood = 5;
    row.EnemyAgi = 7;
    EnemyUnit unit;
    // Floor 35 has a magnification of 4 and id 601 is scaled, so health, attack, defence, magic
    // and blood are multiplied by 4.
    unit.EnemyInit(&row, 601, 35);
    EXPECT_FLOAT_EQ(unit.maxHp, 40);
    EXPECT_FLOAT_EQ(unit.enemyData.EnemyAtk, 12);
    EXPECT_FLOAT_EQ(unit.enemyData.EnemyDef, 8);
    EXPECT_FLOAT_EQ(unit.enemyData.EnemyMag, 4);
    EXPECT_FLOAT_EQ(unit.enemyData.Blood, 20);
    // Agility has the magnification added instead of multiplied: 7 + 4 = 11, not 28.
    EXPECT_FLOAT_EQ(unit.enemyData.EnemyAgi, 11);
    EXPECT_FLOAT_EQ(row.EnemyHp, 10);  // the table's row is never changed
    // Id 50 is not scaled, so the same floor changes nothing. Reusing the unit also shows that
    // each EnemyInit starts from the row, not from the values of the call before.
    unit.EnemyInit(&row, 50, 35);
    EXPECT_FLOAT_EQ(unit.maxHp, 10);
}

// The flag stays up as long as some percent is left: 30 - 25 = 5 keeps it, and the next turn stops
// at 0, not at -20, and clears it. Breaks add up to 100 at most, so 80 + 80 does not become 160.
TEST(BattleRules, GuardBreakWanesByTwentyFivePerEnemyTurn) {
    EnemyUnit unit;
    unit.AddGuardBreak(30);
    EXPECT_TRUE(unit.isGuardBreak);
    unit.ReduceGuardBreakByTurn();
    EXPECT_FLOAT_EQ(unit.tempGuardBreak, 5);
    EXPECT_TRUE(unit.isGuardBreak);
    unit.ReduceGuardBreakByTurn();
    EXPECT_FLOAT_EQ(unit.tempGuardBreak, 0);
    EXPECT_FALSE(unit.isGuardBreak);
    unit.AddGuardBreak(80);
    unit.AddGuardBreak(80);
    EXPECT_FLOAT_EQ(unit.tempGuardBreak, 100);
}

// The return value is the damage after the minimum of one, not the health lost: the last hit
// returns 10 although only 3 were left.
TEST(BattleRules, TakeDamageCountsAtLeastOneAndStopsAtZero) {
    EnemyUnit unit;
    unit.maxHp = unit.currentHp = 5;
    EXPECT_FLOAT_EQ(unit.TakeDamage(0), 1);
    EXPECT_FLOAT_EQ(unit.currentHp, 4);
    EXPECT_FLOAT_EQ(unit.TakeDamage(-3), 1);
    EXPECT_FLOAT_EQ(unit.TakeDamage(10), 10);
    EXPECT_FLOAT_EQ(unit.currentHp, 0);
}

// The number u is scaled to a total of 100 and compared with the running sum of the rates. The
// item covers up to 30 and the material up to 50, the edge included, so 0.50 still drops the
// material and 0.5001 drops nothing.
TEST(BattleRules, LootDrawWalksTheCandidatesInOrder) {
    Entity_EnemyData::Param row;
    row.ItemId = 3;
    row.ItemDropRate = 30;
    row.EquipId = 1010;
    row.EquipDropRate = 0;
    row.MaterialId = 2;
    row.MaterialDropRate = 20;
    const auto candidates = BattleReward::Candidates(row);
    // The equipment stays a candidate at a rate of 0, but it adds nothing to the running sum, so
    // the material follows directly on the item.
    ASSERT_EQ(candidates.size(), 3u);
    struct Case {
        float u;
        std::optional<RewardType> type;
    } const cases[] = {{0.0f, RewardType::Item},      {0.29f, RewardType::Item},
                       {0.31f, RewardType::Material}, {0.50f, RewardType::Material},
                       {0.5001f, std::nullopt},       {1.0f, std::nullopt}};
    for (const Case& c : cases) {
        const auto reward = BattleReward::Draw(candidates, c.u);
        // This has to be an ASSERT: it makes sure that c.type holds a value before it is read
        // below.
        ASSERT_EQ(reward.has_value(), c.type.has_value()) << c.u;
        if (reward) {
            EXPECT_EQ(reward->rewardType, *c.type) << c.u;
        }
    }
    // Rates over 100: the total is their sum and one of them always drops.
    Entity_EnemyData::Param rich;
    rich.ItemId = 1;
    rich.ItemDropRate = 80;
    rich.MaterialId = 4;
    rich.MaterialDropRate = 70;
    const auto two = BattleReward::Candidates(rich);
    // The total is 80 + 70 = 150, so 0.5 is 75 and 0.6 is 90. With a total of 100, 0.6 would be 60
    // and still give the item.
    EXPECT_EQ(BattleReward::Draw(two, 0.5f)->rewardType, RewardType::Item);      // 75
    EXPECT_EQ(BattleReward::Draw(two, 0.6f)->rewardType, RewardType::Material);  // 90
    EXPECT_EQ(BattleReward::Draw(two, 1.0f)->rewardType, RewardType::Material);
    EXPECT_TRUE(BattleReward::Candidates(Entity_EnemyData::Param{}).empty());
}

// The last three arguments are enemy ids supplied by the caller. On floor 57 the enemy decides:
// 600, 601 and 800 get the NPC music and 51 the common one. The rows for floors 30, 35 and 37 each
// expect a different boss clip.
TEST(BattleRules, MusicByEnemyAndFloor) {
    struct Case {
        int enemy, floor;
        Clip clip;
    } const cases[] = {
        {950, 199, Clip::AudioClipBgmLastBossBattle}, {601, 57, Clip::AudioClipBgmNPCBattle},
        {600, 57, Clip::AudioClipBgmNPCBattle},       {800, 57, Clip::AudioClipBgmNPCBattle},
        {30, 30, Clip::AudioClipBgmBossBattle03},     {35, 35, Clip::AudioClipBgmBossBattle01},
        {37, 37, Clip::AudioClipBgmBossBattle02},     {51, 57, Clip::AudioClipBgmBattle},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleManager::BattleMusic(c.enemy, c.floor, 950, 600, 800), c.clip)
            << c.enemy << " on " << c.floor;
    }
}

// From an agility of 20 up the chance is 0 and does not turn negative. PlainDamage is the attack
// less the defence, not below 0 and in whole points: 9.5 - 2 = 7.5 becomes 8.
TEST(BattleRules, WatchingNeedsLowAgility) {
    EXPECT_FLOAT_EQ(EnemyAI::WatchChance(20), 0);
    EXPECT_FLOAT_EQ(EnemyAI::WatchChance(25), 0);
    EXPECT_FLOAT_EQ(EnemyAI::WatchChance(5), 30);
    EXPECT_FLOAT_EQ(EnemyAI::PlainDamage(5, 9), 0);
    EXPECT_FLOAT_EQ(EnemyAI::PlainDamage(9.5f, 2), 8);
}

// Fractions are cut off, not rounded, and 0 still has one digit to draw. Up to and including the
// limit of 300 the row is y plus the offset, 300 - 60 = 240. Past the limit the third argument is
// the row itself.
TEST(BattleRules, DamageDigitsAndTheirRow) {
    EXPECT_EQ(DamageText::Digits(1234), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(DamageText::Digits(0), (std::vector<int>{0}));
    EXPECT_EQ(DamageText::Digits(9.9f), (std::vector<int>{9}));
    EXPECT_FLOAT_EQ(DamageText::RowY(250, 300, 50, -60), 190);
    EXPECT_FLOAT_EQ(DamageText::RowY(300, 300, 50, -60), 240);
    EXPECT_FLOAT_EQ(DamageText::RowY(400, 300, 50, -60), 50);
}

TEST(BattleRules, NumbersAreWrittenInTheDefaultFormat) {
    EXPECT_EQ(BattleText::Number(55), "55");
    EXPECT_EQ(BattleText::Number(0.5f), "0.5");
    EXPECT_EQ(BattleText::Number(84.375f), "84.375");
    // In floats 0.3 x 100 is slightly more than 30; the six significant digits of the default
    // format hide the difference.
    EXPECT_EQ(BattleText::Number(0.3f * 100.0f), "30");
    EXPECT_EQ(BattleText::Number(-20), "-20");
    EXPECT_EQ(BattleText::Replace("{0} and {0}", "{0}", "x"), "x and x");
}

TEST(BattleRules, SettingsReadTheBattleSectionOnly) {
    BattleSettings settings;
    std::string error;
    // The tower section has its own maxPoint and a nested list, which the reader must step over
    // without taking the 99. The unknown key inside the battle section is no error either.
    ASSERT_TRUE(settings.Parse(R"({"tower": {"maxPoint": 99, "list": [1, {"a": "b"}]},
        "battle": {"maxPoint": 8, "escapeCost": 2, "useItemIsActed": false, "unknown": 3}})",
                               &error))
        << error;
    EXPECT_FLOAT_EQ(settings.maxPoint, 8);
    EXPECT_EQ(settings.escapeCost, 2);
    EXPECT_FALSE(settings.useItemIsActed);
    BattleSettings broken;
    EXPECT_FALSE(broken.Parse(R"({"battle": {"maxPoint": "many"}})", &error));
    EXPECT_FALSE(error.empty());
    // A value of the wrong type fails the parse with a message, and the field keeps its default.
    EXPECT_FLOAT_EQ(broken.maxPoint, BattleSettings{}.maxPoint);
    EXPECT_FALSE(broken.Parse("not json", &error));
}

}  // namespace
}  // namespace bs
