// The saved groups: a full mid-game state written and read back value by value, the battle
// tutorial's silence, the names of new knights and the reset of early-build saves.

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "battle/battle_tutorial_manager.h"
#include "character/game_over_manager.h"
#include "character/item_manager.h"
#include "character/knights_status.h"
#include "character/status_manager.h"
#include "character/storage_manager.h"
#include "collection/monster_collection.h"
#include "data/content_limits.h"
#include "data/data_manager.h"
#include "platform/random.h"
#include "run/main_world.h"
#include "run/save_bounds.h"
#include "run/save_store.h"
#include "save_test_helpers.h"
#include "tower/knight.h"
#include "tower/treasure.h"
#include "tower/warp_stone.h"

namespace bs {
namespace {

using PT = SaveDataManager::PlaceType;

// Takes the game's state through SaveDataManager to the save store and back, checking single keys,
// whole tables and the objects the main scene rebuilds from them. Loading happens while the scene
// starts, so a test of damaged data writes its keys before Start, and a test of saving changes the
// running managers after it. MakeMidGame supplies a state with a running battle, and
// ReopenFromDisk makes the next Start read the file again. Level looks in the scene loaded last,
// so it must be called again after a second Start.
StatusManager& Level(test::MainWorld& main) {
    return *main.world.engine().Scenes().Loaded().back()->Find<StatusManager>();
}

// Changes every saved value away from its default.
void MakeMidGame(test::MainWorld& main) {
    GameManager& g = main.game();
    PlayerUnit& p = main.player();
    BattleManager& b = main.battle();
    PlaceManager& places = main.places();

    // Flag 20 is the highest one set, which is why the loaded list is expected to have 21 entries,
    // 0 to 20.
    places.warpStone->SetFlag(3);
    places.warpStone->SetFlag(20);
    // Emptied first so that the whole list can be compared later. The repeated 4 and the unsorted
    // ids show that neither duplicates nor order are lost.
    g.normalItemList.clear();
    for (int id : {8, 4, 4, 10}) {
        g.AddNormalItem(id);
    }
    g.valuableItem.AddItem(29);
    g.valuableItem.AddItem(28);
    g.materialItem01.AddItem(2);
    g.materialItem01.AddItem(2);
    g.materialItem02.AddItem(5);
    g.ClearEquipItemList();
    g.AddEquipItem(2020, 4);
    g.AddEquipItem(1010, 0);
    p.equipSlot.Set(EquipSlot::Type::RightHand, DataManager::Inst()->GetEquipDataCopy(1010));
    auto ring = DataManager::Inst()->GetEquipDataCopy(15010);
    // The level is set before the piece is moved into its slot, as the local pointer must not be
    // used after the move.
    ring->SetPowerUpLevel(2);
    p.equipSlot.Set(EquipSlot::Type::Accessory, std::move(ring));

    g.currentBlood = 4321;
    g.currentGem = 77;
    g.currentFloor = 57;
    g.isDeadman = true;
    g.isNewGame = false;
    g.isNewCharacter = true;
    g.isDeleteAds = true;
    g.isNewBattleTutorial = false;
    g.isNotFirstEncount = true;
    g.lastBossAnswer01 = true;
    g.lastBossAnswer03 = true;
    g.showEnding = true;

    p.moral.currentMoral = 11;
    p.maxHp = 110;  // VIT 11: a resumed battle recomputes the maximum from it
    p.currentHp = 45;
    p.poison = 2;
    p.blood = 3;
    p.paralysis = 1;
    p.petro = 4;
    p.petroCount = 2;
    p.curse = 5;
    p.bloodUP = true;
    p.nameID = 9;
    p.status.SetBase(11, 12, 13, 14, 15, 16);
    Level(main).currentLevel = 17;
    places.knight->isReturnAdventure = true;
    places.knight->isOpenWarehouse = true;
    places.PlaceChangeNoTransition(*places.towerRoka2);
    g.inRoom = true;  // after the move: a corridor's opening clears it

    b.inCombat = true;
    // This must be an enemy of the tiny tables, whose only row is 53, because the battle is
    // resumed from it after loading.
    b.GenerateEnemyNumber = 53;
    b.isEnemyTurn = true;
    b.useItemIsActed = true;
    b.changeEquipIsActed = true;
    b.guard = 25;
    b.escapeCost = 4;
    b.guardCost = 2;
    b.isActed = true;
    b.successEscape = true;
    b.tempAttackDamage = 50;
    b.tempMagicDamage = 25;
    b.tempEvasion = 5;
    b.parryProbability = 30;
    b.onetimeUseItem = true;
    b.onetimeChangeEquip = true;
    b.parryActionData = DataManager::Inst()->GetActionData(2);
    // The values go by position: count 3, maxPoint 12 and point 7, as the checks after loading
    // name them.
    b.actionGauge = {3, 12, 7};
    b.backgroundNumberIndex = 2;
    // By position again: the enemy's maximum and current hit points, its guard-break flag and the
    // temporary guard break. The next line gives currentTurn, waitTurn, isSkillWait, stun,
    // nextSkillId and isCursedByCurrentEnemy.
    b.enemy = {88, 41, true, 15};
    b.enemyAI = {6, 2, true, 1, 4, true};
    b.battleRewardExists = true;
    b.battleRewardType = BattleManager::RewardType::Material;
    b.battleRewardID = 5;
    b.couldTreasureBox = true;
    b.isTreasureBox = true;

    StorageManager& s = *StorageManager::Inst();
    auto stored = DataManager::Inst()->GetEquipDataCopy(11020);
    stored->SetPowerUpLevel(5);
    s.AddStorageItem(std::move(stored));
    std::vector<StorageManager::Piece> relics;
    relics.push_back(DataManager::Inst()->GetEquipDataCopy(9010));
    s.AddDeadItemList(3, std::move(relics), true);
    // A fallen knight without any relic must still come back as an entry, so an empty list is
    // saved beside a filled one.
    s.AddDeadItemList(4, {}, false);
    s.expandLevel = 6;

    // Registered out of numeric order, since the loaded list has to keep 12 before 7.
    MonsterCollection::Inst()->MonsterSlay(12);
    MonsterCollection::Inst()->MonsterSlay(7);

    KnightsStatus& k = *KnightsStatus::Inst();
    k.prevTowerProgress = 40;
    k.prevMonsterCollectionProgress = 8;
    k.currentGetExp = 250;
    k.currentKnightsLevel = 3;
    k.currentKnightsExp = 90;
    k.totalGetBlood = 12345;
    k.deathCount = 2;
    k.restartCount = 1;
    k.towerProgress = 60;
    k.levelOfContribution = 33;

    GameOverManager::Inst()->isRevivaledByGem = true;
    ItemManager::Inst()->isDiscount = true;
}

// Reads the save file afresh from disk, as a new start of the program does.
void ReopenFromDisk(test::MainWorld& main) {
    // The store has to be closed before it is opened again; otherwise what it holds in memory
    // could hide a value that never reached the file.
    CloseSaveStore();
    OpenSaveStore(main.world.dataFolder(), PrefsFile::Durability::Unsynced);
}

TEST(RunSaveGroups, EveryKeyOfAFullMidGameStateSurvivesSaveAndLoad) {
    test::MainWorld main;
    main.Start();
    MakeMidGame(main);
    main.save().Save();
    // A copy is kept because the store it comes from is closed before the comparison at the end.
    const PrefsTable written = SaveStore().Table();

    ReopenFromDisk(main);
    main.Start();
    // The battle's keys are read only as the battle resumes; the rest by start-up.
    GameManager& g = main.game();
    // The references are taken after the second Start, as the scene has been built anew and those
    // used by MakeMidGame belong to the old one.
    PlayerUnit& p = main.player();
    BattleManager& b = main.battle();

    std::vector<int> warp(21, 0);
    // Index 0 is set although MakeMidGame raised only 3 and 20.
    warp[0] = warp[3] = warp[20] = 1;
    EXPECT_EQ(main.places().warpStone->warpFlagList, warp);
    std::vector<int> items;
    for (const auto* item : g.normalItemList) {
        items.push_back(item->ItemID);
    }
    EXPECT_EQ(items, (std::vector<int>{8, 4, 4, 10}));
    EXPECT_EQ(g.valuableItem.inventoryList(), (std::vector<int>{29, 28}));
    EXPECT_EQ(g.materialItem01.GetCount(2), 2);
    EXPECT_EQ(g.materialItem01.GetCount(1), 0);
    EXPECT_EQ(g.materialItem02.GetCount(5), 1);
    ASSERT_EQ(g.GetEquipItemCount(), 2);
    EXPECT_EQ(g.GetEquipItem(0)->EquipID, 2020);
    EXPECT_EQ(g.GetEquipItem(0)->PowerUpLevel(), 4);
    EXPECT_EQ(g.GetEquipItem(1)->EquipID, 1010);
    ASSERT_NE(p.equipSlot.Get(EquipSlot::Type::RightHand), nullptr);
    EXPECT_EQ(p.equipSlot.Get(EquipSlot::Type::RightHand)->EquipID, 1010);
    ASSERT_NE(p.equipSlot.Get(EquipSlot::Type::Accessory), nullptr);
    EXPECT_EQ(p.equipSlot.Get(EquipSlot::Type::Accessory)->PowerUpLevel(), 2);
    // A slot that was never filled must load as empty and not as some default piece.
    EXPECT_EQ(p.equipSlot.Get(EquipSlot::Type::Helm), nullptr);

    EXPECT_FLOAT_EQ(g.currentBlood, 4321);
    EXPECT_EQ(g.currentGem, 77);
    EXPECT_EQ(g.currentFloor, 57);
    EXPECT_TRUE(g.inRoom);
    EXPECT_TRUE(g.isDeadman);
    // MakeMidGame sets only the isDeadman flag, so a red image shows that loading also brings the
    // view into line with it.
    EXPECT_EQ(g.moralImage->color, Color::Hex(0xff0000));
    EXPECT_FALSE(g.isNewGame);
    EXPECT_TRUE(g.isNewCharacter);
    EXPECT_TRUE(g.isDeleteAds);
    EXPECT_FALSE(g.isNewBattleTutorial);
    EXPECT_TRUE(g.isNotFirstEncount);
    EXPECT_TRUE(g.lastBossAnswer01);
    // The false answer between two true ones would reveal keys that had been swapped.
    EXPECT_FALSE(g.lastBossAnswer02);
    EXPECT_TRUE(g.lastBossAnswer03);
    EXPECT_TRUE(g.showEnding);

    EXPECT_EQ(p.moral.currentMoral, 11);
    EXPECT_FLOAT_EQ(p.maxHp, 110);
    EXPECT_FLOAT_EQ(p.currentHp, 45);
    EXPECT_EQ(p.poison, 2);
    EXPECT_EQ(p.blood, 3);
    EXPECT_EQ(p.paralysis, 1);
    EXPECT_EQ(p.petro, 4);
    EXPECT_EQ(p.petroCount, 2);
    EXPECT_EQ(p.curse, 5);
    // MakeMidGame gives only the count of 5; the flag has to follow from it on loading.
    EXPECT_TRUE(p.isCurse);
    EXPECT_TRUE(p.bloodUP);
    EXPECT_EQ(p.nameID, 9);
    EXPECT_FLOAT_EQ(p.status.VIT, 11);
    EXPECT_FLOAT_EQ(p.status.AGI, 16);
    EXPECT_EQ(Level(main).currentLevel, 17);
    EXPECT_TRUE(main.places().knight->isReturnAdventure);
    EXPECT_TRUE(main.places().knight->isOpenWarehouse);
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka2);
    // The new game opened in the knights' hall, and the move to the second corridor made that hall
    // the previous place.
    EXPECT_EQ(SaveDataManager::GetPlaceType(main.places(), main.places().prevPlace), PT::Knight);

    EXPECT_TRUE(b.inCombat);
    EXPECT_EQ(b.GenerateEnemyNumber, 53);
    EXPECT_TRUE(b.isEnemyTurn);
    EXPECT_TRUE(b.useItemIsActed && b.changeEquipIsActed && b.isActed && b.successEscape);
    EXPECT_FLOAT_EQ(b.guard, 25);
    EXPECT_EQ(b.escapeCost, 4);
    EXPECT_EQ(b.guardCost, 2);
    EXPECT_FLOAT_EQ(b.tempAttackDamage, 50);
    EXPECT_FLOAT_EQ(b.tempMagicDamage, 25);
    EXPECT_FLOAT_EQ(b.tempEvasion, 5);
    EXPECT_FLOAT_EQ(b.parryProbability, 30);
    EXPECT_TRUE(b.onetimeUseItem && b.onetimeChangeEquip);
    ASSERT_NE(b.parryActionData, nullptr);
    EXPECT_EQ(b.parryActionData->ActionId, 2);
    EXPECT_FLOAT_EQ(b.actionGauge.count, 3);
    EXPECT_FLOAT_EQ(b.actionGauge.maxPoint, 12);
    EXPECT_FLOAT_EQ(b.actionGauge.point, 7);
    EXPECT_EQ(b.backgroundNumberIndex, 2);
    EXPECT_FLOAT_EQ(b.enemy.maxHp, 88);
    EXPECT_FLOAT_EQ(b.enemy.currentHp, 41);
    EXPECT_TRUE(b.enemy.isGuardBreak);
    EXPECT_FLOAT_EQ(b.enemy.tempGuardBreak, 15);
    EXPECT_EQ(b.enemyAI.currentTurn, 6);
    EXPECT_EQ(b.enemyAI.waitTurn, 2);
    EXPECT_TRUE(b.enemyAI.isSkillWait);
    EXPECT_EQ(b.enemyAI.stun, 1);
    EXPECT_EQ(b.enemyAI.nextSkillId, 4);
    EXPECT_TRUE(b.enemyAI.isCursedByCurrentEnemy);
    EXPECT_TRUE(b.battleRewardExists);
    EXPECT_EQ(b.battleRewardType, BattleManager::RewardType::Material);
    EXPECT_EQ(b.battleRewardID, 5);
    EXPECT_TRUE(b.couldTreasureBox && b.isTreasureBox);

    const StorageManager& s = *StorageManager::Inst();
    ASSERT_EQ(s.GetCountStorageItem(), 1);
    EXPECT_EQ(s.GetStorageItem(0)->EquipID, 11020);
    EXPECT_EQ(s.GetStorageItem(0)->PowerUpLevel(), 5);
    ASSERT_EQ(s.GetCountDeadChara(), 2);
    EXPECT_EQ(s.GetDeadCharacterId(0), 3);
    EXPECT_EQ(s.GetCountDeadItem(0), 1);
    EXPECT_EQ(s.GetDeadCharacterId(1), 4);
    EXPECT_EQ(s.GetCountDeadItem(1), 0);
    EXPECT_EQ(s.expandLevel, 6);
    EXPECT_TRUE(GameOverManager::Inst()->isFirstDead);
    EXPECT_EQ(MonsterCollection::Inst()->registeredMonsterList, (std::vector<int>{12, 7}));

    const KnightsStatus& k = *KnightsStatus::Inst();
    EXPECT_EQ(k.prevTowerProgress, 40);
    EXPECT_EQ(k.prevMonsterCollectionProgress, 8);
    EXPECT_FLOAT_EQ(k.currentGetExp, 250);
    EXPECT_EQ(k.currentKnightsLevel, 3);
    EXPECT_FLOAT_EQ(k.currentKnightsExp, 90);
    EXPECT_FLOAT_EQ(k.totalGetBlood, 12345);
    EXPECT_EQ(k.deathCount, 2);
    EXPECT_EQ(k.restartCount, 1);
    EXPECT_EQ(k.towerProgress, 60);
    EXPECT_EQ(k.levelOfContribution, 33);
    // The figure is not among the values set by MakeMidGame. Knights' level 3 finds the StatusUp
    // of 12 in the third row of the level table, and ten times that is 120.
    EXPECT_FLOAT_EQ(k.currentMaxKnightExp, 12 * 10);
    EXPECT_TRUE(k.isDeparture);  // floor 57
    EXPECT_TRUE(GameOverManager::Inst()->isRevivaledByGem);
    EXPECT_TRUE(ItemManager::Inst()->isDiscount);

    // Saving the loaded state again writes every key exactly as before.
    main.save().Save();
    const PrefsTable rewritten = SaveStore().Table();
    for (const auto& [key, value] : written) {
        auto it = rewritten.find(key);
        // Must stop the test when it fails, because the iterator is read on the next line.
        ASSERT_NE(it, rewritten.end()) << key;
        EXPECT_EQ(it->second, value) << key;
    }
    // Every key of the game's state that a save writes was written.
    std::set<std::string> expectedKeys;
    // The expected names come from the key list itself, so a key added there is demanded here too
    // until Save writes it or it is left out by name. The Treasure keys are left out because
    // SaveTreasure writes them, not Save.
    for (const SaveKeyInfo& info : AllSaveKeys()) {
        if (info.kind != SaveValueKind::None &&
            !std::string_view(info.name).starts_with("Treasure") &&
            !std::string_view(info.name).starts_with("Config") && info.key != SaveKey::Language &&
            info.key != SaveKey::TitleIsShowedFirstStory &&
            info.key != SaveKey::SoundPauseBGMClip && info.key != SaveKey::Dummy &&
            info.key != SaveKey::PlayerNameListUsed) {
            expectedKeys.insert(std::string(info.name));
        }
    }
    for (const std::string& key : expectedKeys) {
        EXPECT_TRUE(written.contains(key)) << key;
    }
}

TEST(RunSaveGroups, TheTreasureGameKeepsItsOwnState) {
    test::MainWorld main;
    main.Start();
    Treasure& t = *main.places().treasure;
    t.trapDifficulty = 3;
    t.trapPanelList = {4, 0, 9};
    t.panelStatus = {1, 1, 0};
    t.score = 120;
    t.successNumber = 2;
    t.leftoverChance = 1;
    t.useEye = true;
    t.endGame = true;
    t.chestStatus = 2;
    t.sceneStatus = 1;
    t.saveChestEvent = 6;
    EXPECT_FALSE(SaveDataManager::IsTreasureSaveExist());
    SaveDataManager::SaveTreasure(t);
    EXPECT_TRUE(SaveDataManager::IsTreasureSaveExist());
    // A fresh object is loaded, so nothing can match merely because it was still held by the one
    // that was saved.
    Treasure copy(main.places());
    SaveDataManager::LoadTreasure(copy);
    EXPECT_EQ(copy.trapDifficulty, 3);
    EXPECT_EQ(copy.trapPanelList, (std::vector<int>{4, 0, 9}));
    EXPECT_EQ(copy.panelStatus, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(copy.score, 120);
    EXPECT_EQ(copy.successNumber, 2);
    EXPECT_EQ(copy.leftoverChance, 1);
    EXPECT_TRUE(copy.useEye);
    // useKey was never set, so it must stay false beside useEye, which is true.
    EXPECT_FALSE(copy.useKey);
    EXPECT_TRUE(copy.endGame);
    EXPECT_EQ(copy.chestStatus, 2);
    EXPECT_EQ(copy.sceneStatus, 1);
    EXPECT_EQ(copy.saveChestEvent, 6);
}

TEST(RunSaveGroups, OutsideABattleOnlyTheCombatFlagAndTheLootAreWritten) {
    test::MainWorld main;
    main.Start();
    // A value is put in the field while inCombat is false, so the absent entry below comes from
    // the skipped group and not from an unused field.
    main.battle().guard = 40;
    main.save().Save();
    EXPECT_FALSE(SaveStore().HasEntry("BattleGuard"));
    EXPECT_FALSE(SaveStore().HasEntry("EnemyMaxHp"));
    EXPECT_TRUE(SaveStore().HasEntry("BattleInCombat"));
    EXPECT_TRUE(SaveStore().HasEntry("BattleIsTreasureBox"));
}

TEST(RunSaveGroups, SaveDoesNothingWhileTheBattleTutorialRuns) {
    test::MainWorld main;
    main.Start();
    BattleTutorialManager& tutorial = *BattleTutorialManager::Inst();
    main.game().isNewBattleTutorial = true;
    main.game().currentBlood = 999;
    const PrefsTable before = SaveStore().Table();
    main.save().Save();
    EXPECT_EQ(SaveStore().Table(), before);
    // The file does not exist at all, so neither the start nor the key set before it has written
    // to disk; the first real Save creates it.
    EXPECT_FALSE(std::filesystem::exists(SaveStore().FilePath()));

    // Reaching this phase is enough for saving to work again, even though isNewBattleTutorial is
    // still true.
    tutorial.phase = BattleTutorialManager::Phase::Complete;
    main.save().Save();
    EXPECT_FLOAT_EQ(SaveStore().ReadFloat("CurrentBlood", 0), 999);
    EXPECT_TRUE(std::filesystem::exists(SaveStore().FilePath()));
}

TEST(RunSaveGroups, LoadingKeepsTheCapsOfADamagedSave) {
    test::MainWorld main;
    // The keys must be in the store before Start, which loads them. Blood of -50 rises to 0,
    // 123456 gems fall to 9999 and an expand level of 500 falls to 19.
    SaveDataManager::SetKeyValue(SaveKey::CurrentBlood, -50.0f);
    SaveDataManager::SetKeyValue(SaveKey::CurrentGem, 123456);
    SaveDataManager::SetKeyValue(SaveKey::StorageExpandLevel, 500);
    main.Start();
    EXPECT_FLOAT_EQ(main.game().currentBlood, 0);
    EXPECT_EQ(main.game().currentGem, 9999);
    EXPECT_EQ(StorageManager::Inst()->expandLevel, 19);
}

// Every loaded figure is brought into the range play reaches, whatever the file holds.
TEST(RunSaveGroups, LoadingBringsEveryFigureIntoItsRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 3e38f;
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    test::MainWorld main;
    SaveDataManager::SetKeyValue(SaveKey::PlayerNameId, 4);
    SaveDataManager::SetKeyValue(SaveKey::CurrentFloor, least);
    SaveDataManager::SetKeyValue(SaveKey::PlayerMaxHp, 170.0f);
    SaveDataManager::SetKeyValue(SaveKey::PlayerCurrentHp, -50.0f);
    SaveDataManager::SetKeyValue(SaveKey::PlayerPoison, -3);
    SaveDataManager::SetKeyValue(SaveKey::PlayerCurse, most);
    SaveDataManager::SetKeyValue(SaveKey::PlayerCurrentLevel, 0);
    SaveDataManager::SetKeyValue(SaveKey::PlayerVit, huge);
    // A value that is not a number fails every ordered comparison, so a plain test against a lower
    // and an upper bound would let it through. The same check on STR after loading would fail for
    // it.
    SaveDataManager::SetKeyValue(SaveKey::PlayerStr, nan);
    SaveDataManager::SetKeyValue(SaveKey::PlayerAgi, -huge);
    SaveDataManager::SetKeyValue(SaveKey::KnightStatusDeathCount, most);
    SaveDataManager::SetKeyValue(SaveKey::KnightStatusRestartCount, least);
    SaveDataManager::SetKeyValue(SaveKey::KnightStatusTowerProgress, 9999);
    SaveDataManager::SetKeyValue(SaveKey::KnightStatusCurrentKnightsLevel, most);
    SaveDataManager::SetKeyValue(SaveKey::KnightStatusTotalGetBlood, huge);
    SaveDataManager::SetKeyValue(SaveKey::KnightStatusCurrentKnightsExp, nan);
    // The capture has to be in place before Start, as the out-of-range message is logged during
    // loading.
    test::LogCapture log;
    main.Start();

    const int maxFloor = main.game().maxTowerFloor;
    const PlayerUnit& p = main.player();
    const StatusManager& level = Level(main);
    const KnightsStatus& k = *KnightsStatus::Inst();
    // The lowest floor is 1, so even the smallest int comes back as 1 and not 0.
    EXPECT_EQ(main.game().currentFloor, 1);
    EXPECT_FLOAT_EQ(p.currentHp, 0.0f);
    // The maximum may not fall below 1, while the current hit points may be 0.
    EXPECT_GE(p.maxHp, 1.0f);
    EXPECT_EQ(p.poison, 0);
    EXPECT_EQ(p.curse, save_bounds::kMaxCount);
    EXPECT_EQ(level.currentLevel, 1);
    EXPECT_LE(p.status.VIT, level.maxStatus);
    EXPECT_GE(p.status.STR, 0.0f) << "a statistic that is not a number";
    EXPECT_GE(p.status.AGI, 0.0f);
    EXPECT_EQ(k.deathCount, save_bounds::kMaxCount);
    EXPECT_EQ(k.restartCount, 0);
    EXPECT_EQ(k.towerProgress, maxFloor);
    // The cap is the number of level rows demanded of the content, not the three rows of the tiny
    // table.
    EXPECT_EQ(k.currentKnightsLevel, content_limits::kRequiredLevelRows);
    EXPECT_LE(k.totalGetBlood, save_bounds::kMaxFigure);
    EXPECT_FLOAT_EQ(k.currentKnightsExp, 0.0f);
    EXPECT_NE(log.Text().find("CurrentFloor -2147483648 is out of range"), std::string::npos)
        << log.Text();
}

TEST(RunSaveGroups, AtMostFiveFallenKnightsAreLoaded) {
    test::MainWorld main;
    // Six knights are listed, split by the upright bars, each with an id before the at sign and
    // equipment after it. The first five are kept in order, and the sixth goes together with its
    // equipment.
    SaveDataManager::SetKeyString(SaveKey::StorageDeadChrEquipList, "0;1@|2@|3@|4@|5@|6@1010:0");
    main.Start();
    const StorageManager& s = *StorageManager::Inst();
    ASSERT_EQ(s.GetCountDeadChara(), 5);
    EXPECT_EQ(s.GetDeadCharacterId(0), 1);
    EXPECT_EQ(s.GetDeadCharacterId(4), 5);
}

TEST(RunSaveGroups, UnknownEquipmentIsSkippedAndUnknownItemsBecomeTheFirstRow) {
    test::MainWorld main;
    SaveDataManager::SetKeyString(SaveKey::EquipList, "0;1010:1,4444:0,2020:2");
    // Five entries come back as three items: of 555, 0 and -1 only one leaves an item, which is
    // ItemID 1 from the first row, between 2 and 4.
    SaveDataManager::SetKeyString(SaveKey::ItemList, "2,555,0,-1,4");
    main.Start();
    // Equipment 4444 is in no table row and takes no place in the list, so 2020 moves up to index
    // 1.
    ASSERT_EQ(main.game().GetEquipItemCount(), 2);
    EXPECT_EQ(main.game().GetEquipItem(1)->EquipID, 2020);
    std::vector<int> items;
    for (const auto* item : main.game().normalItemList) {
        items.push_back(item->ItemID);
    }
    EXPECT_EQ(items, (std::vector<int>{2, 1, 4}));
}

TEST(RunSaveGroups, NewKnightNamesAreNotRepeatedUntilAllAreUsed) {
    test::MainWorld main;
    main.Start();
    // The seed makes the picks repeatable, though the checks hold for either order.
    Random::Shared().Seed(5);
    // Names 3, 4, 9 exist and 4 is used: the next two picks are 3 and 9 in some order.
    std::set<int> picked = {SaveDataManager::GetRandomPlayerNameListId(),
                            SaveDataManager::GetRandomPlayerNameListId()};
    // A set drops repeats, so finding two ids in it proves that the picks differed.
    EXPECT_EQ(picked, (std::set<int>{3, 9}));
    // All used: the list restarts with the one id picked.
    const int next = SaveDataManager::GetRandomPlayerNameListId();
    // Any of the three is allowed, since the names used before the restart are free again, the
    // latest one included.
    EXPECT_TRUE(next == 3 || next == 4 || next == 9);
    EXPECT_EQ(SaveDataManager::GetKeyString(SaveKey::PlayerNameListUsed, ""), std::to_string(next));
}

TEST(RunSaveGroups, CreateNewCharacterWithNoIdTakesAnUnusedName) {
    test::MainWorld main;
    main.Start();
    Random::Shared().Seed(8);
    // An id of -1 asks for a random name. Name 4 already counts as used by the knight the game
    // started with, so it cannot come up while others are left.
    main.game().CreateNewCharacter(-1);
    EXPECT_NE(main.player().nameID, 4);
    EXPECT_TRUE(main.game().isNewCharacter);
    EXPECT_EQ(KnightsStatus::Inst()->levelOfContribution, 0);
}

TEST(RunSaveGroups, AnEarlyBuildSaveIsResetButForGemsAndAdRemoval) {
    test::MainWorld main;
    // These keys are written without starting the scene, so the store looks as if no released
    // build had ever loaded it.
    SaveDataManager::SetKeyValue(SaveKey::CurrentBlood, 500.0f);
    SaveDataManager::SetKeyValue(SaveKey::CurrentGem, 42);
    SaveDataManager::SetKeyBool(SaveKey::IsDeleteAds, true);
    SaveDataManager::SetKeyValue(SaveKey::CurrentFloor, 80);
    EXPECT_TRUE(SaveDataManager::IsHaveTestVersionData());
    SaveDataManager::ResetTestVersionData();
    EXPECT_FALSE(SaveDataManager::IsHaveTestVersionData());
    // A second PrefsFile reads the folder for itself, which shows that the reset reached the disk
    // and not only the open store. The fallback of -1 would give away a lost gem entry.
    PrefsFile reread(main.world.dataFolder(), PrefsFile::Durability::Unsynced);
    EXPECT_EQ(reread.ReadInt("CurrentGem", -1), 42);
    EXPECT_TRUE(reread.ReadBool("IsDeleteAds", false));
    EXPECT_FALSE(reread.HasEntry("CurrentFloor"));
    EXPECT_FALSE(reread.HasEntry("CurrentBlood"));

    // A save that a released build has loaded is never taken for an early one.
    main.Start();
    main.save().Save();
    EXPECT_FALSE(SaveDataManager::IsHaveTestVersionData());
}

}  // namespace
}  // namespace bs
