// The knights order: experience from records, level-ups against the level table (whose rows 1 to
// 3 need 50, 80 and 120 with the shipped factor 10, and which has no row 4), the report, the
// retirement, and the order's records across a restart.

#include <gtest/gtest.h>

#include "collection/monster_collection.h"
#include "order/order_world.h"
#include "run/save_store.h"
#include "tower/knight.h"

namespace bs {
namespace {

using test::OrderWorld;

// The gain covers the records newly reached, from before + 1 up to after, as the sum of their
// squares, and the monster gain is 5 times that sum. Going from 1 to 3 counts 2 and 3, so floors
// give 4 + 9 = 13 and monsters give 65.
TEST(OrderExperience, NewRecordsGiveTheSumsOfSquares) {
    struct Case {
        int before, after;
        float floors, monsters;
    };
    // The starting record is not paid again: 0 to 2 counts 1 and 2, while 5 to 5 counts nothing.
    const Case cases[] = {
        {1, 5, 4 + 9 + 16 + 25, 5 * (4 + 9 + 16 + 25)},
        {1, 3, 4 + 9, 5 * (4 + 9)},
        {0, 2, 1 + 4, 5 + 20},
        {5, 5, 0, 0},
        {7, 3, 0, 0},  // a record never goes down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.after));
        EXPECT_FLOAT_EQ(KnightsStatus::FloorProgress(c.before, c.after), c.floors);
        EXPECT_FLOAT_EQ(KnightsStatus::MonsterProgress(c.before, c.after), c.monsters);
    }
}

// The first level-up needs more than the row's figure, while a further one in the same report
// needs just as much as the row. So 50 blood stays at level 1, but 130 passes level 1 with 80
// left, and those 80 are enough to pass level 2. Changing either comparison breaks one of these
// cases.
TEST(OrderLevels, ReportedBloodLevelsTheOrderUpAgainstTheTable) {
    struct Case {
        const char* name;
        float blood;
        int level;
        float exp;
        const char* text;
    };
    // Blood counts one for one as experience, and no floor or monster record moves here. In the
    // last case 4870 stays at level 3, although that row's need is 120.
    const Case cases[] = {
        {"nothing to report", 0, 1, 0, "Nothing new to report"},
        {"short of the need", 30, 1, 30, "Well done"},
        {"exactly the need does not level up", 50, 1, 50, "Well done"},
        {"one over the need keeps the surplus", 51, 2, 1, "risen to level 2"},
        // 130 - 50 = 80, exactly the need of level 2: up again, with nothing left over.
        {"a surplus equal to the next need levels up again", 130, 3, 0, "risen to level 3"},
        // Level 3 is the last row: the experience stays, the loop ends.
        {"the last row stops the climb", 5000, 3, 5000 - 50 - 80, "risen to level 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, because level, experience and contribution carry over from
        // one report to the next.
        OrderWorld main;
        main.Start();
        main.ReadAll();
        // The blood has to be counted before the report, which turns it into experience and leaves
        // currentGetExp at 0.
        main.order().TotalBloodCount(c.blood);
        main.order().KnightsProgressReport();
        main.ReadAll();
        EXPECT_EQ(main.order().currentKnightsLevel, c.level);
        EXPECT_FLOAT_EQ(main.order().currentKnightsExp, c.exp);
        // Contribution takes the whole gain, not what the level-ups leave: 5000 blood gives a
        // contribution of 5000 but leaves 4870 experience.
        EXPECT_EQ(main.order().levelOfContribution, static_cast<int>(c.blood));
        EXPECT_FLOAT_EQ(main.order().currentGetExp, 0);
        EXPECT_NE(main.Message().find(c.text), std::string::npos) << main.Message();
    }
}

// Three sources meet in one report: floors 1 to 5 give 4 + 9 + 16 + 25, two monsters give 5 * (1 +
// 4), and the blood gives 10.
TEST(OrderReport, FloorsMonstersAndBloodAddUpAndBecomeTheNewBaseline) {
    OrderWorld main;
    main.Start();
    main.ReadAll();
    main.order().towerProgress = 5;
    MonsterCollection::Inst()->MonsterSlay(10);
    MonsterCollection::Inst()->MonsterSlay(11);
    main.order().TotalBloodCount(10);
    main.order().KnightsProgressReport();
    main.ReadAll();
    // 54 + 25 + 10 = 89: one level (50) and 39 left.
    EXPECT_EQ(main.order().currentKnightsLevel, 2);
    EXPECT_FLOAT_EQ(main.order().currentKnightsExp, 39);
    EXPECT_EQ(main.order().levelOfContribution, 89);
    // The report moves both baselines up to the current records, so the same floors and monsters
    // earn nothing in the next one.
    EXPECT_EQ(main.order().prevTowerProgress, 5);
    EXPECT_EQ(main.order().prevMonsterCollectionProgress, 2);
    EXPECT_TRUE(main.order().IsReportOpen());
    StateBlock block;
    // The baselines are already 5 and 2 at this point, yet the open report still tells the old 1
    // and 0: its figures are kept apart from the fields it updates.
    main.order().ReportState(block);
    EXPECT_EQ(block.Value("report"), "floor 1 -> 5 +54 | monsters 0 -> 2 +25 | blood 10 -> 10 +10");
    ASSERT_TRUE(main.Press("knights.report.close"));
    main.ReadAll();
    EXPECT_FALSE(main.order().IsReportOpen());
    EXPECT_NE(main.Message().find("Rest while you can"), std::string::npos);
    // A second report finds nothing new.
    main.order().KnightsProgressReport();
    main.ReadAll();
    // Neither the floors, the monsters nor the 10 blood are counted a second time.
    EXPECT_EQ(main.order().levelOfContribution, 89);
    EXPECT_NE(main.Message().find("Nothing new to report"), std::string::npos);
}

// One monster out of 6 is 16.67 percent, shown with one decimal as 16.7. The slider's maximum is
// the same 50 as the text of the need, the figure of level 1's row.
TEST(OrderReport, TheStatusPanelShowsTheOrderAndTheBookInPercent) {
    OrderWorld main;
    main.Start();
    main.order().currentKnightsExp = 12;
    main.order().deathCount = 3;
    MonsterCollection::Inst()->MonsterSlay(10);  // 1 of the 6 regular monsters
    // The experience, the deaths and the slain monster have to be set before this call, which
    // fills the texts from them.
    const KnightStatusSub& sub = main.order().KnightStatusViewUpdate();
    EXPECT_EQ(sub.level, "1");
    EXPECT_EQ(sub.exp, "12");
    EXPECT_EQ(sub.needExp, "50");
    EXPECT_EQ(sub.deaths, "3");
    EXPECT_EQ(sub.monsterBook, "16.7");
    EXPECT_FLOAT_EQ(sub.knightExpSliderMax, 50);
}

// A contribution of 40 is below the 100 that the message names, so Retire stops before the
// question: the confirmation stays hidden and no restart is counted.
TEST(OrderRetirement, TooLittleContributionIsToldAndChangesNothing) {
    OrderWorld main;
    main.Start();
    main.ReadAll();
    main.order().levelOfContribution = 40;
    main.order().Retire();
    main.ReadAll();
    EXPECT_NE(main.Message().find("you need 100"), std::string::npos) << main.Message();
    EXPECT_FALSE(main.order().confirmUI->IsShown());
    EXPECT_EQ(main.order().restartCount, 0);
}

// No report runs here, so the experience comes from the retirement alone: 120 passes the 50 of
// level 1, and the remaining 70 fall short of the 80 for level 2.
TEST(OrderRetirement, RetiringAddsTheContributionAgainAndTheNewKnightKeepsTheBlood) {
    OrderWorld main;
    main.Start();
    main.ReadAll();
    const int oldName = main.player().nameID;
    main.game().currentBlood = 777;
    main.order().levelOfContribution = 120;
    main.order().Retire();
    main.ReadAll();
    ASSERT_TRUE(main.order().confirmUI->IsShown());
    // Retire itself just asks. The restart is counted after a yes; a no leaves the count and the
    // name as they were.
    ASSERT_TRUE(main.Press("knights.confirm.yes"));
    main.ReadAll();
    main.Settle();
    EXPECT_EQ(main.order().restartCount, 1);
    // 120 experience: level 2 with 70 left; contribution starts over for the new knight.
    EXPECT_EQ(main.order().currentKnightsLevel, 2);
    EXPECT_FLOAT_EQ(main.order().currentKnightsExp, 70);
    EXPECT_EQ(main.order().levelOfContribution, 0);
    EXPECT_NE(main.player().nameID, oldName);
    // The 777 blood of the old knight stays and 600 is added, which makes 1377.
    EXPECT_FLOAT_EQ(main.game().currentBlood, 2 * 300 + 777);
    EXPECT_EQ(main.currentPlaceType(), SaveDataManager::PlaceType::Knight);
}

TEST(OrderRetirement, SayingNoReopensTheHall) {
    OrderWorld main;
    main.Start();
    main.ReadAll();
    // Exactly 100 is enough to be asked, so the bound is inclusive.
    main.order().levelOfContribution = 100;
    const int name = main.player().nameID;
    main.order().Retire();
    main.ReadAll();
    ASSERT_TRUE(main.Press("knights.confirm.no"));
    main.ReadAll();
    EXPECT_EQ(main.order().restartCount, 0);
    EXPECT_EQ(main.player().nameID, name);
    EXPECT_EQ(main.currentPlaceType(), SaveDataManager::PlaceType::Knight);
    EXPECT_NE(main.Message().find("What will you do?"), std::string::npos) << main.Message();
}

// The values set here all differ, so a field saved or loaded in place of another would show up.
TEST(OrderRecords, SurviveARestart) {
    OrderWorld main;
    main.Start();
    KnightsStatus& k = main.order();
    k.currentKnightsLevel = 3;
    k.currentKnightsExp = 17;
    k.currentGetExp = 9;
    k.totalGetBlood = 1234;
    k.deathCount = 4;
    k.restartCount = 2;
    k.towerProgress = 12;
    k.prevTowerProgress = 8;
    k.prevMonsterCollectionProgress = 5;
    k.levelOfContribution = 66;
    main.save().Save();
    main.Start();  // the same save file, a new scene
    // Fetched again after the second Start, because k was taken from the scene before the restart.
    KnightsStatus& r = main.order();
    EXPECT_EQ(r.currentKnightsLevel, 3);
    EXPECT_FLOAT_EQ(r.currentKnightsExp, 17);
    // Not set above: 120 is the need of row 3, so it has to match the loaded level and not the 50
    // of a new order.
    EXPECT_FLOAT_EQ(r.currentMaxKnightExp, 120);
    EXPECT_FLOAT_EQ(r.currentGetExp, 9);
    EXPECT_FLOAT_EQ(r.totalGetBlood, 1234);
    EXPECT_EQ(r.deathCount, 4);
    EXPECT_EQ(r.restartCount, 2);
    EXPECT_EQ(r.towerProgress, 12);
    EXPECT_EQ(r.prevTowerProgress, 8);
    EXPECT_EQ(r.prevMonsterCollectionProgress, 5);
    EXPECT_EQ(r.levelOfContribution, 66);
}

// Several flags can be set together, so their rank matters: coming back from the warehouse wins
// over the rest, a new knight over a new game, and both of these over a departure.
TEST(OrderHall, OpeningLinesFollowTheSituation) {
    struct Case {
        const char* name;
        bool warehouse, newGame, newCharacter, departure;
        const char* first;
        std::size_t lines;
    };
    // The new game and the new knight both begin with "So you are", so the line count helps to
    // tell them apart: 9 against 1.
    const Case cases[] = {
        {"back from the warehouse", true, true, true, true, "What will you do?", 1},
        {"a new game", false, true, false, true, "So you are the new recruit", 9},
        {"a new knight", false, true, true, true, "So you are ", 1},
        {"after an outing", false, false, false, true, "You made it back alive", 1},
        {"otherwise", false, false, false, false, "What will you do?", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrderWorld main;
        main.Start();
        Knight& hall = *main.places().knight;
        hall.isOpenWarehouse = c.warehouse;
        main.game().isNewGame = c.newGame;
        main.game().isNewCharacter = c.newCharacter;
        main.order().isDeparture = c.departure;
        const std::vector<std::string> lines = hall.ChoiseText();
        ASSERT_EQ(lines.size(), c.lines);
        // Searching backwards from position 0 can match just at the start of the line, so this is
        // a prefix check.
        EXPECT_EQ(lines.front().rfind(c.first, 0), 0u) << lines.front();
        // ChoiseText clears the flag while building the lines, so the warehouse greeting is used
        // once and the next opening goes by the other flags.
        EXPECT_FALSE(hall.isOpenWarehouse);
    }
}

// Command 2 opens the monster book, 1 the report, 0 leads to the storage and 4 to the base camp.
// What a command opened is closed, or the hall entered again, before the next one is given.
TEST(OrderHall, TheFiveCommandsEachDoTheirPart) {
    OrderWorld main;
    main.Start();
    main.ReadAll();
    main.places().OnClickCommand(2);
    main.ReadAll();
    EXPECT_TRUE(MonsterCollection::Inst()->IsOpen());
    MonsterCollection::Inst()->CloseMonsterCollection();
    main.ReadAll();
    main.places().OnClickCommand(1);
    main.ReadAll();
    EXPECT_TRUE(main.order().IsReportOpen());
    ASSERT_TRUE(main.Press("knights.report.close"));
    main.ReadAll();
    main.places().OnClickCommand(0);
    main.Settle();
    EXPECT_EQ(main.currentPlaceType(), SaveDataManager::PlaceType::Storage);
    // The flag makes ChoiseText skip the other greetings when the knight comes back from the
    // storage.
    EXPECT_TRUE(main.places().knight->isOpenWarehouse);
    main.places().PlaceChangeNoTransition(*main.places().knight);
    main.ReadAll();
    main.places().OnClickCommand(4);
    main.ReadAll();
    EXPECT_EQ(main.currentPlaceType(), SaveDataManager::PlaceType::BaseCamp);
    EXPECT_TRUE(main.places().knight->isReturnAdventure);
}

}  // namespace
}  // namespace bs
