// The battle's own animations in the real main scene, on its virtual clock: the word over the
// enemy, the bouncing damage digits, the enemy's blink and the red flash each play and end.
// The main scene's tween runner builds tweens paused (its fades are made ahead), so an effect
// that forgets to play its tween stands still and, for the word, never goes away.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/battle_world.h"
#include "battle/effect_words.h"

namespace bs {
namespace {

using test::BattleWorld;

// The words now under the enemy.
std::vector<ui::Element*> Words(BattleManager& battle) {
    std::vector<ui::Element*> words;
    for (const auto& child : battle.enemyImageTransform->Children()) {
        if (child->Id() == "battle.effectWord") {
            words.push_back(child.get());
        }
    }
    return words;
}

class BattleEffects : public ::testing::Test {
  protected:
    void SetUp() override {
        main.Start();
        main.KnightFirst(test::kSandbag);
        ASSERT_TRUE(main.battle().inCombat);
    }
    BattleWorld main;
};

TEST_F(BattleEffects, EveryWordBouncesAndGoesAfterItsAnimation) {
    using Type = AttackEffectText::Type;
    for (Type type : {Type::Critical, Type::Stun, Type::Break, Type::Miss}) {
        SCOPED_TRACE(AttackEffectText::TypeName(type));
        main.battle().ShowEffectWord(type);
        std::vector<ui::Element*> words = Words(main.battle());
        ASSERT_EQ(words.size(), 1u);
        ui::Element* word = words.front();
        EXPECT_FALSE(word->active);  // hidden through its start delay
        const float startY = word->rect.y;
        // Start delay and the rise: shown, at the top of its jump.
        main.world.Seconds(AttackEffectText::startDelay + AttackEffectText::upTime + 0.05);
        ASSERT_EQ(Words(main.battle()).size(), 1u);
        EXPECT_TRUE(word->active);
        EXPECT_LT(word->rect.y, startY - AttackEffectText::up * 0.8f);
        // The fall, the stay and a frame or two: gone.
        main.world.Seconds(AttackEffectText::downTime + AttackEffectText::destroyWaitTime + 0.1);
        EXPECT_TRUE(Words(main.battle()).empty());
    }
}

TEST_F(BattleEffects, DamageDigitsBounceThenGo) {
    BattleManager& battle = main.battle();
    battle.ShowDamage(1234);
    const auto& row = battle.damageText.parentTransform->Children();
    ASSERT_EQ(row.size(), 4u);
    const float restY = row.front()->rect.y;
    // The first digit's rise, while the others still wait their turn.
    main.world.Seconds(battle.settings.damageTimeLag + battle.settings.damageUpTime + 0.02);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_LT(row.front()->rect.y, restY - battle.settings.damageUp * 0.8f);
    EXPECT_FLOAT_EQ(row.back()->rect.y, restY);
    main.world.Seconds(4 * battle.settings.damageTimeLag + battle.settings.damageUpTime +
                       battle.settings.damageDownTime + battle.settings.damageDestroyWaitTime +
                       0.1);
    EXPECT_TRUE(row.empty());
}

TEST_F(BattleEffects, TheEnemyBlinksAndEndsFullyShown) {
    BattleManager& battle = main.battle();
    const std::shared_ptr<ui::Element> image = battle.enemyBlink.img_Target;
    ASSERT_TRUE(image);
    battle.PlayEnemyBlink();
    main.world.Seconds(battle.settings.flashDelay + battle.settings.enemyBlinkTime * 0.9);
    EXPECT_LT(image->Alpha(), 0.5f);
    main.world.Seconds(4 * battle.settings.enemyBlinkTime + 0.1);
    EXPECT_FLOAT_EQ(image->Alpha(), 1.0f);
}

TEST_F(BattleEffects, TheRedFlashShowsThenHides) {
    BattleManager& battle = main.battle();
    battle.PlayDamageFlash();
    EXPECT_TRUE(battle.damageFlashPanel->active);
    main.world.Seconds(battle.settings.damageFlashTime * 0.9);
    EXPECT_GT(battle.damageFlashPanel->Alpha(), 0.5f * battle.settings.damageFlashOpacity / 255);
    main.world.Seconds(4 * battle.settings.damageFlashTime + 0.1);
    EXPECT_FALSE(battle.damageFlashPanel->active);
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

// The effect word stays clear of the damage digits through both bounces: before, it rested
// under them and jumped into them ("CR27AL").
TEST(BattleEffectWords, NeverTouchTheDamageDigits) {
    for (auto type : {AttackEffectText::Type::Critical, AttackEffectText::Type::Break,
                      AttackEffectText::Type::Stun, AttackEffectText::Type::Miss}) {
        SCOPED_TRACE(AttackEffectText::TypeName(type));
        BattleWorld main;
        main.Start();
        main.KnightFirst(test::kSandbag);
        main.battle().ShowDamage(27);
        main.battle().ShowEffectWord(type);
        bool seen = false;
        for (int frame = 0; frame < 120; ++frame) {
            main.world.Frames(1);
            const ui::Element* word = main.world.engine().FindElement("battle.effectWord");
            if (word == nullptr || !word->IsShownInTree()) {
                continue;
            }
            seen = true;
            const Rect w = word->WorldRect();
            for (const auto& digit : main.battle().damageText.numObjectList) {
                const Rect d = digit->WorldRect();
                EXPECT_GT(w.y, d.y + d.h) << "frame " << frame;
            }
        }
        EXPECT_TRUE(seen);
    }
}

}  // namespace
}  // namespace bs
