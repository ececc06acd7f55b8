// The goddess statue's prayer by morale band and its attack at morale 0, and the evil statue's
// bargain with its price, its refusals and the menu it keeps shut.

#include <gtest/gtest.h>

#include <cmath>

#include "rooms/rooms_world.h"
#include "tower/evil_statue.h"
#include "tower/goddess_statue.h"

namespace bs {
namespace {

using PT = SaveDataManager::PlaceType;
using Blessing = GoddessStatue::Blessing;

// Runs the goddess statue and the evil statue inside a started rooms world, pressing their
// commands by number and letting time pass before looking at the knight, the place and the lines
// shown. Arrive sets the morale before it enters, because the goddess statue decides on arrival
// whether to attack. It then clears the shown lines, so later checks see only what the command
// brought. A visit ends in the first corridor, which lets one test run several visits over the
// same world.
class RoomsStatuesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        main.Start();
        main.player().moral.maxMoral = 20;
    }
    void Arrive(BasePlace* statue, int moral) {
        main.player().moral.currentMoral = moral;
        main.Enter(statue, 23);
        main.shown.clear();
    }
    // The cast is unchecked and relies on the evilStatue place really being an EvilStatue.
    EvilStatue& devil() { return *static_cast<EvilStatue*>(main.places().evilStatue); }

    test::RoomsWorld main;
};

// The lowest morale of each band is 12, 8 and 4, so each is listed beside the value just below it.
// Morale 0 gives None here as well; the attack belongs to the arrival and not to this function.
TEST(RoomsGoddessBands, EachMoraleFallsInItsBandWithTheBoundsInTheUpperOne) {
    const struct {
        int moral;
        Blessing blessing;
    } cases[] = {{20, Blessing::FullHealAndCure},
                 {12, Blessing::FullHealAndCure},
                 {11, Blessing::FullHeal},
                 {8, Blessing::FullHeal},
                 {7, Blessing::HalfHeal},
                 {4, Blessing::HalfHeal},
                 {3, Blessing::None},
                 {1, Blessing::None},
                 {0, Blessing::None}};
    for (const auto& c : cases) {
        EXPECT_EQ(GoddessStatue::BlessingFor(c.moral), c.blessing) << "morale " << c.moral;
    }
}

// Tells only how far the hit points rise. The cure is a separate flag in PrayerCase, so the two
// full-heal bands share Full.
enum class Heal { Full, Half, None };

struct PrayerCase {
    int moral;
    float missing;  // hit points below the maximum before the prayer
    Heal heal;
    bool cured;
    StringKey text;
};

TEST_F(RoomsStatuesTest, APrayerHealsByTheMoraleBandAndTheVisitEnds) {
    const PrayerCase cases[] = {
        {12, 60, Heal::Full, true, StringKey::EVENT_GODSTATUE_BLESS_A},
        {8, 60, Heal::Full, false, StringKey::EVENT_GODSTATUE_BLESS_B},
        {4, 60, Heal::Half, false, StringKey::EVENT_GODSTATUE_BLESS_C},
        {5, 3, Heal::Half, false, StringKey::EVENT_GODSTATUE_BLESS_C},  // capped at the maximum
        {3, 60, Heal::None, false, StringKey::NOT_EFFECT},
    };
    for (const PrayerCase& c : cases) {
        SCOPED_TRACE("morale " + std::to_string(c.moral));
        Arrive(main.places().goddessStatue, c.moral);
        PlayerUnit& knight = main.player();
        const float max = knight.maxHp;
        // Keeps the starting hit points above zero, since up to 60 are taken off the maximum.
        ASSERT_GT(max, c.missing);
        const float before = max - c.missing;
        knight.currentHp = before;
        // Debuffs left by the previous case are removed first, so every case starts with the same
        // two. Both must be gone for the cure to count, as HasAnyDebuff stays true while one
        // remains.
        knight.RemovalAllDebuff();
        knight.AddPoison();
        knight.AddParalysis();
        ASSERT_EQ(main.currentPlaceType(), PT::GoddesStatue);
        ASSERT_TRUE(main.Press(0));
        main.Play(0.5);
        // Half a heal is half of the maximum rounded up, not half of what is missing. With a
        // maximum of 75 and 60 missing, 15 + 38 gives 53; with only 3 missing, 72 + 38 is cut back
        // to 75.
        const float expected = c.heal == Heal::Full ? max
                               : c.heal == Heal::Half
                                   ? std::min(max, before + std::ceil(max * 0.5f))
                                   : before;
        EXPECT_FLOAT_EQ(knight.currentHp, expected);
        EXPECT_LE(knight.currentHp, max);
        EXPECT_EQ(!knight.HasAnyDebuff(), c.cured);
        main.Play(8);
        EXPECT_TRUE(main.Showed(c.text));
        // The first line of the blessing belongs to prayers that heal, so from morale 4 upwards;
        // below that only NOT_EFFECT is told.
        EXPECT_EQ(main.Showed(StringKey::EVENT_GODSTATUE_BLESS_1), c.moral >= 4);
        // Praying leaves the morale alone and the knight in the first corridor.
        EXPECT_EQ(knight.moral.currentMoral, c.moral);
        EXPECT_TRUE(main.Showed(StringKey::ROOM_LEAVE));
        EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka1);
    }
}

TEST_F(RoomsStatuesTest, TheStatueTakesNoCommandBeforeItsWordsAndOnlyOnePrayer) {
    // The place is entered directly because Arrive would clear the shown lines, and this test has
    // to look at the screen while the arrival words still cover it.
    main.player().moral.currentMoral = 9;
    main.game().currentFloor = 23;
    main.places().PlaceChangeNoTransition(*main.places().goddessStatue);
    // Under the arrival words the commands are covered and the statue ignores a command.
    EXPECT_TRUE(main.places().Screen().IsCovered());
    // Calling OnClick goes past the covered button, so the statue itself has to turn the command
    // down.
    main.places().goddessStatue->OnClick(0);
    EXPECT_FALSE(main.Showed(StringKey::EVENT_GODSTATUE_BLESS_1));
    main.Play(4);
    ASSERT_TRUE(main.Press(0));
    main.places().goddessStatue->OnClick(0);  // a second prayer in the same visit
    main.Play(8);
    // The lines are counted because Showed would answer the same for one prayer as for two.
    EXPECT_EQ(std::count_if(main.shown.begin(), main.shown.end(),
                            [](const std::string& line) {
                                return line == LanguageManager::Inst()->GetString(
                                                   StringKey::EVENT_GODSTATUE_BLESS_1);
                            }),
              1);
}

TEST_F(RoomsStatuesTest, AtMoraleZeroTheStatueAttacksFirstOnArrival) {
    auto* statue = static_cast<GoddessStatue*>(main.places().goddessStatue);
    // The number set on the statue must reach the battle as GenerateEnemyNumber. Enter is then
    // used in place of Arrive, which would clear the lines told during the arrival.
    statue->enemyID = 701;
    main.player().moral.currentMoral = 0;
    main.Enter(statue, 23);
    main.Play(6);
    EXPECT_TRUE(main.Showed(StringKey::EVENT_GODSTATUE_BATTLE));
    EXPECT_TRUE(main.battle().inCombat);
    EXPECT_EQ(main.battle().GenerateEnemyNumber, 701);
    EXPECT_FALSE(main.battle().couldTreasureBox);
    EXPECT_EQ(main.battle().backgroundNumberIndex, 3);
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka1);
    EXPECT_TRUE(main.Showed(StringKey::BATTLE_FIRSTATTACK));
}

TEST_F(RoomsStatuesTest, MoraleOneToThreeOnlyGivesNothingWhenPraying) {
    // Morale 1 is the lowest value that does not bring on the attack.
    Arrive(main.places().goddessStatue, 1);
    main.Play(3);
    EXPECT_FALSE(main.battle().inCombat);
    EXPECT_FALSE(main.Showed(StringKey::EVENT_GODSTATUE_BATTLE));
    ASSERT_TRUE(main.Press(0));
    main.Play(6);
    EXPECT_TRUE(main.Showed(StringKey::NOT_EFFECT));
}

TEST_F(RoomsStatuesTest, LeavingTheGoddessGoesToTheFirstCorridor) {
    Arrive(main.places().goddessStatue, 9);
    ASSERT_TRUE(main.Press(1));
    main.Play(6);
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka1);
    EXPECT_FALSE(main.Showed(StringKey::EVENT_GODSTATUE_BLESS_1));
}

TEST_F(RoomsStatuesTest, TheEvilPriceIsTheFactorTimesTheStatisticsTimesTheLevel) {
    devil().needBloodMagnification = 1.5f;
    PlayerUnit& knight = main.player();
    // The truncated statistics add up to 7 + 8 + 5 + 3 + 4 + 6 = 33. The product is cut only once,
    // at the end: level 3 gives 148.5 and so 148, while cutting 49.5 before multiplying would give
    // 147.
    knight.status.VIT = 7.9f;  // each statistic counts truncated
    knight.status.STR = 8;
    knight.status.DEX = 5;
    knight.status.INT = 3;
    knight.status.MEN = 4;
    knight.status.AGI = 6;
    const struct {
        int level;
        int price;
    } cases[] = {{1, 49}, {3, 148}, {11, 544}};  // 1.5 x 33 x level, truncated
    for (const auto& c : cases) {
        main.levels().currentLevel = c.level;
        EXPECT_EQ(devil().Price(), c.price) << "level " << c.level;
    }
}

TEST_F(RoomsStatuesTest, TheBargainTakesBloodAndMoraleAndGivesStatisticsAndTenLevels) {
    devil().upStatus = 2;
    devil().downMoral = 4;
    main.game().currentBlood = 5000;
    Arrive(main.places().evilStatue, 4);  // exactly the morale it takes
    // The price has to be read before the bargain, which raises both the statistics and the level
    // it is worked out from.
    const int price = devil().Price();
    const float vit = main.player().status.VIT;
    const float agi = main.player().status.AGI;
    const int level = main.levels().currentLevel;
    EXPECT_TRUE(main.game().isMenuButtonNotActable);
    // The level button is held with the menu, and shows it (it looked pressable and did nothing).
    std::string refused;
    EXPECT_FALSE(main.world.engine().Press("place.status", &refused));
    EXPECT_EQ(refused, "disabled");
    ASSERT_TRUE(main.Press(0));
    main.Play(10);
    EXPECT_FLOAT_EQ(main.game().currentBlood, 5000.0f - price);
    EXPECT_FLOAT_EQ(main.player().status.VIT, vit + 2);
    EXPECT_FLOAT_EQ(main.player().status.AGI, agi + 2);
    // The maximum hit points are worked out again from the raised VIT, at ten for each point.
    EXPECT_FLOAT_EQ(main.player().maxHp, (vit + 2) * 10);
    EXPECT_EQ(main.levels().currentLevel, level + 10);
    EXPECT_EQ(main.player().moral.currentMoral, 0);
    EXPECT_TRUE(main.Showed(StringKey::EVENT_DEVIL_STATUSUP_1));
    EXPECT_TRUE(main.Showed(StringKey::EVENT_DEVIL_STATUSUP_2));
    EXPECT_TRUE(main.ShowedText(test::Replaced(StringKey::MORAL_DOWN, "{0}", "4")));
    // The visit is over and the menu opens again in the corridor.
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka1);
    EXPECT_FALSE(main.game().isMenuButtonNotActable);
    EXPECT_TRUE(main.world.engine().Press("place.status", &refused)) << refused;
}

TEST_F(RoomsStatuesTest, TheBargainIsRefusedWithoutTheMoraleOrTheBloodAndTheVisitEnds) {
    // Each row fails one condition only: morale 2 is below the 3 demanded although blood is
    // plentiful, and morale 9 is enough while there is no blood.
    const struct {
        int moral;
        float blood;
        StringKey text;
    } cases[] = {{2, 99999, StringKey::NOT_EFFECT}, {9, 0, StringKey::NGTEXT_BLOOD}};
    devil().downMoral = 3;
    for (const auto& c : cases) {
        main.game().currentBlood = c.blood;
        Arrive(main.places().evilStatue, c.moral);
        const int level = main.levels().currentLevel;
        const float str = main.player().status.STR;
        ASSERT_TRUE(main.Press(0));
        main.Play(8);
        EXPECT_TRUE(main.Showed(c.text));
        EXPECT_FLOAT_EQ(main.game().currentBlood, c.blood);
        EXPECT_EQ(main.player().moral.currentMoral, c.moral);
        EXPECT_EQ(main.levels().currentLevel, level);
        EXPECT_FLOAT_EQ(main.player().status.STR, str);
        // A refusal ends the visit as well, so the next case can enter the statue again.
        EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka1);
    }
}

TEST_F(RoomsStatuesTest, TheMoraleSoundWaitsForTwoPausesAndTheTypingOfTwoTexts) {
    // Characters, not bytes: four Japanese characters and three Latin ones.
    EXPECT_DOUBLE_EQ(EvilStatue::MoralDownSoundDelay("血を捧げ", "abc", 0.5, 0.03),
                     2 * 0.5 + 0.03 * 7);
}

}  // namespace
}  // namespace bs
