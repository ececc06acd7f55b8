// The ends of a battle that other owners' flows reach: a knight killed by his own bleed at the
// end of his turn, and the new knight's blood after a game over.

#include <gtest/gtest.h>

#include "battle/battle_world.h"
#include "character/game_over_manager.h"
#include "data/const.h"

namespace bs::test {
namespace {

// The bleed tick (5% of the maximum per count) kills at the turn end; the death flow marks the
// game over only after its own wait, and the battle stays at the dead knight.
TEST(BattleEnd, AKnightKilledByBleedAtHisTurnEndEndsInTheGameOver) {
    BattleWorld world;
    world.Start();
    world.KnightFirst(kSandbag);
    world.player().blood = 40;
    world.player().currentHp = 5;
    ASSERT_TRUE(world.Command(BattleCommandManager::kTurnEnd));
    EXPECT_EQ(world.player().currentHp, 0);
    EXPECT_FALSE(world.battle().isActable);
    EXPECT_TRUE(GameOverManager::Inst()->isGameOver);
}

TEST(BattleEnd, TheNewKnightsBloodIsCappedAtTheMostABagHolds) {
    BattleWorld world;
    world.Start();
    world.game().currentBlood = static_cast<float>(Const::Param::MaxBlood);
    world.battle().StartRoutine(world.battle().GoToKnight(true));
    world.Settle();
    EXPECT_EQ(world.game().currentBlood, static_cast<float>(Const::Param::MaxBlood));
}

}  // namespace
}  // namespace bs::test
