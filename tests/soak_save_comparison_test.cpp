// After a restart the game must show what the save held: the soak's comparison of the two.

#include <gtest/gtest.h>

#include <algorithm>

#include "soak/save_comparison.h"

namespace bs::soak {
namespace {

// The save of a knight on floor 57 in the second corridor, as the game writes it.
PrefsTable KnightOnFloor57() {
    // The kind of each value matters as much as the value, since a key stored as another kind is
    // not compared. The fractions are there to tell truncation from rounding: 1250.9 blood must
    // show as 1250, 204.5 experience as 204. Material 2 has a count of 0 and must not show at all.
    return PrefsTable{
        {"PlaceCurrent", std::int32_t{2}},
        {"CurrentFloor", std::int32_t{57}},
        {"CurrentBlood", 1250.9f},
        {"CurrentGem", std::int32_t{30}},
        {"PlayerNameId", std::int32_t{7}},
        {"PlayerMaxHp", 120.0f},
        {"PlayerCurrentHp", 80.5f},
        {"PlayerMoral", std::int32_t{4}},
        {"PlayerPoison", std::int32_t{2}},
        {"PlayerCurse", std::int32_t{1}},
        {"PlayerVit", 12.0f},
        {"PlayerStr", 10.0f},
        {"PlayerDex", 9.0f},
        {"PlayerInt", 6.0f},
        {"PlayerMen", 6.0f},
        {"PlayerAgi", 4.0f},
        {"ItemList", std::string("1,2,8")},
        {"EquipList", std::string("0;1010:3,9010:0")},
        {"EquippedList", std::string("0;-1:0,12010:1,-1:0,-1:0,-1:0,-1:0,-1:0,-1:0")},
        {"ItemListValuable", std::string("61,62")},
        {"ItemListMaterial01", std::string("1:2,2:0,3:5")},
        {"ItemListMaterial02", std::string("9:1")},
        {"StorageEquipList", std::string("0;1010:0,9010:2")},
        {"StorageDeadChrEquipList", std::string("0;12@1010:0|7@")},
        {"StorageExpandLevel", std::int32_t{1}},
        {"KnightStatusCurrentKnightsLevel", std::int32_t{3}},
        {"KnightStatusCurrentKnightsExp", 204.5f},
        {"KnightStatusLevelOfContribution", std::int32_t{150}},
        {"KnightStatusTowerProgress", std::int32_t{57}},
        {"KnightStatusDeathCount", std::int32_t{2}},
        {"KnightStatusRestartCount", std::int32_t{1}},
        {"KnightStatusTotalGetBlood", 1320.0f},
        {"KnightStatusCurrentGetExp", 10.0f},
        {"IsNewGame", false},
        {"InRoom", false},
        {"IsNewBattleTutorial", false},
        {"BattleInCombat", false},
    };
}

// The block that agrees with KnightOnFloor57 line by line. The worn list has eight slots, and -1:0
// shows as "-". Both material lists are joined into one, expand level 1 gives 2 pages, and
// "12@1010:0|7@" counts as 2 fallen although the second has no pieces. The 900, the 40 and the
// name Aldric have no entry in the save's table. The text must end with a line feed, because lines
// are appended to it.
const char* const kKnightShown =
    "scene: Main\n"
    "place: TowerRoka2\n"
    "floor: 57\n"
    "blood: 1250\n"
    "gems: 30\n"
    "items: 1,2,8\n"
    "equipment: 1010:3,9010:0\n"
    "worn: -,12010:1,-,-,-,-,-,-\n"
    "valuables: 61,62\n"
    "materials: 1x2,3x5,9x1\n"
    "warehouse: 2/40 | pages 2 | fallen 2\n"
    "order: level 3 | exp 204/900 | contribution 150 | floor 57 | deaths 2 | restarts 1 | "
    "blood 1320 | unreported 10\n"
    "flags: none\n"
    "hp: 80/120\n"
    "morale: 4\n"
    "statuses: curse 1,poison 2\n"
    "stats: 12 10 9 6 6 4\n"
    "knight: 7 | Aldric\n"
    "button: place.command.0 | Walk on | on\n";

// A block that does not parse is reported as a failure, and an empty state is returned so that the
// other cases of the table still run.
ObservedState Parse(const std::string& text) {
    std::string error;
    auto state = ObservedState::Parse(text, error);
    EXPECT_TRUE(state.has_value()) << error;
    return state.value_or(ObservedState{});
}

// The block with one line replaced (or dropped, with an empty replacement, or added).
std::string WithLine(std::string text, const std::string& key, const std::string& line) {
    // The leading line feed ties the key to the start of a line, so "floor" does not match inside
    // the order's line. It also means the block's first line, the scene, is never found and cannot
    // be replaced this way.
    const std::size_t at = text.find("\n" + key + ": ");
    if (at == std::string::npos) {
        return line.empty() ? text : text + line + "\n";
    }
    // The replaced stretch starts after the line feed before the key and includes the line's own.
    // In "\nfloor: 57\n" at is 0 and end is 10, so the 10 characters from 1 on go, and an empty
    // replacement leaves no blank line behind.
    const std::size_t end = text.find('\n', at + 1);
    text.replace(at + 1, end - at, line.empty() ? "" : line + "\n");
    return text;
}

// Keeps the order and any repeats, so the tables below also pin the order in which mismatches are
// reported.
std::vector<std::string> Fields(const std::vector<Mismatch>& mismatches) {
    std::vector<std::string> fields;
    for (const Mismatch& m : mismatches) {
        fields.push_back(m.field);
    }
    return fields;
}

// Each case starts from a save and a block that agree. A change on one side alone must usually be
// reported, while a change that both sides explain must give nothing. The full list of fields is
// compared, so a mismatch in an unrelated field fails the case as well.
TEST(SoakSaveComparison, EveryField) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, PrefsValue>> saveChanges;    // set on the save
        // The key finds the line and the second string replaces all of it, so that string must
        // repeat the key.
        std::vector<std::pair<std::string, std::string>> shownChanges;  // key, whole line
        std::vector<std::string> mismatched;
    };
    // The order's record shows the larger of the saved one and the floor, if a corridor was
    // opened: 56 saved on floor 57 must show 57, but 60 stays 60, so the block's 57 is a mismatch.
    // Place 15 is no corridor, so there 56 stays 56 and 57 is wrong. Where a battle case leaves
    // the enemy's health out of the save, only the enemy's number is compared: "52 | 3/40" passes
    // and 53 does not. A battle that was not resumed is reported once, as the enemy.
    const Case cases[] = {
        {"the same knight", {}, {}, {}},
        {"floor", {}, {{"floor", "floor: 56"}}, {"floor"}},
        {"place", {{"PlaceCurrent", std::int32_t{1}}}, {}, {"place"}},
        // None or an unknown place loads the knights' hall.
        {"unknown place", {{"PlaceCurrent", std::int32_t{99}}}, {{"place", "place: Knight"}}, {}},
        {"no place", {{"PlaceCurrent", std::int32_t{0}}}, {{"place", "place: Knight"}}, {}},
        {"blood is shown truncated", {}, {{"blood", "blood: 1251"}}, {"blood"}},
        {"gems", {{"CurrentGem", std::int32_t{31}}}, {}, {"gems"}},
        {"health", {{"PlayerCurrentHp", 120.0f}}, {}, {"hp"}},
        {"maximum health", {}, {{"hp", "hp: 80/121"}}, {"hp"}},
        {"morale", {}, {{"morale", "morale: 5"}}, {"morale"}},
        {"statuses in any order", {}, {{"statuses", "statuses: poison 2,curse 1"}}, {}},
        {"a status lost", {}, {{"statuses", "statuses: poison 2"}}, {"statuses"}},
        {"a status count", {{"PlayerCurse", std::int32_t{3}}}, {}, {"statuses"}},
        {"statistics", {{"PlayerAgi", 5.0f}}, {}, {"stats"}},
        {"another knight", {}, {{"knight", "knight: 4 | Edmund"}}, {"knight"}},
        {"an item lost", {}, {{"items", "items: 1,2"}}, {"items"}},
        {"an item doubled", {}, {{"items", "items: 1,2,8,8"}}, {"items"}},
        {"items out of order", {}, {{"items", "items: 2,1,8"}}, {"items"}},
        {"a power-up lost", {}, {{"equipment", "equipment: 1010:0,9010:0"}}, {"equipment"}},
        {"no equipment",
         {{"EquipList", std::string("0;")}},
         {{"equipment", "equipment: none"}},
         {}},
        {"a worn piece taken off", {}, {{"worn", "worn: -,-,-,-,-,-,-,-"}}, {"worn"}},
        {"a worn piece in another slot", {}, {{"worn", "worn: 12010:1,-,-,-,-,-,-,-"}}, {"worn"}},
        {"a valuable lost", {}, {{"valuables", "valuables: 61"}}, {"valuables"}},
        {"materials in any order", {}, {{"materials", "materials: 9x1,3x5,1x2"}}, {}},
        {"a material count", {{"ItemListMaterial02", std::string("9:2")}}, {}, {"materials"}},
        {"a material used up", {{"ItemListMaterial01", std::string("1:2,3:0")}}, {}, {"materials"}},
        {"a piece left the warehouse",
         {},
         {{"warehouse", "warehouse: 1/40 | pages 2 | fallen 2"}},
         {"warehouse"}},
        {"a page lost", {{"StorageExpandLevel", std::int32_t{0}}}, {}, {"warehouse"}},
        {"a fallen knight's relics lost",
         {{"StorageDeadChrEquipList", std::string("0;12@1010:0")}},
         {},
         {"warehouse"}},
        {"the order's experience", {{"KnightStatusCurrentKnightsExp", 300.0f}}, {}, {"order"}},
        {"the order's deaths",
         {},
         {{"order",
           "order: level 3 | exp 204/900 | contribution 150 | floor 57 | deaths 3 | restarts 1 | "
           "blood 1320 | unreported 10"}},
         {"order"}},
        // A corridor raises the order's record to its floor as it opens.
        {"the record raised by the corridor",
         {{"KnightStatusTowerProgress", std::int32_t{56}}},
         {},
         {}},
        {"the record not raised out of a corridor",
         {{"KnightStatusTowerProgress", std::int32_t{56}}, {"PlaceCurrent", std::int32_t{15}}},
         {{"place", "place: Storage"}},
         {"order"}},
        // A battle saved in progress is resumed in the corridor without opening it.
        {"the record not raised by a resumed battle",
         {{"KnightStatusTowerProgress", std::int32_t{56}},
          {"BattleInCombat", true},
          {"BattleGenerateEnemyNumber", std::int32_t{52}}},
         {{"enemy", "enemy: 52 | 3/40"},
          {"order",
           "order: level 3 | exp 204/900 | contribution 150 | floor 56 | deaths 2 | restarts 1 | "
           "blood 1320 | unreported 10"}},
         {}},
        {"the record above the floor stays",
         {{"KnightStatusTowerProgress", std::int32_t{60}}},
         {},
         {"order"}},
        {"a flag", {{"InRoom", true}}, {}, {"flags"}},
        {"flags the comparison does not know", {}, {{"flags", "flags: somethingNew"}}, {}},
        {"flags set", {{"IsNewGame", true}}, {{"flags", "flags: newGame"}}, {}},
        {"a new game not cleared by a corridor", {{"IsNewGame", true}}, {}, {"flags"}},
        // The knights' hall clears the new game and the new knight as it opens.
        {"a new game cleared by the hall",
         {{"IsNewGame", true}, {"IsNewCharacter", true}, {"PlaceCurrent", std::int32_t{14}}},
         {{"place", "place: Knight"}},
         {}},
        {"the hall clears no other flag",
         {{"InRoom", true}, {"PlaceCurrent", std::int32_t{14}}},
         {{"place", "place: Knight"}},
         {"flags"}},
        {"the hall sets no new game",
         {{"PlaceCurrent", std::int32_t{14}}},
         {{"place", "place: Knight"}, {"flags", "flags: newGame"}},
         {"flags"}},
        {"a battle not resumed",
         {{"BattleInCombat", true},
          {"BattleGenerateEnemyNumber", std::int32_t{52}},
          {"EnemyCurrentHp", 10.0f},
          {"EnemyMaxHp", 40.0f}},
         {},
         {"enemy"}},
        {"a battle resumed",
         {{"BattleInCombat", true},
          {"BattleGenerateEnemyNumber", std::int32_t{52}},
          {"EnemyCurrentHp", 10.0f},
          {"EnemyMaxHp", 40.0f}},
         {{"enemy", "enemy: 52 | 10/40"}},
         {}},
        {"a battle resumed with the enemy healed",
         {{"BattleInCombat", true},
          {"BattleGenerateEnemyNumber", std::int32_t{52}},
          {"EnemyCurrentHp", 10.0f},
          {"EnemyMaxHp", 40.0f}},
         {{"enemy", "enemy: 52 | 40/40"}},
         {"enemy"}},
        {"a battle against another enemy",
         {{"BattleInCombat", true}, {"BattleGenerateEnemyNumber", std::int32_t{52}}},
         {{"enemy", "enemy: 53 | 10/40"}},
         {"enemy"}},
        {"a battle out of nowhere", {}, {{"enemy", "enemy: 52 | 10/40"}}, {"enemy"}},
        {"several at once",
         {{"CurrentFloor", std::int32_t{1}}, {"CurrentGem", std::int32_t{0}}},
         {},
         {"floor", "gems"}},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that no change leaks into the next one.
        PrefsTable save = KnightOnFloor57();
        for (const auto& [key, value] : c.saveChanges) {
            // Adds the key if the knight's save lacks it, as with IsNewCharacter and the battle
            // keys.
            save[key] = value;
        }
        std::string shown = kKnightShown;
        for (const auto& [key, line] : c.shownChanges) {
            // Changes are applied one after another to the same text. An enemy line is not in the
            // knight's block, so it is added at the end.
            shown = WithLine(shown, key, line);
        }
        const Comparison comparison = CompareSaveWithState(save, Parse(shown));
        EXPECT_EQ(Fields(comparison.mismatches), c.mismatched) << c.name;
    }
}

// A battle saved in progress: its enemy, gauge and turn come back as they were.
TEST(SoakSaveComparison, ABattleInProgress) {
    // The battle's keys are added to the knight's save, which otherwise holds no enemy. On the
    // shown side they become three lines: enemy, gauge and turn.
    PrefsTable battle = KnightOnFloor57();
    battle["BattleInCombat"] = true;
    battle["BattleGenerateEnemyNumber"] = std::int32_t{52};
    // Unlike the knight's health, the enemy's is shown with its fraction, so 12.5 must come back
    // as 12.5 and a shown 12 is a mismatch.
    battle["EnemyCurrentHp"] = 12.5f;
    battle["EnemyMaxHp"] = 40.0f;
    battle["BattleActionGaugePoint"] = 3.0f;
    battle["BattleActionGaugeMaxPoint"] = 6.0f;
    battle["BattleActionGaugeCount"] = 2.0f;
    battle["EnemyAiCurrentTurn"] = std::int32_t{4};
    // A wait of -1 means no charge and a stun of 0 means none: neither adds a part to the turn
    // line. With a wait of 2 the line must read "charging 2".
    battle["EnemyAiWaitTurn"] = std::int32_t{-1};
    battle["EnemyAiStun"] = std::int32_t{0};
    // The constant is a plain pointer, so it must become a string before anything can be added to
    // it. The enemy line starts cleanly because the knight's block ends with a line feed.
    const std::string shown = std::string(kKnightShown) +
                              "enemy: 52 | 12.5/40\n"
                              "gauge: 3/6 | +2\n"
                              "turn: 4 | knight\n";
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, PrefsValue>> saveChanges;
        std::vector<std::pair<std::string, std::string>> shownChanges;
        std::vector<std::string> mismatched;
    };
    // A petrified knight's gauge may show 3/4 against a saved maximum of 6, but the points and the
    // gain must still agree, and the petrification itself must appear among the statuses. The side
    // to move may differ, while the turn's number may not. With all three lines dropped only the
    // enemy is reported, so one lost battle does not count as three mismatches.
    const Case cases[] = {
        {"as saved", {}, {}, {}},
        {"the enemy's health rounded", {}, {{"enemy", "enemy: 52 | 12/40"}}, {"enemy"}},
        {"gauge points", {}, {{"gauge", "gauge: 6/6 | +2"}}, {"gauge"}},
        {"gauge gain", {{"BattleActionGaugeCount", 3.0f}}, {}, {"gauge"}},
        // Petrification lowers the maximum shown, which the save does not hold.
        {"a petrified knight's gauge",
         {{"PlayerPetro", std::int32_t{2}}},
         {{"gauge", "gauge: 3/4 | +2"}, {"statuses", "statuses: poison 2,curse 1,petrification 2"}},
         {}},
        {"another turn", {}, {{"turn", "turn: 5 | knight"}}, {"turn"}},
        {"whose turn it is is the resumed battle's own", {}, {{"turn", "turn: 4 | enemy"}}, {}},
        {"a charge",
         {{"EnemyAiWaitTurn", std::int32_t{2}}},
         {{"turn", "turn: 4 | knight | charging 2"}},
         {}},
        {"a charge lost", {{"EnemyAiWaitTurn", std::int32_t{2}}}, {}, {"turn"}},
        {"a stun", {{"EnemyAiStun", std::int32_t{1}}}, {{"turn", "turn: 4 | knight | stun 1"}}, {}},
        {"the battle not resumed", {}, {{"enemy", ""}, {"gauge", ""}, {"turn", ""}}, {"enemy"}},
    };
    for (const Case& c : cases) {
        PrefsTable save = battle;
        for (const auto& [key, value] : c.saveChanges) {
            save[key] = value;
        }
        std::string text = shown;
        for (const auto& [key, line] : c.shownChanges) {
            // An empty line here drops the key's line from the block, which is how the battle is
            // taken away.
            text = WithLine(text, key, line);
        }
        const Comparison comparison = CompareSaveWithState(save, Parse(text));
        EXPECT_EQ(Fields(comparison.mismatches), c.mismatched) << c.name;
    }
    // A field that was skipped would also give no mismatch. This makes sure that the agreement on
    // the three battle fields comes from comparing them.
    const Comparison all = CompareSaveWithState(battle, Parse(shown));
    for (const char* field : {"enemy", "gauge", "turn"}) {
        EXPECT_NE(std::find(all.compared.begin(), all.compared.end(), field), all.compared.end())
            << field;
    }
}

TEST(SoakSaveComparison, TellsWhatEachSideHeld) {
    // The mismatch gives the field, then the save's side, then the game's. The save's side is
    // already put in the shown form, so 80.5 of 120 reads "80/120".
    const Comparison comparison =
        CompareSaveWithState(KnightOnFloor57(), Parse(WithLine(kKnightShown, "hp", "hp: 1/120")));
    // Must stop the test if the list is empty, since the next line reads its first element.
    ASSERT_EQ(comparison.mismatches.size(), 1u);
    EXPECT_EQ(comparison.mismatches[0], (Mismatch{"hp", "80/120", "1/120"}));
}

// Checks the list of compared fields beside the mismatches, because a field left out by mistake
// would otherwise look like one that agrees.
TEST(SoakSaveComparison, ComparesOnlyWhatBothSidesTell) {
    struct Case {
        const char* name;
        // The whole save this time and not changes to the knight's, since these cases turn on what
        // is missing from it.
        PrefsTable save;
        std::string shown;
        // In the comparison's own order, not the block's: the block gives the statuses after the
        // equipment, the list before the items.
        std::vector<std::string> compared;
        std::vector<std::string> mismatched;
    };
    // A missing key counts as its default where it has a fixed one: with no floor saved, floor 1
    // agrees and floor 3 does not. A key of another kind gets no default, so the floor stored as
    // text is skipped although the block shows 3. Health needs the saved maximum: without it
    // nothing is compared, and with the maximum alone 90 stands for both numbers. The enemy is
    // compared in each block of the Main scene, even with no battle on either side, since its
    // absence is an answer too. The title gives nothing to compare.
    const Case cases[] = {
        // No save at all: a restart must show a new game, by the keys' fixed defaults; the new
        // knight's own health and statistics are not the save's to say.
        {"no save, a new game",
         {},
         "scene: Main\nplace: Knight\nfloor: 1\nblood: 300\ngems: 100\nitems: 1,2,1,8,9,10,1,4,1\n"
         "equipment: 1010:0,9010:0,10010:0,11020:0,12010:0,13010:0,14030:0,15010:0,1:0\n"
         "flags: newGame,newBattleTutorial\nhp: 120/120\nmorale: 5\nstatuses: none\n"
         "stats: 12 10 9 6 6 4\nknight: 4 | Edmund\nworn: -,-,-,-,-,-,-,-\nvaluables: none\n"
         "materials: none\n",
         {"place", "floor", "blood", "gems", "statuses", "items", "equipment", "worn", "valuables",
          "materials", "flags", "enemy"},
         {}},
        {"no save, but not a new game",
         {},
         "scene: Main\nplace: TowerRoka1\nfloor: 3\nblood: 300\n",
         {"place", "floor", "blood", "enemy"},
         {"place", "floor"}},
        {"the title shows nothing of the run",
         KnightOnFloor57(),
         "scene: Title\nmessage: The tower waits.\nbutton: title.start | Start | on\n",
         {},
         {}},
        {"a value stored with another kind is not the save's to say",
         {{"CurrentFloor", std::string("57")}, {"CurrentBlood", 10.0f}},
         "scene: Main\nfloor: 3\nblood: 10\n",
         {"blood", "enemy"},
         {}},
        {"health of a save without its maximum",
         {{"PlayerNameId", std::int32_t{7}}, {"PlayerCurrentHp", 80.0f}},
         "scene: Main\nfloor: 1\nhp: 1/1\n",
         {"floor", "enemy"},
         {}},
        {"current health missing: the maximum",
         {{"PlayerNameId", std::int32_t{7}}, {"PlayerMaxHp", 90.0f}},
         "scene: Main\nhp: 90/90\nknight: 7 | Aldric\n",
         {"hp", "knight"},
         {}},
    };
    for (const Case& c : cases) {
        const Comparison comparison = CompareSaveWithState(c.save, Parse(c.shown));
        // Compared exactly, so a field newly added to the comparison must be added to these cases
        // if their blocks show it.
        EXPECT_EQ(comparison.compared, c.compared) << c.name;
        EXPECT_EQ(Fields(comparison.mismatches), c.mismatched) << c.name;
    }
}

// An enemy line alone does not count as showing the run, though the enemy is among the compared
// names. The title shows nothing of the run either, while a single floor line is enough.
TEST(SoakSaveComparison, ShowsComparedFieldOnlyWithTheRun) {
    EXPECT_FALSE(ShowsComparedField(Parse("scene: Title\nbutton: title.start | Start | on\n")));
    EXPECT_FALSE(ShowsComparedField(Parse("scene: Main\nenemy: 3 | 1/1\n")));
    EXPECT_TRUE(ShowsComparedField(Parse("scene: Main\nfloor: 1\n")));
    const auto names = ComparedFieldNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "enemy"), names.end());
}

}  // namespace
}  // namespace bs::soak
