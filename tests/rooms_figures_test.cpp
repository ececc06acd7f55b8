// The figures of the corridors: the blood shadow's gift, its second request and its battles;
// the hunter who lets a living knight pass and attacks a dead man; the observer's guardian by
// floor, its battle and the way back.

#include <gtest/gtest.h>

#include <set>

#include "character/knights_status.h"
#include "rooms/rooms_world.h"
#include "run/util.h"
#include "tower/blood_shadow.h"
#include "tower/hunter.h"
#include "tower/observer.h"
#include "tower/tower_roka1.h"
#include "tower/tower_roka2.h"

namespace bs {
namespace {

using PT = SaveDataManager::PlaceType;

// The tests bring the knight to a figure from a chosen corridor, press one of its commands, let
// seconds pass, and check blood, morale, battle and place. The corridor of arrival matters: the
// shadow and the hunter send the knight back there, with or without a battle, while the observer
// has fixed corridors of its own. Rolls come from one shared random source, so a test that needs a
// certain outcome seeds it just before the press. Each Play must last long enough for the words
// and the transition to finish before the checks.
class RoomsFiguresTest : public ::testing::Test {
  protected:
    void SetUp() override {
        main.Start();
        // These values are written after Start because the place that holds the request belongs to
        // the started scene. The price is the request times the order's level, here 25 times 4.
        shadow().requestBlood = 25;
        KnightsStatus::Inst()->currentKnightsLevel = 4;  // asks for 100
    }
    // The places are held as BasePlace pointers, so this unchecked cast relies on the scene having
    // put a BloodShadow there.
    BloodShadow& shadow() { return *static_cast<BloodShadow*>(main.places().bloodShadow); }
    Hunter& hunter() { return *static_cast<Hunter*>(main.places().hunter); }
    // Meets the shadow coming from `corridor` with `blood`, and a first gift that is (`again`)
    // or is not enough, by the seed of the one random source.
    void MeetShadow(BasePlace* corridor, float blood, int seed = 5) {
        // Morale starts at 6, so a gain reads 7 and a loss reads 5 in the tests below.
        main.game().currentBlood = blood;
        main.player().moral.currentMoral = 6;
        main.Enter(main.places().bloodShadow, 14, corridor);
        // The seed is set after the arrival has played, so that draws made on the way cannot use
        // up the roll meant for the gift.
        Random::Shared().Seed(static_cast<std::uint64_t>(seed));
        // The words of arrival are forgotten, so later checks see only what the pressed command
        // brought.
        main.shown.clear();
    }
    // A seed whose first percent roll asks again (below 30), or not.
    static int SeedAsking(bool again) {
        // Each seed is tried by making the same roll the gift makes. The search leaves the shared
        // source with that roll already spent, so the caller must seed again with the result.
        for (int seed = 1; seed < 500; ++seed) {
            Random::Shared().Seed(static_cast<std::uint64_t>(seed));
            if (Util::Probability(BloodShadow::kAgainChance) == again) {
                return seed;
            }
        }
        // Reached only when none of the seeds 1 to 499 gives the wanted answer.
        return 0;
    }

    // GoogleTest builds a new fixture for each test, so blood, morale and place do not carry over
    // from one test to the next.
    test::RoomsWorld main;
};

TEST_F(RoomsFiguresTest, TheShadowAsksForBloodByTheOrdersLevelAndShowsTheCorridorBehind) {
    EXPECT_EQ(shadow().CalcBlood(), 100);
    shadow().requestBlood = 2.5f;
    KnightsStatus::Inst()->currentKnightsLevel = 3;
    EXPECT_EQ(shadow().CalcBlood(), 7);  // 7.5 truncated
    // The price goes back to 100 before the meeting, because the shadow's words are compared with
    // that number.
    shadow().requestBlood = 25;
    KnightsStatus::Inst()->currentKnightsLevel = 4;
    main.Enter(main.places().bloodShadow, 14, main.places().towerRoka2);
    EXPECT_TRUE(main.ShowedText(test::Replaced(StringKey::DEADMAN_FIRST, "{Blood}", "100")));
    // The shadow is met in the corridor, so its place does not count as a room, whereas the inn
    // does.
    EXPECT_FALSE(main.game().inRoom);
}

TEST_F(RoomsFiguresTest, AGiftThatIsEnoughRaisesMoraleAndReturnsToTheCorridor) {
    // SeedAsking is evaluated before the body of MeetShadow runs, so its reseeding is over when
    // the chosen seed is set.
    MeetShadow(main.places().towerRoka2, 500, SeedAsking(false));
    ASSERT_TRUE(main.Press(0));
    main.Play(8);
    EXPECT_FLOAT_EQ(main.game().currentBlood, 400);
    EXPECT_EQ(main.player().moral.currentMoral, 7);
    EXPECT_TRUE(main.Showed(StringKey::DEADMAN_THANKS));
    EXPECT_TRUE(main.ShowedText(test::Replaced(StringKey::MORAL_UP, "{0}", "1")));
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka2);
    EXPECT_FALSE(main.battle().inCombat);
}

TEST_F(RoomsFiguresTest, ASecondRequestAsksHalfAndAlwaysEndsWithThanks) {
    MeetShadow(main.places().towerRoka1, 500, SeedAsking(true));
    ASSERT_TRUE(main.Press(0));
    main.Play(4);
    EXPECT_TRUE(shadow().isAgain);
    EXPECT_FLOAT_EQ(main.game().currentBlood, 400);
    EXPECT_TRUE(main.ShowedText(test::Replaced(StringKey::DEADMAN_AGAIN, "{Blood}", "50")));
    // The first gift has been paid, 500 down to 400, but morale waits until the second one is
    // settled.
    EXPECT_EQ(main.player().moral.currentMoral, 6);
    EXPECT_EQ(main.currentPlaceType(), PT::BloodShadow);
    // Whatever the roll, the second gift is the last.
    Random::Shared().Seed(static_cast<std::uint64_t>(SeedAsking(true)));
    ASSERT_TRUE(main.Press(0));
    main.Play(8);
    // The second request is half of 100, so 400 falls to 350, and the two gifts together raise
    // morale by one only.
    EXPECT_FLOAT_EQ(main.game().currentBlood, 350);
    EXPECT_EQ(main.player().moral.currentMoral, 7);
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka1);
}

TEST_F(RoomsFiguresTest, AGiftWithoutTheBloodTakesNothingAndTheKnightMayChooseAgain) {
    // One blood short of the price of 100; the seed does not matter, as this gift is refused.
    MeetShadow(main.places().towerRoka1, 99);
    ASSERT_TRUE(main.Press(0));
    main.Play(3);
    EXPECT_TRUE(main.Showed(StringKey::NGTEXT_BLOOD));
    EXPECT_FLOAT_EQ(main.game().currentBlood, 99);
    EXPECT_EQ(main.currentPlaceType(), PT::BloodShadow);
    // Exactly the price is enough and leaves 0.
    main.game().currentBlood = 100;
    // The source is seeded again because the first meeting used the default seed, which was not
    // picked for its outcome.
    Random::Shared().Seed(static_cast<std::uint64_t>(SeedAsking(false)));
    EXPECT_TRUE(main.Press(0));
    main.Play(8);
    EXPECT_FLOAT_EQ(main.game().currentBlood, 0);
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka1);
}

TEST_F(RoomsFiguresTest, AttackingCostsMoraleAndFightsAShadowInTheCorridorOfArrival) {
    const struct {
        BasePlace* from;
        PT corridor;
        int background;
    } cases[] = {{main.places().towerRoka1, PT::TowerRoka1, 1},
                 {main.places().towerRoka2, PT::TowerRoka2, 2}};
    for (const auto& c : cases) {
        // Attacking needs no blood, so the knight comes with none.
        MeetShadow(c.from, 0);
        ASSERT_TRUE(main.Press(1));
        main.Play(4);
        EXPECT_EQ(main.player().moral.currentMoral, 5);
        EXPECT_TRUE(main.battle().inCombat);
        EXPECT_TRUE(BloodShadow::IsEnemyShadow(main.battle().GenerateEnemyNumber));
        EXPECT_FALSE(main.battle().couldTreasureBox);
        EXPECT_EQ(main.battle().backgroundNumberIndex, c.background);
        EXPECT_EQ(main.currentPlaceType(), c.corridor);
        // A knight who attacks does not give the shadow the first strike; one who refuses does, as
        // the next test shows.
        EXPECT_FALSE(main.Showed(StringKey::BATTLE_FIRSTATTACK));
        // The battle is ended so that the next case can walk into a corridor that offers its
        // commands.
        main.battle().Escape();
        main.Play(6);
    }
}

TEST_F(RoomsFiguresTest, RefusingAngersTheShadowWhoStrikesFirstAndCostsNoMorale) {
    MeetShadow(main.places().towerRoka2, 0);
    ASSERT_TRUE(main.Press(2));
    main.Play(0.2);
    // Looked at shortly after the press, while the angry words still play and the battle has yet
    // to begin.
    EXPECT_TRUE(main.game().isMenuButtonNotActable);
    main.Play(6);
    EXPECT_TRUE(main.Showed(StringKey::DEADMAN_ANGRY));
    EXPECT_EQ(main.player().moral.currentMoral, 6);
    EXPECT_TRUE(main.battle().inCombat);
    EXPECT_TRUE(main.Showed(StringKey::BATTLE_FIRSTATTACK));
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka2);
    EXPECT_EQ(main.battle().backgroundNumberIndex, 2);
}

TEST_F(RoomsFiguresTest, AfterTheShadowsBattleTheScreenShowsTheCorridorsCommands) {
    MeetShadow(main.places().towerRoka2, 0);
    ASSERT_TRUE(main.Press(1));
    main.Play(4);
    // The command buttons have the same names in every place, so only the label tells whose
    // commands are on the screen.
    auto* button = dynamic_cast<ui::Button*>(main.world.engine().FindElement("place.command.0"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Label().GetText(),
              LanguageManager::Inst()->GetString(StringKey::TOWER_SELECT_B1));
}

TEST_F(RoomsFiguresTest, AWalkingBattleShowsTheCommandsOfTheCorridorItLeavesTheKnightIn) {
    using E = OutSideEventName;
    // The second enemy entry keeps its weight through the walking roll: always a battle.
    const std::vector<OutSideEvents> alwaysEnemy = {{E::None, 0}, {E::Enemy, 35}, {E::Enemy, 65}};
    auto* first = static_cast<TowerRoka1*>(main.places().towerRoka1);
    auto* second = static_cast<TowerRoka2*>(main.places().towerRoka2);
    // Both corridors get the list, since each case rolls the event of the corridor the knight
    // leaves.
    first->moveEventList = alwaysEnemy;
    second->moveEventList = alwaysEnemy;
    const struct {
        BasePlace* from;
        BasePlace* to;
        StringKey label0;
    } cases[] = {{first, second, StringKey::TOWER_SELECT_B1},
                 {second, first, StringKey::TOWER_SELECT_A1}};
    for (const auto& c : cases) {
        main.game().currentFloor = 12;
        main.places().PlaceChangeNoTransition(*c.from);
        main.Play(3);
        main.places().currentPlace = c.to;  // as the walk does before its roll
        // The roll belongs to the corridor left behind, while currentPlace already names the one
        // ahead. The label must follow the latter: leaving the first corridor has to show the
        // second one's commands.
        if (c.from == first) {
            first->MoveEvent();
        } else {
            second->MoveEvent();
        }
        ASSERT_TRUE(main.battle().inCombat);
        auto* button =
            dynamic_cast<ui::Button*>(main.world.engine().FindElement("place.command.0"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Label().GetText(), LanguageManager::Inst()->GetString(c.label0));
        main.battle().Escape();
        main.Play(6);
    }
}

TEST(RoomsShadowDraw, TheShadowEnemyIsAlways601To604) {
    // The fixed seed makes the 400 draws the same on every run. Comparing whole sets checks both
    // that no other number is drawn and that each of the four turns up.
    Random::Shared().Seed(99);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        seen.insert(BloodShadow::ChoiseShadow());
    }
    EXPECT_EQ(seen, (std::set<int>{601, 602, 603, 604}));
    // 600 and 605 lie just outside the range on either side, and 600 is the hunter's own number.
    EXPECT_FALSE(BloodShadow::IsEnemyShadow(600));
    EXPECT_FALSE(BloodShadow::IsEnemyShadow(605));
}

TEST_F(RoomsFiguresTest, ALivingKnightPassesTheHunterBackToHisCorridor) {
    main.game().isDeadman = false;
    main.Enter(main.places().hunter, 33, main.places().towerRoka2);
    EXPECT_TRUE(main.Showed(StringKey::HUNTER_TALK_1));
    ASSERT_TRUE(main.Press(0));
    main.Play(6);
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka2);
    EXPECT_FALSE(main.battle().inCombat);
}

TEST_F(RoomsFiguresTest, FightingTheHunterStartsHisBattleInTheCorridor) {
    // The number is set to one that the test bestiary has an entry for.
    hunter().enemyID = 600;
    main.Enter(main.places().hunter, 33, main.places().towerRoka1);
    ASSERT_TRUE(main.Press(1));
    main.Play(4);
    EXPECT_TRUE(main.battle().inCombat);
    EXPECT_EQ(main.battle().GenerateEnemyNumber, 600);
    EXPECT_EQ(main.battle().backgroundNumberIndex, 1);
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka1);
}

TEST_F(RoomsFiguresTest, ADeadManCannotChooseAndTheHunterStrikesFirst) {
    main.game().isDeadman = true;
    main.game().currentFloor = 33;
    // Enter is not used here, because it plays until the arrival is over, and the cover has to be
    // seen before the battle starts.
    main.places().PlaceChangeNoTransition(*main.places().towerRoka2);
    main.Play(3);
    main.places().PlaceChangeNoTransition(*main.places().hunter);
    main.Play(0.1);
    EXPECT_TRUE(hunter().dummyCommandCover->active);
    std::string reason;
    EXPECT_FALSE(main.world.engine().Press("place.command.0", &reason));
    main.Play(6);
    EXPECT_TRUE(main.Showed(StringKey::HUNTER_TALK_2));
    EXPECT_TRUE(main.battle().inCombat);
    EXPECT_TRUE(main.Showed(StringKey::BATTLE_FIRSTATTACK));
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka2);
    EXPECT_EQ(main.battle().backgroundNumberIndex, 2);
    // The cover has to be gone again, or it would still lie over the commands after the battle.
    EXPECT_FALSE(hunter().dummyCommandCover->active);
}

TEST(RoomsObserverEnemy, TheGuardianFollowsTheFloor) {
    const struct {
        int floor;
        int enemy;
    } cases[] = {{10, 901}, {100, 910}, {190, 919}};
    // The number is 900 plus a tenth of the floor: floor 190 gives 900 + 19 = 919.
    for (const auto& c : cases) {
        EXPECT_EQ(Observer::EnemyIDFor(c.floor), c.enemy) << "floor " << c.floor;
    }
}

TEST_F(RoomsFiguresTest, FightingTheObserverLeavesTheKnightInTheSecondCorridor) {
    // With no corridor given, Enter comes from the first one, so ending in the second shows that
    // the battle moves the knight on.
    main.Enter(main.places().observer, 10);
    EXPECT_TRUE(main.Showed(StringKey::GUARDIAN_TALK_1));
    ASSERT_TRUE(main.Press(0));
    main.Play(4);
    EXPECT_TRUE(main.battle().inCombat);
    EXPECT_EQ(main.battle().GenerateEnemyNumber, 901);
    EXPECT_EQ(main.battle().observerEnemyID, 901);
    EXPECT_EQ(main.battle().backgroundNumberIndex, 2);
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka2);
}

TEST_F(RoomsFiguresTest, TurningBackFromTheObserverAlwaysLeadsToTheFirstCorridor) {
    // The knight comes from the second corridor, so arriving in the first cannot be a mere return
    // to where he was.
    main.Enter(main.places().observer, 100, main.places().towerRoka2);
    ASSERT_TRUE(main.Press(1));
    main.Play(6);
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka1);
    EXPECT_EQ(main.game().currentFloor, 100);
    EXPECT_FALSE(main.battle().inCombat);
}

}  // namespace
}  // namespace bs
