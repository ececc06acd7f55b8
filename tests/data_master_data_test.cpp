/*
 * Checks how MasterData is filled and how its rows are found again. The lookup tests share
 * SmallWorld, which builds its tables from text through FromCsv, with duplicate ids and unsorted
 * rows placed so that a lookup by id and one by position give different answers. The tests of Load
 * read real folders instead: the good test content, an empty folder, and a copy with one table
 * damaged. Lookups return pointers into the object's own lists, so many checks compare addresses
 * to prove which row was found. Problems come back as lines of text, and IsLoaded tells which
 * tables were taken.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/master_data.h"

namespace bs {
namespace {

// A scratch folder of this process's own, so that parallel runs never share one.
std::filesystem::path ScratchFolder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("bloodspire_" + name + "_" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an earlier run that stopped halfway may bear the
    // same name.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A small world: duplicated ids, ids out of position order, a few rows per table.
MasterData SmallWorld() {
    std::vector<std::string> problems;
    // FromCsv takes a table's name with or without ".csv", as the material table shows, and
    // accepts tables that lack columns. Load, by contrast, reports a missing column.
    MasterData data = MasterData::FromCsv(
        {
            {"Entity_EquipList",
             "EquipID,EquipNameEn,Lv_En,HandType,EquipAtk\n"
             "1010,Old Sword,Rusty ,1,3\n"
             "2020,Shield,,2,0\n"
             "1010,Second Sword,,0,9\n"},
            {"Entity_ItemData", "ItemID,ItemNameEn\n4,Herb\n8,Potion\n4,Other Herb\n"},
            {"Entity_MaterialData.csv", "ID,NameEn\n30,Ore\n31,Gem\n"},
            {"Entity_ActionData", "ActionId,ActionName_En\n1,Slash\n2,Thrust\n2,Late Thrust\n"},
            {"Entity_EnemyData", "EnemyID,EnemyNameEn\n1,Slime\n2,Bat\n700,Trainer\n1,Late\n"},
            {"Entity_EnemySkillData", "EnemySkillID,EnemySkillName\n2,second\n1,first\n"},
            {"Entity_LevelData", "LV,StatusUp\n1,100\n2,250\n3,600\n"},
            {"Entity_Name", "ID,En,VIT\n4,Alan,7\n5,Bea,6\n4,Late Alan,1\n"},
            {"Entity_StringData", "Enum,En\nSELECT_OK,OK\nSELECT_QUIT,Quit\nSELECT_OK,Late OK\n"},
        },
        &problems);
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and does not compile
    // in a function that returns MasterData.
    EXPECT_TRUE(problems.empty()) << problems.front();
    return data;
}

TEST(MasterData, LookupsByIdFindTheFirstMatchingRow) {
    const MasterData data = SmallWorld();
    ASSERT_NE(data.GetEquipData(1010), nullptr);
    // Comparing addresses shows both that the first of the two rows with id 1010 wins and that the
    // answer is the stored row, not a copy.
    EXPECT_EQ(data.GetEquipData(1010), &data.equipDataList()[0]);
    EXPECT_EQ(data.GetItemData(4), &data.itemDataList()[0]);
    EXPECT_EQ(data.GetActionData(2), &data.actionDataList()[1]);
    EXPECT_EQ(data.GetEnemyData(1), &data.enemyDataList()[0]);
    EXPECT_EQ(data.GetEnemyData(700), &data.enemyDataList()[2]);
    // These lines follow the pointer without a check, so a lookup that finds nothing would crash
    // the test instead of failing it.
    EXPECT_EQ(data.GetNameData(4)->En, "Alan");
    EXPECT_EQ(data.GetStringData("SELECT_OK")->En, "OK");
    EXPECT_EQ(data.GetMaterialData(31)->NameEn, "Gem");
    EXPECT_EQ(data.GetEnemySkillData(1)->EnemySkillName, "first");
}

TEST(MasterData, LookupsOfUnknownIdsAnswerNone) {
    const MasterData data = SmallWorld();
    EXPECT_EQ(data.GetEquipData(9999), nullptr);
    EXPECT_EQ(data.GetEquipDataCopy(9999), nullptr);
    EXPECT_EQ(data.GetItemData(0), nullptr);
    EXPECT_EQ(data.GetActionData(-1), nullptr);
    EXPECT_EQ(data.GetMaterialData(1), nullptr);
    EXPECT_EQ(data.GetEnemyData(3), nullptr);
    EXPECT_EQ(data.GetEnemySkillData(3), nullptr);
    EXPECT_EQ(data.GetNameData(1), nullptr);
    // SELECT_ is the beginning of two keys in the table, so this shows that a key must match
    // whole.
    EXPECT_EQ(data.GetStringData("SELECT_"), nullptr);
    EXPECT_EQ(data.GetStringData(""), nullptr);
}

TEST(MasterData, ItemLookupTakesAnEnumerationValueAsTheId) {
    // An enumeration made up here is enough, as only the number counts: Potion is 8 and finds the
    // row with ItemID 8.
    enum class ItemType { Herb = 4, Potion = 8, Missing = 99 };
    const MasterData data = SmallWorld();
    EXPECT_EQ(data.GetItemData(ItemType::Potion)->ItemNameEn, "Potion");
    EXPECT_EQ(data.GetItemData(ItemType::Herb), &data.itemDataList()[0]);
    EXPECT_EQ(data.GetItemData(ItemType::Missing), nullptr);
}

TEST(MasterData, SearchHelpersAnswerTheFirstPositionOrZero) {
    const MasterData data = SmallWorld();
    struct Case {
        const char* name;
        std::int32_t found;
        std::int32_t expected;
    };
    // Zero has two meanings: the row was found at the first position, or it was not found at all.
    // Id 1010 and the unknown id 5 both give 0, so a caller that must tell them apart needs the
    // Get lookups, which answer null.
    const Case cases[] = {
        {"equip first of two", data.SearchEquipID(1010), 0},
        {"equip second row", data.SearchEquipID(2020), 1},
        {"equip unknown", data.SearchEquipID(5), 0},
        {"item duplicate", data.SearchNormalID(4), 0},
        {"item second", data.SearchNormalID(8), 1},
        {"item unknown", data.SearchNormalID(77), 0},
        {"material second", data.SearchMaterialID(31), 1},
        {"material unknown is the first", data.SearchMaterialID(1), 0},
        {"enemy late row", data.SearchEnemyID(700), 2},
        {"enemy duplicate", data.SearchEnemyID(1), 0},
        {"enemy unknown", data.SearchEnemyID(3), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.found, c.expected) << c.name;
    }
}

TEST(MasterData, PositionalLookupsCountFromOneAndStopAtTheEnds) {
    const MasterData data = SmallWorld();
    // Position 1 is the first row, so with three levels the valid positions are 1 to 3, and 0, 4
    // and -1 answer null.
    EXPECT_EQ(data.GetLevelDataAt(1)->StatusUp, 100);
    EXPECT_EQ(data.GetLevelDataAt(3)->StatusUp, 600);
    EXPECT_EQ(data.GetLevelDataAt(0), nullptr);
    EXPECT_EQ(data.GetLevelDataAt(4), nullptr);
    EXPECT_EQ(data.GetLevelDataAt(-1), nullptr);
    // By position, not by id: row 1 holds skill 2.
    EXPECT_EQ(data.GetEnemySkillDataAt(1)->EnemySkillID, 2);
    EXPECT_EQ(data.GetEnemySkillDataAt(2)->EnemySkillID, 1);
    EXPECT_EQ(data.GetEnemySkillDataAt(3), nullptr);
    // The third row repeats id 2, so GetActionData(2) stops at the row before it; by position it
    // can still be reached.
    EXPECT_EQ(data.GetActionDataAt(3)->ActionName_En, "Late Thrust");
    EXPECT_EQ(data.GetActionDataAt(4), nullptr);
}

TEST(MasterData, EquipDataCopyIsANewPieceAtLevelZero) {
    const MasterData data = SmallWorld();
    const Entity_EquipList::Param& row = *data.GetEquipData(1010);
    auto copy = data.GetEquipDataCopy(1010);
    ASSERT_NE(copy, nullptr);
    // A different address but equal values: the caller gets an object of its own.
    EXPECT_NE(copy.get(), &row);
    EXPECT_EQ(*copy, row);
    EXPECT_EQ(copy->EquipNameEn, "Old Sword");  // the first of the two rows with this id
    EXPECT_EQ(copy->PowerUpLevel(), 0);

    // A second copy is taken before the first is changed, to show that copies share nothing with
    // each other or with the table. The row must keep its attack of 3, or later copies of the same
    // equipment would start from the changed values.
    auto other = data.GetEquipDataCopy(1010);
    copy->LevelUpPower();
    copy->EquipAtk = 50;
    EXPECT_EQ(row.PowerUpLevel(), 0);
    EXPECT_EQ(row.EquipAtk, 3);
    EXPECT_EQ(other->PowerUpLevel(), 0);
    EXPECT_EQ(other->EquipAtk, 3);
    EXPECT_EQ(data.GetEquipDataCopy(1010)->PowerUpLevel(), 0);
}

TEST(EquipPiece, PowerUpStopsAtTheMaximum) {
    Entity_EquipList::Param piece;
    // Stops one step short of the maximum of 5, so the piece is at level 4 and CanLevelUpPower
    // must still say yes. The next call reaches 5, and the one after that must change nothing.
    for (int i = 0; i < Entity_EquipList::Param::MAX_POWERUP_LEVEL - 1; ++i) {
        piece.LevelUpPower();
    }
    EXPECT_TRUE(piece.CanLevelUpPower());
    piece.LevelUpPower();
    EXPECT_EQ(piece.PowerUpLevel(), 5);
    EXPECT_FALSE(piece.CanLevelUpPower());
    piece.LevelUpPower();
    EXPECT_EQ(piece.PowerUpLevel(), 5);

    // A copy takes the level too, and then goes its own way.
    Entity_EquipList::Param copy = piece;
    EXPECT_EQ(copy.PowerUpLevel(), 5);
    copy.SetPowerUpLevel(1);
    EXPECT_EQ(piece.PowerUpLevel(), 5);

    // A saved level above the maximum is kept, and never raised further.
    piece.SetPowerUpLevel(7);
    // The level must stay 7: raising it would give 8, and clamping it to the maximum would give 5
    // and lose the stored value.
    piece.LevelUpPower();
    EXPECT_EQ(piece.PowerUpLevel(), 7);
    EXPECT_FALSE(piece.CanLevelUpPower());
}

TEST(EquipPiece, DisplayNameShowsThePrefixNameAndLevelAboveZero) {
    struct Case {
        std::int32_t level;
        const char* prefix;
        const char* name;
        const char* expected;
    };
    // The prefix and name are joined as they stand, with no space put between them, so "Rusty "
    // has to bring its own. The level is added as "+1" only from 1 upwards, and at level 0 with
    // empty texts the result is empty.
    const Case cases[] = {
        {0, "Rusty ", "Old Sword", "Rusty Old Sword"},
        {1, "Rusty ", "Old Sword", "Rusty Old Sword+1"},
        {5, "", "Shield", "Shield+5"},
        {0, "", "", ""},
        {3, "錆びた", "剣", "錆びた剣+3"},
    };
    for (const auto& c : cases) {
        Entity_EquipList::Param piece;
        piece.SetPowerUpLevel(c.level);
        // The texts come in as arguments and the piece's own name is left unset here, so the piece
        // adds only its level.
        EXPECT_EQ(piece.DisplayName(c.prefix, c.name), c.expected);
    }
}

TEST(MasterData, StringLookupSurvivesAMove) {
    MasterData first = SmallWorld();
    MasterData moved = std::move(first);
    ASSERT_NE(moved.GetStringData("SELECT_QUIT"), nullptr);
    EXPECT_EQ(moved.GetStringData("SELECT_QUIT")->En, "Quit");
    // The answer must lie in the new object's list; a lookup still tied to the object moved from
    // would fail here.
    EXPECT_EQ(moved.GetStringData("SELECT_OK"), &moved.stringDataList()[0]);
}

TEST(MasterData, InMemoryRowsMakeAWorld) {
    MasterTables tables;
    // Two rows with the same key, so the first-row rule is also tested for rows that did not come
    // from CSV.
    for (const char* english : {"Yes", "Late"}) {
        Entity_StringData::Param text;
        text.Enum = "SELECT_YES";
        text.En = english;
        tables.stringDataList.push_back(text);
    }
    tables.levelDataList.push_back({1, 10});
    const MasterData data(std::move(tables));
    EXPECT_EQ(data.GetStringData("SELECT_YES")->En, "Yes");
    EXPECT_EQ(data.GetLevelDataAt(1)->StatusUp, 10);
    for (MasterTable table : kAllMasterTables) {
        // Tables handed over in memory count as loaded even when they are empty, as most are here.
        // FromCsv, in the next test, marks a table loaded only if its text was given.
        EXPECT_TRUE(data.IsLoaded(table)) << TableName(table);
    }
}

TEST(MasterData, FromCsvLoadsOnlyTheTablesGivenAndReportsUnknownNames) {
    std::vector<std::string> problems;
    const MasterData data = MasterData::FromCsv(
        {{"Entity_LevelData", "LV,StatusUp\n1,5\n"}, {"Entity_Nmae", "ID\n1\n"}}, &problems);
    // A problem line reads table, row, column and text, parted by colons. Row 0 with an empty
    // column, hence the two colons in a row, means that the problem concerns the table as a whole.
    EXPECT_EQ(problems, std::vector<std::string>{"Entity_Nmae:0:: no master table has this name"});
    EXPECT_TRUE(data.IsLoaded(MasterTable::LevelData));
    EXPECT_FALSE(data.IsLoaded(MasterTable::Name));
    EXPECT_TRUE(data.nameList().empty());
}

TEST(MasterData, LoadReadsAFolderOfTablesInFileOrder) {
    MasterData data;
    const auto problems = data.Load(std::filesystem::path(BLOODSPIRE_TEST_DATA_DIR) / "data" /
                                    "content_good" / "tables");
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (MasterTable table : kAllMasterTables) {
        EXPECT_TRUE(data.IsLoaded(table)) << TableName(table);
    }
    ASSERT_EQ(data.enemyDataList().size(), 3u);
    EXPECT_EQ(data.enemyDataList()[2].EnemyID, 700);
    EXPECT_EQ(data.GetEnemyData(1)->EnemyComment_En, "Lives, in the tower (English)");
    // The comment cell holds a line break inside quotes, which must come through as part of the
    // text.
    EXPECT_EQ(data.GetActionData(1)->ActionComment1_En, "Strikes!\nAgain (English)");
    EXPECT_EQ(data.GetEquipData(1010)->名前参照用, "memo");
    EXPECT_EQ(data.GetEquipData(14030)->HandType, Entity_EquipList::HandType::Accessory);
    EXPECT_EQ(data.GetStringData("SELECT_OK")->Ko, "확인");
    EXPECT_EQ(data.levelDataList().size(), 99u);
}

TEST(MasterData, LoadOfAnEmptyFolderReportsEveryMissingFile) {
    const std::filesystem::path folder = ScratchFolder("empty_tables");
    MasterData data;
    const auto problems = data.Load(folder);
    // One problem per table is expected. The assertion also keeps the index into kAllMasterTables
    // below within its bounds.
    ASSERT_EQ(problems.size(), kAllMasterTables.size());
    for (std::size_t i = 0; i < problems.size(); ++i) {
        // rfind with position 0 tests whether the line starts with this text, so whatever follows
        // "file is missing" is left open. The shared index also demands that the problems come in
        // the order of kAllMasterTables.
        EXPECT_EQ(problems[i].rfind(TableFileName(kAllMasterTables[i]) + ":0:: file is missing", 0),
                  0u)
            << problems[i];
        EXPECT_FALSE(data.IsLoaded(kAllMasterTables[i]));
    }
    std::filesystem::remove_all(folder);
}

TEST(MasterData, ATableMissingAColumnIsNotLoadedButTheOthersAre) {
    const std::filesystem::path folder = ScratchFolder("partial_tables");
    // Copies the good tables first, so that the one rewritten below is the sole cause of any
    // problem.
    std::filesystem::copy(
        std::filesystem::path(BLOODSPIRE_TEST_DATA_DIR) / "data" / "content_good" / "tables",
        folder);
    {
        // The inner block closes the stream before Load runs; without it the new text could still
        // sit in the buffer while the file is read as empty.
        std::ofstream level(folder / "Entity_LevelData.csv", std::ios::trunc);
        level << "LV\n1\n";
    }
    MasterData data;
    const auto problems = data.Load(folder);
    EXPECT_EQ(problems,
              std::vector<std::string>{"Entity_LevelData.csv:0:StatusUp: missing column"});
    EXPECT_FALSE(data.IsLoaded(MasterTable::LevelData));
    EXPECT_TRUE(data.IsLoaded(MasterTable::EquipList));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace bs
