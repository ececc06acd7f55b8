/*
 * Feeds small hand-made tables and settings to the content checks and compares the places they
 * report with exact expected lists. The table-driven tests build the master data from CSV text in
 * memory, run a single check through a filter and reduce each problem to its place. They assert a
 * clean load first, so a place they report comes from a check and not from parsing. The later
 * tests start from content folders on disk instead, including paths that do not exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "check_runner.h"
#include "data/master_data.h"
#include "save_test_helpers.h"

namespace bs::content_check {
namespace {

// Serves as the filter for the clean fixture and for the missing-tables test, so a check left out
// of this list is run by neither. The checks of the settings-driven cases, such as
// encounter_enemies and translations, are not in it.
const std::vector<std::string> kDataChecks = {
    "action_effects",   "action_positions",      "action_values", "enemy_drops",
    "enemy_positions",  "enemy_skill_positions", "enemy_skills",  "enemy_values",
    "equipment_skills", "equipment_values",      "item_actions",  "level_rows",
    "new_game_ids",     "required_texts",        "unique_ids",
};

std::filesystem::path GoodContent() {
    return std::filesystem::path(BLOODSPIRE_TEST_DATA_DIR) / "data" / "content_good";
}

// "file:row:column" of each problem, the part a reader uses to find the fault.
std::vector<std::string> Places(const std::vector<Problem>& problems) {
    // The message is left out, so rewording a problem breaks no expectation built here. Order and
    // repeats are kept: two faults in one cell give the same string twice. Row 0 means that no
    // single row is at fault, and a whole-file problem also has an empty column, as in
    // "Entity_LevelData.csv:0:".
    std::vector<std::string> places;
    for (const Problem& problem : problems) {
        places.push_back(problem.file + ":" + std::to_string(problem.row) + ":" + problem.column);
    }
    return places;
}

// Running one check alone lets a case use a sparse table that would break other rules. The tables
// come from memory while the folder is the clean fixture; both data and the filter are passed by
// address and must live through the call.
std::vector<Problem> RunOne(const MasterData& data, const std::string& check) {
    const std::vector<std::string> only = {check};
    return RunChecks(Context{GoodContent(), &data}, &only);
}

TEST(ContentCheck, EveryDataCheckIsRegistered) {
    std::vector<std::string> names;
    for (const RegisteredCheck& check : RegisteredChecks()) {
        names.push_back(check.name);
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // The search goes one way: a registered check that is absent from kDataChecks is accepted.
    for (const std::string& name : kDataChecks) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

struct CheckCase {
    const char* name;
    const char* check;
    // Keyed by table name without ".csv", although the expected places carry it. A case gives just
    // the tables and columns it needs; FromCsv has to accept the absence of the rest, or the load
    // assertion would stop the test.
    std::map<std::string, std::string> tables;
    // In the order the check reports them; an empty list demands that the tables pass.
    std::vector<std::string> expected;
};

TEST(ContentCheck, EachCheckNamesTheFaultyCell) {
    const std::string actions12 = "ActionId\n1\n2\n";
    // Rows count from 1 after the header: ids 1, 3, 2 put the faults in rows 2 and 3. Several
    // cases set the last accepted value beside the first refused one, as with ActAnim1 40 and 41
    // or HandType 8 and 9. In the drop case item 9 is refused because the item table holds only 1,
    // while equipment 55 and material 66 pass because their tables were not given. With actions 1
    // and 7, equipment skill 2 is refused although a second action row exists.
    const CheckCase cases[] = {
        {"actions in id order", "action_positions", {{"Entity_ActionData", actions12}}, {}},
        {"action out of place",
         "action_positions",
         {{"Entity_ActionData", "ActionId\n1\n3\n2\n"}},
         {"Entity_ActionData.csv:2:ActionId", "Entity_ActionData.csv:3:ActionId"}},
        {"skill out of place",
         "enemy_skill_positions",
         {{"Entity_EnemySkillData", "EnemySkillID\n1\n3\n"}},
         {"Entity_EnemySkillData.csv:2:EnemySkillID"}},
        {"book enemies first, others after",
         "enemy_positions",
         {{"Entity_EnemyData", "EnemyID\n1\n2\n700\n201\n"}},
         {}},
        {"other enemy among the book's",
         "enemy_positions",
         {{"Entity_EnemyData", "EnemyID\n1\n700\n2\n"}},
         {"Entity_EnemyData.csv:2:EnemyID"}},
        {"book enemies swapped",
         "enemy_positions",
         {{"Entity_EnemyData", "EnemyID\n2\n1\n"}},
         {"Entity_EnemyData.csv:1:EnemyID", "Entity_EnemyData.csv:2:EnemyID"}},
        {"too few levels",
         "level_rows",
         {{"Entity_LevelData", "LV,StatusUp\n1,10\n2,20\n"}},
         {"Entity_LevelData.csv:0:"}},
        {"level rows out of order and a zero need",
         "level_rows",
         {{"Entity_LevelData", "LV,StatusUp\n1,10\n3,0\n"}},
         {"Entity_LevelData.csv:0:", "Entity_LevelData.csv:2:LV",
          "Entity_LevelData.csv:2:StatusUp"}},
        {"effects within the list",
         "action_effects",
         {{"Entity_ActionData", "ActionId,ActAnim1,ActAnim2\n1,0,0\n2,40,1\n"}},
         {}},
        {"effects past the list",
         "action_effects",
         {{"Entity_ActionData", "ActionId,ActAnim1,ActAnim2\n1,41,0\n2,1,-1\n"}},
         {"Entity_ActionData.csv:1:ActAnim1", "Entity_ActionData.csv:2:ActAnim2"}},
        {"item actions",
         "item_actions",
         {{"Entity_ActionData", actions12},
          {"Entity_ItemData", "ItemID,ItemType,ItemAtt\n1,2,2\n2,2,0\n3,2,3\n4,1,0\n"}},
         {"Entity_ItemData.csv:2:ItemAtt", "Entity_ItemData.csv:3:ItemAtt"}},
        {"equipment skills by position",
         "equipment_skills",
         {{"Entity_ActionData", "ActionId\n1\n7\n"},
          {"Entity_EquipList", "EquipID,EquipSkill1,EquipSkill2,EquipSkill4\n1,1,0,0\n2,0,2,3\n"}},
         {"Entity_EquipList.csv:2:EquipSkill2", "Entity_EquipList.csv:2:EquipSkill4"}},
        {"enemy skill slots",
         "enemy_skills",
         {{"Entity_EnemySkillData", "EnemySkillID\n1\n2\n"},
          {"Entity_EnemyData", "EnemyID,EnemySkillID1,EnemySkillID3\n1,2,0\n2,1,5\n"}},
         {"Entity_EnemyData.csv:2:EnemySkillID3"}},
        {"drops of the tables that were read",
         "enemy_drops",
         {{"Entity_ItemData", "ItemID\n1\n"},
          {"Entity_EnemyData", "EnemyID,ItemId,EquipId,MaterialId\n1,1,55,66\n2,9,0,0\n"}},
         {"Entity_EnemyData.csv:2:ItemId"}},
        {"new game needs",
         "new_game_ids",
         {{"Entity_Name", "ID\n1\n"},
          {"Entity_ItemData", "ItemID\n1\n2\n4\n9\n10\n"},
          {"Entity_EnemyData", "EnemyID\n1\n"},
          {"Entity_ActionData", "ActionId\n1\n2\n3\n4\n"},
          {"Entity_EquipList",
           "EquipID\n1010\n9010\n10010\n11020\n12010\n13010\n14030\n15010\n1\n"}},
         {"Entity_Name.csv:0:ID", "Entity_ItemData.csv:0:ItemID", "Entity_EquipList.csv:0:EquipID",
          "Entity_EnemyData.csv:0:EnemyID", "Entity_ActionData.csv:0:ActionId"}},
        {"repeated and non-positive ids",
         "unique_ids",
         {{"Entity_EquipList", "EquipID\n10\n20\n10\n0\n"}, {"Entity_Name", "ID\n4\n-4\n"}},
         {"Entity_EquipList.csv:3:EquipID", "Entity_EquipList.csv:4:EquipID",
          "Entity_Name.csv:2:ID"}},
        {"action attribute and kind",
         "action_values",
         {{"Entity_ActionData", "ActionId,ActType,ActAtt\n1,1,6\n2,0,7\n"}},
         {"Entity_ActionData.csv:2:ActAtt", "Entity_ActionData.csv:2:ActType"}},
        {"enemy attribute",
         "enemy_values",
         {{"Entity_EnemyData", "EnemyID,EnemyAtt\n1,0\n2,-1\n"}},
         {"Entity_EnemyData.csv:2:EnemyAtt"}},
        {"worn position and weapon attribute",
         "equipment_values",
         {{"Entity_EquipList", "EquipID,HandType,Attr\n1,8,0\n2,9,6\n3,0,8\n"}},
         {"Entity_EquipList.csv:2:HandType", "Entity_EquipList.csv:3:Attr"}},
        {"names in every language",
         "required_texts",
         {{"Entity_Name", "ID,Jp,En,Fr,Pr,Ko,Cn\n1,a,b,c,d,e,f\n2,a, ,c,d,e,\n"}},
         {"Entity_Name.csv:2:En", "Entity_Name.csv:2:Cn"}},
        {"enemy descriptions only for the book",
         "required_texts",
         {{"Entity_EnemyData",
           "EnemyID,EnemyName,EnemyNameEn,EnemyNameCn,EnemyNameFr,EnemyNamePo,EnemyNameKo,"
           "EnemyComment,EnemyComment_En,EnemyComment_Cn,EnemyComment_Fr,EnemyComment_Po,"
           "EnemyComment_Ko\n"
           "1,a,b,c,d,e,f,g,h,i,j,k,\n"
           "700,a,b,c,d,e,f,,,,,,\n"}},
         {"Entity_EnemyData.csv:1:EnemyComment_Ko"}},
        {"charging message only with charging turns",
         "required_texts",
         {{"Entity_EnemySkillData",
           "EnemySkillID,EnemySkillWait,EnemySkillComment1,EnemySkillComment1_En,"
           "EnemySkillComment1_Cn,EnemySkillComment1_Fr,EnemySkillComment1_Po,"
           "EnemySkillComment1_Ko,EnemySkillComment3,EnemySkillComment3_En,EnemySkillComment3_Cn,"
           "EnemySkillComment3_Fr,EnemySkillComment3_Po,EnemySkillComment3_Ko,EnemySkillComment2_"
           "Ko\n"
           "1,0,a,b,c,d,e,f,g,h,i,j,k,l,\n"}},
         {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> loadProblems;
        const MasterData data = MasterData::FromCsv(c.tables, &loadProblems);
        // ASSERT ends the whole test, so a case that does not load also stops the cases after it.
        // The streamed message is built only on failure, so front() is not reached on an empty
        // list.
        ASSERT_TRUE(loadProblems.empty()) << c.name << ": " << loadProblems.front();
        // The whole vector is compared, so an extra, missing or reordered place fails the case.
        // For one action row ActAtt is expected before ActType, although ActType is the earlier
        // column.
        EXPECT_EQ(Places(RunOne(data, c.check)), c.expected) << c.name;
    }
}

// The rules that hold the tables to the tower's settings and to each other, each on the smallest
// world that breaks it: tables and, where the rule reads them, settings.
struct WorldCase {
    const char* name;
    const char* check;
    std::string settings;  // settings.json; empty for none (every default)
    std::map<std::string, std::string> tables;
    // A fault in the settings is placed under "settings.json", row 0, with the dotted path of the
    // key as its column, for example "settings.json:0:traders.valuableItems".
    std::vector<std::string> expected;
};

TEST(ContentCheck, EachTowerTraderAndTranslationRuleNamesItsPlace) {
    // The trailing newline makes this a complete CSV row, so a case can join it between the header
    // and its own rows: adding 901 gives enemies 701 and 901. The mimics text is likewise a bare
    // JSON member, and the case supplies the braces around it.
    const std::string goddess = "701\n";  // the goddess statue's enemy
    // Chests whose mimics are all the goddess's enemy, so that only the rule at hand speaks.
    const std::string mimics =
        R"("vault": {"monsterID": [701, 701, 701, 701, 701, 701, 701, 701, 701]})";
    // In the guardian case a tower of 20 floors holds enemies 20 and 902 to an EnemyRunway of 0,
    // while enemy 11 may keep its 5. For body armour, equipment 3 has rarity 2 and HandType 3 but
    // is marked NotSale, and equipment 2 is on sale with HandType 4, so neither covers rarity 2.
    // In translations a dropped {0} is a fault but a dropped {Player} is not. For sources a drop
    // rate of 0 does not count: equipment 6 and item 41 are reported although an enemy names them.
    const WorldCase cases[] = {
        {"a boss floor without its guardian",
         "encounter_enemies",
         R"({"tower": {"maxTowerFloor": 20}, )" + mimics + "}",
         {{"Entity_EnemyData", "EnemyID\n" + goddess + "901\n"}},
         {"Entity_EnemyData.csv:0:EnemyID"}},
        {"corridors that send a blood shadow without a row",
         "encounter_enemies",
         R"({"tower": {"maxTowerFloor": 2, "towerRoka1": {"moveEventList": [
              {"event": "None", "probability": 0}, {"event": "Enemy", "probability": 30},
              {"event": "BloodShadow", "probability": 3}]}}, )" +
             mimics + "}",
         {{"Entity_EnemyData", "EnemyID\n" + goddess + "601\n602\n603\n"}},
         {"Entity_EnemyData.csv:0:EnemyID"}},
        {"corridors that send the hunter without a row",
         "encounter_enemies",
         R"({"tower": {"maxTowerFloor": 2, "towerRoka2": {"outSideEventList": [
              {"event": "Hunter", "probability": 5}]}}, "rooms": {"hunterEnemyID": 600}, )" +
             mimics + "}",
         {{"Entity_EnemyData", "EnemyID\n" + goddess}},
         {"settings.json:0:rooms.hunterEnemyID"}},
        {"chests with mimics, the second band's missing",
         "encounter_enemies",
         R"({"tower": {"maxTowerFloor": 25}, "vault": {"eventList": [[0, 50], [1, 20], [2, 30]],
              "monsterID": [801, 802, 803, 804, 805, 806, 807, 808, 809]}})",
         {{"Entity_EnemyData", "EnemyID\n" + goddess + "801\n901\n902\n"}},
         {"settings.json:0:vault.monsterID"}},
        {"the settings name an enemy that does not exist",
         "encounter_enemies",
         R"({"tower": {"maxTowerFloor": 2, "towerRoka1": {"inSideEventList": [
              {"event": "Enemy", "probability": 40}, {"event": "GoddessStatue", "probability": 10}]}},
              "rooms": {"goddessEnemyID": 777}, )" +
             mimics + "}",
         {{"Entity_EnemyData", "EnemyID\n" + goddess}},
         {"settings.json:0:rooms.goddessEnemyID"}},
        {"the settings name an item that does not exist",
         "trader_settings",
         R"({"traders": {"valuableItems": [1, 5]}})",
         {{"Entity_ItemData", "ItemID\n1\n"}},
         {"settings.json:0:traders.valuableItems"}},
        {"the peddler gives his pieces away",
         "trader_settings",
         R"({"traders": {"equipGemPerRare": 0}})",
         {{"Entity_ItemData", "ItemID\n28\n29\n30\n31\n32\n25\n"}},
         {"settings.json:0:traders.equipGemPerRare"}},
        {"a drop rate over 100%",
         "value_ranges",
         "",
         {{"Entity_EnemyData", "EnemyID,EnemyHp,ItemDropRate\n1,10,100\n2,10,150\n"}},
         {"Entity_EnemyData.csv:2:ItemDropRate"}},
        {"guardians that can flee",
         "guardians_stand",
         R"({"tower": {"maxTowerFloor": 20}})",
         {{"Entity_EnemyData", "EnemyID,EnemyRunway\n10,0\n20,5\n11,5\n901,0\n902,3\n"}},
         {"Entity_EnemyData.csv:2:EnemyRunway", "Entity_EnemyData.csv:5:EnemyRunway"}},
        {"a rarity on sale without body armour",
         "body_armour_on_sale",
         R"({"tower": {"maxTowerFloor": 20}, "traders": {"rarityByFloor": [[10, 1], [20, 2]]}})",
         {{"Entity_EquipList", "EquipID,EquipRare,NotSale,HandType\n1,1,0,3\n2,2,0,4\n3,2,1,3\n"}},
         {"Entity_EquipList.csv:0:EquipRare"}},
        {"a translation drops a placeholder",
         "translations",
         "",
         {{"Entity_ItemData",
           "ItemID,ItemComment2,ItemComment2En,ItemComment2Cn,ItemComment2Fr,ItemComment2Po,"
           "ItemComment2Ko\n"
           "1,{0}回復した。,{0} restored.,恢复了{0}。,Rétabli.,{0} restaurado.,{0} 회복했다.\n"
           "2,{Player}は眺めた。,{Player} looks.,看了看。,Tu regardes.,Olhas.,바라본다.\n"}},
         {"Entity_ItemData.csv:1:ItemComment2Fr"}},
        {"texts in the wrong script",
         "translations",
         "",
         {{"Entity_StringData",
           "Enum,Jp,En,Ch,Fr,Pr,Ko\n"
           "A,Hello,Hello,안녕,Bonjour,Olá,Hello\n"
           "B,OK,OK,OK,OK,OK,OK\n"
           "C,日本語,日本語,日本語,日本語,日本語,日本語\n"
           "D,HP {0}/{1},HP {0}/{1},HP {0}/{1},PV {0}/{1},PV {0}/{1},HP {0}/{1}\n"
           "E,剣,Sword,剣です,Épée 剣,Espada,けん\n"}},
         {"Entity_StringData.csv:1:Jp", "Entity_StringData.csv:1:Ch", "Entity_StringData.csv:1:Ko",
          "Entity_StringData.csv:5:Ch", "Entity_StringData.csv:5:Fr",
          "Entity_StringData.csv:5:Ko"}},
        {"equipment and items with no source",
         "possession_sources",
         "",
         {{"Entity_EnemyData",
           "EnemyID,EquipId,EquipDropRate,ItemId,ItemDropRate\n1,5,10,0,0\n"
           "2,6,0,41,0\n"},
          {"Entity_EquipList", "EquipID,NotSale,EquipRare\n5,1,1\n6,1,1\n7,2,1\n8,0,1\n9,0,50\n"},
          {"Entity_ItemData", "ItemID,ItemRare\n1,0\n40,0\n41,99\n42,3\n28,99\n"}},
         {"Entity_EquipList.csv:2:EquipID", "Entity_EquipList.csv:5:EquipID",
          "Entity_ItemData.csv:2:ItemID", "Entity_ItemData.csv:3:ItemID"}},
        {"a material drop while nothing uses materials",
         "material_drops",
         "",
         {{"Entity_EnemyData", "EnemyID,MaterialId,MaterialDropRate\n1,3,20\n2,3,0\n"}},
         {"Entity_EnemyData.csv:1:MaterialId"}},
    };
    for (const WorldCase& c : cases) {
        // A new folder for each case keeps one case's settings.json from reaching the next.
        test::TempFolder content;
        // With no settings text the file is not written at all, so the check meets an absent
        // settings.json and not an empty one.
        if (!c.settings.empty()) {
            test::WriteFile(content.Path() / "settings.json", c.settings);
        }
        std::vector<std::string> loadProblems;
        const MasterData data = MasterData::FromCsv(c.tables, &loadProblems);
        ASSERT_TRUE(loadProblems.empty()) << c.name << ": " << loadProblems.front();
        const std::vector<std::string> only = {c.check};
        const std::vector<Problem> problems = RunChecks(Context{content.Path(), &data}, &only);
        std::string lines;
        for (const Problem& problem : problems) {
            lines += FormatProblem(problem) + "\n";
        }
        EXPECT_EQ(Places(problems), c.expected) << c.name << "\n" << lines;
    }
}

// Holds the rules from the other side: correct content, read from disk by the real loader, must
// give no problem at all.
TEST(ContentCheck, TheCleanFixturePassesEveryDataCheck) {
    MasterData data;
    const auto loadProblems = data.Load(GoodContent() / "tables");
    ASSERT_TRUE(loadProblems.empty()) << loadProblems.front();
    const auto problems = RunChecks(Context{GoodContent(), &data}, &kDataChecks);
    EXPECT_TRUE(problems.empty()) << FormatProblem(problems.front());
}

// A missing table is reported once by the loader; no check piles more lines onto it.
TEST(ContentCheck, MissingTablesAddNothingToTheLoadingProblems) {
    MasterData data;
    const auto loadProblems = data.Load("/nonexistent/bloodspire/tables");
    // One problem for each known table, even though the whole folder is absent: Load does not stop
    // at the first table it cannot read.
    EXPECT_EQ(loadProblems.size(), kAllMasterTables.size());
    // The data is empty here but still passed, so a check has to tell a table that was not read
    // from one that is too short. For example, level_rows reports a table of two levels but must
    // stay silent now.
    const auto problems = RunChecks(Context{"/nonexistent/bloodspire", &data}, &kDataChecks);
    EXPECT_TRUE(problems.empty()) << FormatProblem(problems.front());
    // Here the master data pointer itself is null, and the checks must return nothing without
    // reading through it.
    EXPECT_TRUE(RunChecks(Context{"/nonexistent/bloodspire", nullptr}, &kDataChecks).empty());
}

TEST(ContentCheck, CheckContentReportsAMissingTablesFolderFirst) {
    const auto problems = CheckContent("/nonexistent/bloodspire");
    ASSERT_FALSE(problems.empty());
    // Searching with rfind from position 0 can match only at the beginning, so this tests a prefix
    // and leaves the rest of the message open. The prefix reads as file "tables", row 0 and an
    // empty column.
    EXPECT_EQ(FormatProblem(problems.front()).rfind("tables:0:: folder is missing", 0), 0u);
}

TEST(ContentCheck, CheckContentPutsLoadingProblemsInProblemForm) {
    const auto problems =
        CheckContent(std::filesystem::path(BLOODSPIRE_TEST_DATA_DIR) / "data" / "content_broken");
    // The overlay alone lacks most tables: each is one whole-file problem.
    const auto places = Places(problems);
    // The places are searched and not compared whole, since other absent tables add problems of
    // their own. The two chosen cover both shapes: a file that is absent, with row 0 and no
    // column, and a single faulty cell in row 2.
    EXPECT_NE(std::find(places.begin(), places.end(), "Entity_ActionData.csv:0:"), places.end());
    EXPECT_NE(std::find(places.begin(), places.end(), "Entity_EquipList.csv:2:EquipRare"),
              places.end());
}

}  // namespace
}  // namespace bs::content_check
