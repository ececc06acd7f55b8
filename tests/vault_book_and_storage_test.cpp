// The monster book's registration, paging and progress, and the warehouse's capacity by page,
// page prices, its full refusal and the relics kept for the last five fallen knights.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "character/storage_manager.h"
#include "collection/monster_collection.h"
#include "data/data_manager.h"
#include "run/main_world.h"
#include "shell/language_manager.h"
#include "tower/storage_man.h"

namespace bs {
namespace {

// 25 book monsters (ids 1 to 25) and two beyond the book.
MainSceneSettings BookSettings() {
    MainSceneSettings settings = test::TinySettings();
    std::string enemies = "EnemyID,EnemyHp,EnemySkillID1\n";
    for (int id = 1; id <= 25; ++id) {
        enemies += std::to_string(id) + ",10,1\n";
    }
    // Row 53 has an id below 200 and so still counts as a book entry, the 26th, while 601 and 901
    // lie outside the book. The totals of 26 entries and three pages checked below rest on this
    // row.
    enemies += "53,88,4\n601,10,1\n901,10,1\n";
    (*settings.csvTables)["Entity_EnemyData"] = enemies;
    return settings;
}

// GoogleTest builds a new fixture for every test, so each one starts its own world. The tests
// fetch the managers through Inst() in their bodies, after SetUp has started that world.
class VaultWorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        main.Start(BookSettings());
        main.world.Seconds(2);
    }
    test::MainWorld main;
};

TEST_F(VaultWorldTest, TheBookRegistersOnceSkipsEventMonstersAndPagesAround) {
    MonsterCollection& book = *MonsterCollection::Inst();
    // Six calls leave two entries: the second 3 is a duplicate, and 201, 601 and 901 are above the
    // book's limit of 200.
    for (int id : {3, 3, 12, 201, 601, 901}) {
        book.MonsterSlay(id);
    }
    EXPECT_EQ(book.registeredMonsterList, (std::vector<int>{3, 12}));
    EXPECT_FLOAT_EQ(book.GetNumberOfMonsterCollections(), 2);
    // Rows 1..25 and 53 have ids up to 200: 26 entries, three pages of ten.
    EXPECT_EQ(book.GetMaxMonsterCollections(), 26);
    EXPECT_EQ(book.GetMaxPage(), 3);
    // True here means the monster can still be registered: 2 has not been slain yet, 3 has, and
    // 500 has no row in the table.
    EXPECT_TRUE(book.IsRegisteredMonster(2));
    EXPECT_FALSE(book.IsRegisteredMonster(3));
    EXPECT_FALSE(book.IsRegisteredMonster(500));

    book.OpenMonsterCollection();
    EXPECT_TRUE(book.IsOpen());
    book.MonsterBookPrevPage();
    // Pages count from zero, so 2 is the third page and holds the six entries left after twenty.
    // In the report a plus marks a registered monster and a minus a missing one. No.026 is the row
    // with id 53, since entries are numbered by position and not by id.
    EXPECT_EQ(book.pageNumber, 2) << "back from the first page is the last";
    StateBlock last;
    book.ReportState(last);
    EXPECT_EQ(last.Value("book.entries"), "No.021- No.022- No.023- No.024- No.025- No.026-");
    book.MonsterBookNextPage();
    EXPECT_EQ(book.pageNumber, 0);
    StateBlock first;
    book.ReportState(first);
    EXPECT_NE(first.Value("book.entries").find("No.003+"), std::string::npos);
    // The index is the cell on the current page, counted from zero, so the book has to be back on
    // page 0 for 9 to mean No.010.
    book.OnClick(9);  // entry No.010: a multiple of ten is a boss
    StateBlock shown;
    book.ReportState(shown);
    EXPECT_NE(shown.Value("book.monster").find("| boss"), std::string::npos);
    EXPECT_NE(shown.Value("book.monster").find("drops none"), std::string::npos);
}

TEST_F(VaultWorldTest, TheWarehouseHoldsAPageMorePerExpansionAndRefusesWhenFull) {
    StorageManager& storage = *StorageManager::Inst();
    // A page of three lets four swords reach the limit. Capacity is the page size times one more
    // than the expansion level: 3 at the start, 6 after one expansion.
    storage.inventoryCapacity = 3;
    GameManager& game = main.game();
    game.ClearEquipItemList();
    for (int i = 0; i < 4; ++i) {
        game.AddEquipItem(1010, 0);
    }
    Storage& handOver = *storage.handOverStorage;
    handOver.OpenWindow();
    // Cell 0 is selected anew each time because a stored sword leaves the bag and the next one
    // takes its place. The refused fourth stays in the bag, ready for the retry after the
    // expansion.
    for (int i = 0; i < 4; ++i) {
        handOver.SelectCell(0);
        handOver.OnClickItemHandOver();
    }
    EXPECT_EQ(storage.GetCountStorageItem(), 3) << "the fourth is refused";
    EXPECT_EQ(game.GetEquipItemCount(), 1);
    storage.ExpandStorage();
    EXPECT_EQ(storage.Capacity(), 6);
    handOver.SelectCell(0);
    handOver.OnClickItemHandOver();
    EXPECT_EQ(storage.GetCountStorageItem(), 4);
    handOver.CloseStorage();

    Storage& receive = *storage.itemStorage;
    receive.OpenWindow();
    receive.PrevReceivePage();
    // Four swords at three a page need two pages, so the last one has index 1.
    EXPECT_EQ(receive.currentReceivePage, 1) << "back from the first page is the last";
    receive.NextReceivePage();
    EXPECT_EQ(receive.currentReceivePage, 0);

    // The three prices fit 50 plus 25 per level: level 18 gives 50 + 450 = 500.
    const struct { int level, price; } prices[] = {{0, 50}, {1, 75}, {18, 500}};
    for (const auto& c : prices) {
        EXPECT_EQ(StorageMan::PriceForLevel(c.level), c.price);
    }
    // The level is already 1 from the expansion above, so 18 of these calls raise it to 19 and the
    // other twelve must change nothing.
    for (int i = 0; i < 30; ++i) {
        storage.ExpandStorage();
    }
    EXPECT_EQ(storage.expandLevel, 19);
    EXPECT_FALSE(storage.CanExpandStorage());
}

TEST_F(VaultWorldTest, TheSixthFallenKnightPushesTheOldestOutAndARelicCostsItsRarity) {
    StorageManager& storage = *StorageManager::Inst();
    storage.ClearDeadItemList();
    for (int knight = 1; knight <= 6; ++knight) {
        std::vector<StorageManager::Piece> relics;
        relics.push_back(std::make_unique<Entity_EquipList::Param>());
        // The id carries the knight's number, so the piece received later (1006) shows whose relic
        // it was.
        relics.back()->EquipID = 1000 + knight;
        relics.back()->EquipRare = 3;
        // The pieces are held by unique_ptr, so the list is moved in and each knight needs a new
        // one. The newest knight goes to index 0, which puts knight 6 first and knight 2 last.
        storage.AddDeadItemList(knight, std::move(relics), true);
    }
    ASSERT_EQ(storage.GetCountDeadChara(), 5);
    EXPECT_EQ(storage.GetDeadCharacterId(0), 6);
    EXPECT_EQ(storage.GetDeadCharacterId(4), 2) << "knight 1 is gone for good";

    main.game().ClearEquipItemList();
    main.game().currentGem = 10;
    // With this setting the click below takes the relic at once, without a question to answer
    // first. Rarity 3 costs three gems: 10 - 3 = 7.
    SaveDataManager::SetKeyBool(SaveKey::ConfigIsNoDialogUseGemInStorage, true);
    Storage& relics = *storage.deadItemStorage;
    relics.OpenWindow();
    relics.SelectCell(0);
    relics.OnClickRecieveDeadItemButton();
    EXPECT_EQ(main.game().currentGem, 7);
    EXPECT_EQ(storage.GetCountDeadItem(0), 0);
    EXPECT_EQ(storage.GetCountDeadChara(), 5) << "an emptied knight keeps his page";
    ASSERT_EQ(main.game().GetEquipItemCount(), 1);
    EXPECT_EQ(main.game().GetEquipItem(0)->EquipID, 1006);
    // Too few gems: nothing moves.
    main.game().currentGem = 2;
    // This moves on to index 1, knight 5, whose relic also costs three gems and so is out of reach
    // with two.
    relics.NextCharacter();
    relics.SelectCell(0);
    relics.OnClickRecieveDeadItemButton();
    EXPECT_EQ(main.game().currentGem, 2);
    EXPECT_EQ(storage.GetCountDeadItem(1), 1);
}

// The warehouse as the player meets it, with the shipped texts and a sword at +2.
class VaultWarehouseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MainSceneSettings settings = BookSettings();
        // This must be a reference, or the two tables set below would change only a copy.
        auto& tables = *settings.csvTables;
        tables["Entity_EquipList"] =
            "EquipID,EquipNameEn,Lv_En,HandType,EquipRare\n1,Fists,,0,1\n1010,Old Sword,,1,3\n";
        std::ifstream in(std::string(BLOODSPIRE_CONTENT_DIR) + "/tables/Entity_StringData.csv");
        tables["Entity_StringData"] = std::string((std::istreambuf_iterator<char>(in)), {});
        main.Start(settings);
        main.world.Seconds(2);
        main.places().PlaceChangeNoTransition(*main.places().storageMan);
        main.world.Seconds(5);
    }
    // The ASSERT inside leaves only this helper: a refused press is recorded as a failure, but the
    // calling test runs on.
    void Press(const std::string& id) {
        std::string reason;
        ASSERT_TRUE(main.world.engine().Press(id, &reason)) << id << ": " << reason;
        main.world.Seconds(1);
    }
    std::string Dialog() { return main.world.engine().CollectState().Value("dialog"); }
    test::MainWorld main;
};

// The relic question names the piece with its level once (it read "Old Sword+2 +2").
TEST_F(VaultWarehouseTest, TheRelicQuestionNamesThePieceWithItsLevelOnce) {
    StorageManager& storage = *StorageManager::Inst();
    storage.ClearDeadItemList();
    std::vector<StorageManager::Piece> relics;
    // The table's entry is copied, so raising the level below changes this relic and not the
    // shared data.
    relics.push_back(
        std::make_unique<Entity_EquipList::Param>(*DataManager::Inst()->GetEquipData(1010)));
    relics.back()->SetPowerUpLevel(2);
    storage.AddDeadItemList(4, std::move(relics), true);
    storage.deadItemStorage->OpenWindow();
    Press("storage.relics.cell.0");
    Press("storage.relics.take");
    const std::string question = Dialog();
    EXPECT_NE(question.find("Old Sword+2"), std::string::npos) << question;
    // The check above would also pass on a doubled level, so this one is needed to rule it out.
    EXPECT_EQ(question.find("+2 +2"), std::string::npos) << question;
}

// A refusal is told where the player sees it, and closing a window leaves no wash over the
// scene picture (before, a grey veil stayed on it in every place until a restart).
TEST_F(VaultWarehouseTest, ARefusalIsShownAndClosingLeavesNoWashOverTheScene) {
    StorageManager& storage = *StorageManager::Inst();
    // With room for one piece, the first sword goes in and the second, now in cell 0, brings the
    // refusal.
    storage.inventoryCapacity = 1;
    main.game().ClearEquipItemList();
    main.game().AddEquipItem(1010, 0);
    main.game().AddEquipItem(1010, 0);
    storage.handOverStorage->OpenWindow();
    Press("storage.handover.cell.0");
    Press("storage.handover.take");
    Press("storage.handover.cell.0");
    Press("storage.handover.take");
    EXPECT_EQ(Dialog(), LanguageManager::Inst()->GetString(StringKey::WAREHOUSE_FULL));
    Press("dialog.close");
    Press("storage.handover.close");
    EXPECT_FALSE(main.world.engine().FindElement("place.deadGreyout")->IsShownInTree());
    // The greyout is checked again after a change of place, since it must stay hidden beyond the
    // warehouse too.
    main.places().PlaceChangeNoTransition(*main.places().towerRoka1);
    main.world.Seconds(5);
    EXPECT_FALSE(main.world.engine().FindElement("place.deadGreyout")->IsShownInTree());
}

}  // namespace
}  // namespace bs
