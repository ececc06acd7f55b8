// The knight's hit points, derived statistics, raise price and the five bad statuses.

#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_manager.h"
#include "character/player_unit.h"
#include "character/status_manager.h"
#include "run/main_world.h"

namespace bs {
namespace {

// Drives the knight inside a started world: each test sets fields directly, calls single steps and
// reads the numbers they leave. The knight, the battle, the status screen and the save belong to
// one MainWorld, so a guard set on the battle weakens hits on this knight and a raise spends this
// game's blood. Adding a curse or petrification returns a routine that has to be passed to
// StartRoutine. Where such a routine ends in death, the test lets world time pass before it reads
// the result.
class KnightTest : public ::testing::Test {
  protected:
    void SetUp() override {
        main.Start();
        main.world.Seconds(1);
    }
    PlayerUnit& knight() { return main.player(); }
    StatusManager& level() { return *main.game().GetScene().Find<StatusManager>(); }

    test::MainWorld main;
};

TEST_F(KnightTest, EveryHitTakesAtLeastOneAndHealthNeverGoesBelowZero) {
    // The guard is a percentage taken off the damage, and the rest is rounded up: 7 at 50 leaves
    // 3.5 and takes 4. A full guard, zero and negative damage still take 1. Both kinds of damage
    // follow the same table.
    const struct {
        float guard;
        float damage;
        float taken;
    } cases[] = {{0, 0, 1}, {0, -5, 1}, {0, 7, 7}, {50, 7, 4}, {100, 30, 1}, {100, 0, 1}};
    for (const auto& c : cases) {
        main.battle().guard = c.guard;
        knight().currentHp = 50;
        EXPECT_FLOAT_EQ(knight().TakeDamage(c.damage), c.taken) << c.guard << " " << c.damage;
        // Health is put back so that the second call does not start from what the first one left.
        knight().currentHp = 50;
        EXPECT_FLOAT_EQ(knight().DebuffDamage(c.damage), c.taken) << c.guard << " " << c.damage;
    }
    // The table ends with a guard of 100, which would turn the hit of 10 into 1.
    main.battle().guard = 0;
    knight().currentHp = 3;
    EXPECT_FLOAT_EQ(knight().TakeDamage(10), 10);
    EXPECT_FLOAT_EQ(knight().currentHp, 0);
}

TEST_F(KnightTest, APoisonTickAtLowMaximumStillTakesOne) {
    knight().maxHp = 10;
    knight().currentHp = 10;
    knight().AddPoison();
    knight().ExecutePoison();
    EXPECT_FLOAT_EQ(knight().currentHp, 9);
}

// ExecuteBlood settles both statuses in one call, 200 - 10 - 10 = 180, and the second poison stack
// does not enlarge the second 10. ExecutePoison then has to do nothing, or the poison would be
// charged twice in a turn.
TEST_F(KnightTest, BleedingAndPoisonedTogetherDealTheBleedAmountTwice) {
    knight().maxHp = 200;
    knight().currentHp = 200;
    knight().AddBlood();
    knight().AddPoison();
    knight().AddPoison();
    knight().ExecuteBlood();
    EXPECT_FLOAT_EQ(knight().currentHp, 180);  // 10 and 10
    knight().ExecutePoison();                  // skipped while bleeding
    EXPECT_FLOAT_EQ(knight().currentHp, 180);
}

TEST_F(KnightTest, PetrificationCountsFromTheTurnAfterItWasLaidAndNineStacksKill) {
    knight().StartRoutine(knight().AddPetro(false));
    EXPECT_EQ(knight().petro, 1);
    EXPECT_EQ(knight().petroCount, 5);
    knight().ExecutePetro();  // the turn it was laid
    EXPECT_EQ(knight().petroCount, 5);
    // Five counted turns bring the countdown from 5 to 0, which lays a second stack and starts the
    // countdown again at 5.
    for (int turn = 0; turn < 5; ++turn) {
        knight().ExecutePetro();
    }
    EXPECT_EQ(knight().petro, 2);
    EXPECT_EQ(knight().petroCount, 5);
    // Seven more stacks on the two already there make nine, the deadly number.
    for (int stack = 2; stack < 9; ++stack) {
        knight().StartRoutine(knight().AddPetro(false));
    }
    main.world.Seconds(1);
    EXPECT_EQ(knight().petro, 9);
    EXPECT_FLOAT_EQ(knight().currentHp, 0);
    EXPECT_EQ(knight().petroCount, 0);
    EXPECT_GE(knight().deathFlowsStarted, 1);
    knight().RemovalPetro();
    EXPECT_EQ(knight().petro, 0);
}

// The countdown starts at 20 and the first tick leaves it alone. A second curse does not start it
// again but takes five off: 19 - 5 = 14.
TEST_F(KnightTest, ASecondCurseShortensTheCountdownAndTheFirstTickIsSkipped) {
    knight().StartRoutine(knight().AddCurse());
    EXPECT_EQ(knight().curse, 20);
    knight().ExecuteCurse();
    EXPECT_EQ(knight().curse, 20);
    knight().ExecuteCurse();
    EXPECT_EQ(knight().curse, 19);
    knight().StartRoutine(knight().AddCurse());
    EXPECT_EQ(knight().curse, 14);
    // With 5 left, one more curse brings the countdown exactly to 0 and starts the death. Deaths
    // are compared with the count taken before, so exactly one must be added.
    knight().curse = 5;
    const int deaths = knight().deathFlowsStarted;
    knight().StartRoutine(knight().AddCurse());
    main.world.Seconds(3);
    EXPECT_EQ(knight().curse, 0);
    EXPECT_EQ(knight().deathFlowsStarted, deaths + 1);
    knight().RemovalCurse();
    EXPECT_FALSE(knight().isCurse);
}

// The price is 29 plus the square of the level: 29 + 1 = 30 at level 1 and 29 + 25 = 54 at level
// 5.
TEST_F(KnightTest, TheRaisePriceGrowsWithTheLevel) {
    const int prices[] = {30, 33, 38, 45, 54};
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(StatusManager::GetNextLevelBlood(level), prices[level - 1]);
    }
}

TEST_F(KnightTest, ARaiseNeedsBloodRoomBelowTheCapsAndSpendsThePrice) {
    StatusManager& status = level();
    main.game().currentBlood = 100;
    status.currentLevel = 1;
    status.TapChoise(0);
    const float vit = knight().status.VIT;
    const float hp = knight().currentHp;
    status.OnClickUp();
    EXPECT_FLOAT_EQ(knight().status.VIT, vit + 1);
    EXPECT_EQ(status.currentLevel, 2);
    EXPECT_FLOAT_EQ(main.game().currentBlood, 70);
    // The maximum is ten times the vitality and grows with it, but the raise does not heal:
    // current health stays as it was.
    EXPECT_FLOAT_EQ(knight().maxHp, (vit + 1) * 10);
    EXPECT_FLOAT_EQ(knight().currentHp, hp);
    // Not enough blood: nothing happens.
    main.game().currentBlood = 32;
    // Level 2 asks for 33, so 32 is one short.
    status.OnClickUp();
    EXPECT_EQ(status.currentLevel, 2);
    EXPECT_FLOAT_EQ(main.game().currentBlood, 32);
    // At the level cap, and at the statistic cap, nothing happens either.
    main.game().currentBlood = 1000;
    status.maxLevel = 2;
    status.OnClickUp();
    EXPECT_EQ(status.currentLevel, 2);
    // The level cap is lifted again so that only the statistic cap can stop the next raise.
    status.maxLevel = 999;
    status.maxStatus = knight().status.VIT;
    status.OnClickUp();
    EXPECT_EQ(status.currentLevel, 2);
    // The select button wraps round.
    status.TapChoise(5);
    status.OnClickChoise();
    EXPECT_EQ(status.selected, 0);
}

TEST_F(KnightTest, EvasionIsCappedAtFiftyAndSpeedAtSixOrOneWhenOverweight) {
    Status& s = knight().status;
    s.AGI = 90;
    s.StatusCalc(nullptr);
    EXPECT_FLOAT_EQ(s.EVA, 50);
    EXPECT_FLOAT_EQ(s.SPEED, 6);
    s.AGI = 0;
    s.StatusCalc(nullptr);
    EXPECT_FLOAT_EQ(s.EVA, 0);
    EXPECT_FLOAT_EQ(s.SPEED, 1);
    s.AGI = 14;
    s.StatusCalc(nullptr);
    EXPECT_FLOAT_EQ(s.SPEED, 3);
    // Without vitality the weight limit is 0, so any load is too much. CheckWeightOver gives the
    // excess, and CalcSpeed falls to 1 even for arguments as high as 40 and 6.
    s.VIT = 0;
    s.StatusCalc(nullptr);
    s.currentWEIGHT = 5;  // over a limit of 0
    EXPECT_FALSE(s.CheckWeight());
    EXPECT_FLOAT_EQ(s.CheckWeightOver(), 5);
    EXPECT_FLOAT_EQ(s.CalcSpeed(40, 6), 1);
    const StatusView view = s.UpdateStatusView(nullptr, 3, "Aldric");
    EXPECT_EQ(view.name, "Aldric");
    EXPECT_EQ(view.speed, "3");
    EXPECT_EQ(view.resist[0], "0%");
    EXPECT_EQ(view.attr[5], "+0");
}

TEST_F(KnightTest, BadStatusesSurviveSaveAndLoadWithTheCurseNotInItsFirstTurn) {
    knight().AddPoison();
    knight().AddPoison();
    knight().AddBlood();
    knight().StartRoutine(knight().AddCurse());
    knight().StartRoutine(knight().AddPetro(false));
    main.save().Save();
    // The statuses are cleared in memory before Init, so what is found afterwards can only come
    // from the save. The curse and the petrification were laid just before saving, yet they return
    // without their first-turn mark.
    knight().RemovalAllDebuff();
    knight().Init();
    EXPECT_EQ(knight().poison, 2);
    EXPECT_EQ(knight().blood, 1);
    EXPECT_EQ(knight().curse, 20);
    EXPECT_TRUE(knight().isCurse);
    EXPECT_FALSE(knight().isCurseFirst);
    EXPECT_EQ(knight().petro, 1);
    EXPECT_FALSE(knight().isPetroFirst);
}

}  // namespace
}  // namespace bs
