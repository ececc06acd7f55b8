// The last boss's room before and after his fall, the answers, the ending at the base camp and
// the staff roll: which words are spoken when, which flags each step leaves in the run and in the
// save, and where a program killed during the ending starts again.

#include <gtest/gtest.h>

#include "battle/battle_manager.h"
#include "ending/ending_world.h"
#include "run/save_data_manager.h"
#include "shell/language_manager.h"
#include "tower/last_boss_before.h"

namespace bs {
namespace {

using PT = SaveDataManager::PlaceType;
using K = StringKey;

const std::vector<K> kBossWords = {K::TEXT_LASTBOSS_01, K::TEXT_LASTBOSS_02, K::TEXT_LASTBOSS_03};

class EndingPlacesTest : public ::testing::Test {
  protected:
    void SetUp() override { main.Start(); }

    // The knight opens the top floor's door from its first corridor and the room behind it
    // opens inside the door's fade, as in play.
    void ThroughTheDoor() {
        main.game().currentFloor = 200;
        main.places().PlaceChangeNoTransition(*main.places().towerRoka1);
        main.Settle();
        main.shown.clear();
        ASSERT_TRUE(main.Press(1));
        main.Settle();
        ASSERT_TRUE(main.Answer(true));
        main.Settle();
        main.ReadAll();
    }
    // The boss beaten: his room after the battle, his words read.
    void BossFallen() {
        ThroughTheDoor();
        ASSERT_TRUE(main.Press(0));
        main.Settle();
        ASSERT_TRUE(main.battle().inCombat);
        for (int i = 0; i < 5 && main.battle().inCombat; ++i) {
            main.Command(0);
        }
        main.Settle();
        main.shown.clear();
        main.ReadAll();
        ASSERT_EQ(main.currentPlaceType(), PT::LastBossAfter);
    }
    // The ending due and the warp home: the base camp hands over to the ending.
    void HomeWithTheEndingDue() {
        main.game().showEnding = true;
        main.game().currentFloor = 1;
        main.places().PlaceChanger(*main.places().baseCamp);
        main.Settle();
        main.ReadAll();
    }

    test::EndingWorld main;
};

TEST_F(EndingPlacesTest, TheBossSpeaksHisIntroductionUntilTheKnightHasOnceLeftHim) {
    ThroughTheDoor();
    ASSERT_EQ(main.currentPlaceType(), PT::LastBossBefore);
    EXPECT_EQ(main.ShownOf(kBossWords), kBossWords);
    EXPECT_TRUE(main.CommandsFree());

    ASSERT_TRUE(main.Press(1));
    main.Settle();
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka1);
    EXPECT_TRUE(main.game().isNotFirstEncount);
    EXPECT_TRUE(main.Showed(K::ROOM_LEAVE));

    // The next visit: the challenge alone.
    ThroughTheDoor();
    EXPECT_EQ(main.ShownOf(kBossWords), std::vector<K>{K::TEXT_LASTBOSS_03});
    main.Settle();
    EXPECT_TRUE(main.CommandsFree());
    EXPECT_TRUE(main.places().lastBossBefore->isActiveCommand);

    // Heard is kept in the save: a restart still skips the introduction.
    main.Restart();
    ThroughTheDoor();
    EXPECT_EQ(main.ShownOf(kBossWords), std::vector<K>{K::TEXT_LASTBOSS_03});
}

// With a fade longer than the reading of a single line, the words end while the fade that
// opened the room still runs, and the fade's end covers the commands of these rooms again: each
// frees its commands only once the fade is over.
TEST(EndingLongFade, EachRoomOfTheEndingFreesItsCommandsAfterTheFadeThatOpenedIt) {
    MainSceneSettings settings = test::EndingSettingsForTests();
    settings.transitionTime = 3.0f;
    test::EndingWorld main;
    main.Start(settings);
    main.game().isNotFirstEncount = true;  // one line
    main.game().currentFloor = 200;
    for (PT room : {PT::LastBossBefore, PT::LastBossAfter, PT::EndingKnight}) {
        SCOPED_TRACE(SaveDataManager::PlaceTypeName(room));
        BasePlace* place = SaveDataManager::GetBasePlace(main.places(), room);
        main.places().PlaceChanger(*place);
        main.Settle();
        for (int i = 0; i < 10 && !TextManager::Inst()->endTextQueue; ++i) {
            main.world.engine().Press("message.window");
            main.Settle();
        }
        ASSERT_EQ(main.currentPlaceType(), room);
        EXPECT_TRUE(main.CommandsFree());
        EXPECT_TRUE(place->isActiveCommand);
    }
}

TEST_F(EndingPlacesTest, FightingTheBossIsHisBattleAndDoesNotMarkTheIntroductionAsHeard) {
    ThroughTheDoor();
    ASSERT_TRUE(main.Press(0));
    main.Settle();
    ASSERT_TRUE(main.battle().inCombat);
    EXPECT_EQ(main.battle().GenerateEnemyNumber, test::LastBossID());
    EXPECT_EQ(main.battle().lastBossEnemyID, test::LastBossID()) << "his music";
    EXPECT_FALSE(main.battle().couldTreasureBox);
    EXPECT_FALSE(main.game().isNotFirstEncount);

    // A kill during the battle resumes it; the introduction is still unheard.
    main.Restart();
    EXPECT_TRUE(main.battle().inCombat);
    EXPECT_FALSE(main.game().isNotFirstEncount);
    for (int i = 0; i < 5 && main.battle().inCombat; ++i) {
        main.Command(0);
    }
    main.Settle();
    main.shown.clear();
    main.ReadAll();
    EXPECT_EQ(main.currentPlaceType(), PT::LastBossAfter);
    EXPECT_EQ(main.ShownOf({K::LASTBOSS_BATTLEAFTER01, K::LASTBOSS_BATTLEAFTER02}),
              (std::vector<K>{K::LASTBOSS_BATTLEAFTER01, K::LASTBOSS_BATTLEAFTER02}));
    EXPECT_TRUE(main.CommandsFree());
    EXPECT_FALSE(main.game().showEnding);
}

struct AnswerCase {
    int command;
    bool flags[3];
    std::vector<K> reply;
};

TEST(EndingAnswers, EachAnswerSetsOnlyItsFlagAndTheEndingAndLeadsToTheWarpStone) {
    const std::vector<K> after = {K::WAIT_TEXT, K::LASTBOSS_AFTER01, K::LASTBOSS_AFTER02};
    const AnswerCase cases[] = {
        {0,
         {true, false, false},
         {K::LASTBOSS_SELECT_ANSER01_1, K::LASTBOSS_SELECT_ANSER01_2,
          K::LASTBOSS_SELECT_ANSER01_3}},
        {1,
         {false, true, false},
         {K::LASTBOSS_SELECT_ANSER02_1, K::LASTBOSS_SELECT_ANSER02_2,
          K::LASTBOSS_SELECT_ANSER02_3}},
        {2,
         {false, false, true},
         {K::LASTBOSS_SELECT_ANSER03_1, K::LASTBOSS_SELECT_ANSER03_2,
          K::LASTBOSS_SELECT_ANSER03_3}},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE("answer " + std::to_string(c.command));
        test::EndingWorld main;
        main.Start();
        main.Enter(main.places().lastBossAfter, 200);
        main.ReadAll();
        ASSERT_TRUE(main.CommandsFree());
        main.shown.clear();
        ASSERT_TRUE(main.Press(c.command));
        // A second answer while the first is being spoken is not taken.
        main.TryPress((c.command + 1) % 3);
        main.ReadAll();
        main.Settle();

        GameManager& game = main.game();
        EXPECT_EQ(game.lastBossAnswer01, c.flags[0]);
        EXPECT_EQ(game.lastBossAnswer02, c.flags[1]);
        EXPECT_EQ(game.lastBossAnswer03, c.flags[2]);
        EXPECT_TRUE(game.showEnding);
        std::vector<K> spoken = c.reply;
        spoken.insert(spoken.end(), after.begin(), after.end());
        std::vector<K> all = spoken;
        for (const AnswerCase& other : cases) {
            all.insert(all.end(), other.reply.begin(), other.reply.end());
        }
        EXPECT_EQ(main.ShownOf(all), spoken);
        EXPECT_EQ(main.currentPlaceType(), PT::WarpStone);
        // The move to the stone saved the answer and the ending due.
        EXPECT_TRUE(SaveDataManager::GetKeyBool(SaveKey::GameManagerShowEnding, false));
        EXPECT_EQ(SaveDataManager::GetKeyValue(SaveKey::PlaceCurrent, 0),
                  static_cast<int>(PT::WarpStone));
    }
}

TEST_F(EndingPlacesTest, WithTheEndingDueTheBaseCampIsTheEndingSceneAndTheRollEndsInTheHall) {
    HomeWithTheEndingDue();
    ASSERT_EQ(main.currentPlaceType(), PT::EndingKnight);
    EXPECT_EQ(main.ShownOf({K::KNIGHT_ENDING_01, K::CAMP_HALL_01}),
              std::vector<K>{K::KNIGHT_ENDING_01});
    EXPECT_TRUE(main.CommandsFree()) << "the warp's fade is over";

    const std::vector<K> tale = {K::KNIGHT_ENDING_02, K::KNIGHT_ENDING_03, K::KNIGHT_ENDING_04,
                                 K::KNIGHT_ENDING_05, K::KNIGHT_ENDING_06, K::KNIGHT_ENDING_07};
    main.shown.clear();
    ASSERT_TRUE(main.Press(0));
    main.ReadAll();
    EXPECT_EQ(main.ShownOf(tale), tale);

    // The roll: each line fades in and out before the next; its lines in order.
    std::vector<std::string> expected;
    for (K key : {K::ENDINGROLL_01, K::ENDINGROLL_02, K::ENDINGROLL_03, K::ENDINGROLL_04,
                  K::ENDINGROLL_05, K::ENDINGROLL_06}) {
        expected.push_back(Endroll::Layout(LanguageManager::Inst()->GetString(key)));
    }
    Endroll& roll = main.ending().endRoll;
    std::vector<std::string> lines;
    for (int frame = 0; frame < 120 * 60 && main.InMain(); ++frame) {
        if (roll.IsStarted() && roll.endRollText->Alpha() > 0.5f &&
            (lines.empty() || lines.back() != roll.endRollText->GetText())) {
            lines.push_back(roll.endRollText->GetText());
            EXPECT_TRUE(roll.endRollObject->IsShownInTree());
        }
        main.world.Frames(1);
    }
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(main.InMain()) << "back at the title";

    // What the save file holds: the ending over, the knight in the hall.
    main.Restart();
    EXPECT_EQ(main.currentPlaceType(), PT::Knight);
    EXPECT_FALSE(main.game().showEnding);
}

// Down the stairs from floor 2 with the ending due: the old knight's first line is shown, not
// replaced by the camp's healing words.
TEST_F(EndingPlacesTest, ReachingTheEndingByTheStairsKeepsTheOldKnightsFirstLine) {
    main.game().showEnding = true;
    main.game().currentFloor = 2;
    main.places().PlaceChangeNoTransition(*main.places().towerRoka1);
    main.Settle();
    main.ReadAll();
    main.shown.clear();
    ASSERT_TRUE(main.Press(3));  // go down
    main.Settle();
    main.ReadAll();
    ASSERT_EQ(main.currentPlaceType(), PT::EndingKnight);
    EXPECT_EQ(main.ShownOf({K::KNIGHT_ENDING_01, K::CAMP_HEALTEXT}),
              std::vector<K>{K::KNIGHT_ENDING_01});
}

enum class KillMoment { BeforeGoingOn, InTheTale, InTheRoll };

TEST_F(EndingPlacesTest, AKillDuringTheEndingStartsItAgainAtTheBaseCamp) {
    HomeWithTheEndingDue();
    for (KillMoment moment :
         {KillMoment::BeforeGoingOn, KillMoment::InTheTale, KillMoment::InTheRoll}) {
        SCOPED_TRACE("moment " + std::to_string(static_cast<int>(moment)));
        if (moment != KillMoment::BeforeGoingOn) {
            ASSERT_TRUE(main.Press(0));
            main.Play(1);
        }
        if (moment == KillMoment::InTheRoll) {
            main.ReadAll();
            main.Play(3 + 8);
            ASSERT_TRUE(main.ending().endRoll.IsStarted());
            ASSERT_GT(main.ending().endRoll.CurrentLine(), 0);
        }
        main.Restart();
        ASSERT_EQ(main.currentPlaceType(), PT::EndingKnight);
        EXPECT_TRUE(main.game().showEnding);
        EXPECT_FALSE(main.ending().endRoll.IsStarted());
        EXPECT_EQ(main.ShownOf({K::KNIGHT_ENDING_01}), std::vector<K>{K::KNIGHT_ENDING_01});
        EXPECT_TRUE(main.CommandsFree());
    }
}

TEST(EndingRollLayout, ACreditShowsItsNameUnderItsRoleAndOtherLinesStayAsTheyAre) {
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"Programming \u2014 The Bloodspire Team", "Programming\nThe Bloodspire Team"},
        {"\u30d7\u30ed\u30b0\u30e9\u30e0\u3000Bloodspire \u5236\u4f5c",
         "\u30d7\u30ed\u30b0\u30e9\u30e0\nBloodspire \u5236\u4f5c"},
        // Only the first separator parts the line.
        {"A \u2014 B \u2014 C", "A\nB \u2014 C"},
        {"Thank you for playing", "Thank you for playing"},
        // A separator with nothing on one side is no credit.
        {"\u3000Bloodspire", "\u3000Bloodspire"},
        {"Bloodspire \u2014 ", "Bloodspire \u2014 "},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Endroll::Layout(c.line), c.shown) << c.line;
    }
}

}  // namespace
}  // namespace bs
