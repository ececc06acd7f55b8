// Whole battles in a small main scene: won, fled (by the knight and by the enemy) and lost, the
// rewards and the chest, guard and parry, a reserved skill charged and unleashed on the right
// turn, and a battle killed at several points and resumed to the same state.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_system.h"
#include "battle/battle_text.h"
#include "battle/battle_world.h"
#include "character/game_over_manager.h"
#include "character/item_manager.h"
#include "collection/monster_collection.h"
#include "run/save_store.h"
#include "shell/text_manager.h"

namespace bs {
namespace {

using test::BattleWorld;

TEST(BattleFlow, AWonBattleGivesTruncatedBloodAndGemsAndLeavesTheScreen) {
    BattleWorld main;
    main.Start();
    const float blood = main.game().currentBlood;
    const int gems = main.game().currentGem;
    main.KnightFirst(test::kWeakling);
    ASSERT_TRUE(main.battle().inCombat);
    ASSERT_TRUE(main.battle().isActable);
    EXPECT_FALSE(main.battle().isEnemyTurn);
    EXPECT_TRUE(main.battle().battleScene->active);
    // The bare hand's punch is the only action; the gauge holds one turn's gain.
    EXPECT_TRUE(main.CommandEnabled(0));
    EXPECT_FALSE(main.CommandEnabled(1));
    EXPECT_FLOAT_EQ(main.battle().actionGauge.point, main.battle().actionGauge.count);
    ASSERT_TRUE(main.Command(0));
    main.Settle();
    EXPECT_FALSE(main.battle().inCombat);
    EXPECT_FALSE(main.battle().battleScene->active);
    EXPECT_FLOAT_EQ(main.game().currentBlood, blood + 12);  // 12.9 truncated
    EXPECT_EQ(main.game().currentGem, gems + 3);
    EXPECT_TRUE(MonsterCollection::Inst()->IsRegistered(test::kWeakling));
    EXPECT_FALSE(main.battle().isTreasureBox);
    // The slain enemy faded out before the screen closed.
    EXPECT_FLOAT_EQ(main.battle().enemy.group->Alpha(), 0.0f);
}

TEST(BattleFlow, DoubledBloodWithTheBloodUpState) {
    BattleWorld main;
    main.Start();
    main.player().bloodUP = true;
    const float blood = main.game().currentBlood;
    main.KnightFirst(test::kWeakling);
    main.Command(0);
    main.Settle();
    EXPECT_FLOAT_EQ(main.game().currentBlood, blood + 24);
}

TEST(BattleFlow, AnOrdinaryItemIsChosenForHandingOver) {
    BattleWorld main;
    main.Start();
    main.KnightFirst(test::kSandbag);
    EXPECT_TRUE(main.battle().battleRewardExists);
    EXPECT_EQ(main.battle().battleRewardType, RewardType::Item);
    EXPECT_EQ(main.battle().battleRewardID, 1);
    EXPECT_FALSE(main.battle().isTreasureBox);  // an ordinary item is handed over at once
    const std::size_t items = main.game().normalItemList.size();
    main.Command(0);
    main.Command(BattleCommandManager::kTurnEnd);
    EXPECT_EQ(main.game().normalItemList.size(), items);
}

TEST(BattleFlow, EquipmentLootWaitsInAChest) {
    BattleWorld chest;
    chest.Start();
    chest.KnightFirst(test::kGuardian);
    EXPECT_TRUE(chest.battle().battleRewardExists);
    EXPECT_EQ(chest.battle().battleRewardType, RewardType::Equip);
    EXPECT_TRUE(chest.battle().isTreasureBox);
    const int carried = chest.game().GetEquipItemCount();
    const int gems = chest.game().currentGem;
    chest.Command(0);
    chest.Settle();
    EXPECT_FALSE(chest.battle().inCombat);
    EXPECT_EQ(chest.game().GetEquipItemCount(), carried);  // waits in the chest
    EXPECT_EQ(chest.game().currentGem, gems);              // loot existed: no gems
    EXPECT_EQ(chest.currentPlaceType(), SaveDataManager::PlaceType::Treasure);
}

TEST(BattleFlow, AFirstStrikeBattleChoosesNoLoot) {
    BattleWorld main;
    main.Start();
    main.EnemyFirst(test::kGuardian);
    EXPECT_FALSE(main.battle().battleRewardExists);
    EXPECT_TRUE(main.battle().isActable);
    EXPECT_FALSE(main.battle().isEnemyTurn);
}

TEST(BattleFlow, TheKnightFleesWithACertainEscape) {
    BattleWorld main;
    main.Start();
    const float blood = main.game().currentBlood;
    main.KnightFirst(test::kWeakling);
    main.battle().successEscape = true;
    const float points = main.battle().actionGauge.point;
    ASSERT_TRUE(main.Command(BattleCommandManager::kEscape));
    main.Settle();
    EXPECT_FALSE(main.battle().inCombat);
    EXPECT_FLOAT_EQ(main.game().currentBlood, blood);
    EXPECT_FALSE(MonsterCollection::Inst()->IsRegistered(test::kWeakling));
    EXPECT_FLOAT_EQ(main.battle().actionGauge.point, points - main.battle().escapeCost);
}

TEST(BattleFlow, InsideARoomEscapeCostsItsPointsAndEndsTheTurn) {
    BattleWorld main;
    main.Start();
    main.game().inRoom = true;
    main.KnightFirst(test::kSandbag);
    // The button promises no chance where none exists.
    EXPECT_EQ(BattleCommandManager::FixedLabel(BattleCommandManager::kEscape),
              BattleText::Replace(BattleText::Get(StringKey::BATTLE_COMMAND_ESCAPE), "{0}", "0"));
    main.battle().successEscape = true;
    ASSERT_TRUE(main.Command(BattleCommandManager::kEscape));
    EXPECT_TRUE(main.battle().inCombat);
    // The enemy has had its turn and the knight's next one began.
    EXPECT_FALSE(main.battle().isEnemyTurn);
    EXPECT_EQ(main.battle().enemyAI.currentTurn, 2);
}

TEST(BattleFlow, TheEnemyFleesAndNothingIsWon) {
    BattleWorld main;
    main.Start();
    const float blood = main.game().currentBlood;
    main.EnemyFirst(test::kRunner);
    EXPECT_FALSE(main.battle().inCombat);
    EXPECT_FLOAT_EQ(main.game().currentBlood, blood);
}

// On a floor boss floor only a victory in the room leads on to the warp stone; a guardian that
// runs away leaves the knight in the corridor with the way up still closed.
TEST(BattleFlow, AGuardianThatFleesFromItsRoomOpensNoWayOn) {
    struct Case {
        int enemy;
        SaveDataManager::PlaceType after;
    };
    for (const Case& c : {Case{test::kRunner, SaveDataManager::PlaceType::TowerRoka1},
                          Case{test::kWeakling, SaveDataManager::PlaceType::WarpStone}}) {
        SCOPED_TRACE(c.enemy);
        BattleWorld main;
        main.Start();
        main.game().currentFloor = 10;
        main.places().PlaceChangeNoTransition(*main.places().towerRoka1);
        main.Settle();
        main.game().inRoom = true;
        if (c.enemy == test::kRunner) {
            main.EnemyFirst(c.enemy);
        } else {
            main.KnightFirst(c.enemy);
            ASSERT_TRUE(main.Command(0));
        }
        main.Settle();
        EXPECT_FALSE(main.battle().inCombat);
        EXPECT_EQ(main.currentPlaceType(), c.after);
    }
}

TEST(BattleFlow, ABruteKillsTheKnightAndTheBattleStaysOpenForTheGameOver) {
    BattleWorld main;
    main.Start();
    main.KnightFirst(test::kBrute);
    for (int turn = 0; turn < 30 && !GameOverManager::Inst()->isGameOver; ++turn) {
        ASSERT_TRUE(main.Command(BattleCommandManager::kTurnEnd)) << turn;
    }
    EXPECT_TRUE(GameOverManager::Inst()->isGameOver);
    EXPECT_FLOAT_EQ(main.player().currentHp, 0);
    EXPECT_TRUE(main.battle().inCombat);
    EXPECT_FALSE(main.CommandEnabled(BattleCommandManager::kTurnEnd));
}

TEST(BattleFlow, GuardIsRefusedOnceAPointWasSpentAndHalvesNothingAfterTheTurn) {
    BattleWorld main;
    main.Start();
    main.KnightFirst(test::kSandbag);
    EXPECT_TRUE(main.CommandEnabled(BattleCommandManager::kGuard));
    main.Command(0);
    EXPECT_FALSE(main.CommandEnabled(BattleCommandManager::kGuard));
    main.Command(BattleCommandManager::kTurnEnd);
    EXPECT_TRUE(main.CommandEnabled(BattleCommandManager::kGuard));
    ASSERT_TRUE(main.Command(BattleCommandManager::kGuard));
    // Guard lasted through the enemy's turn and ended at the knight's turn start.
    EXPECT_FLOAT_EQ(main.battle().guard, 0);
    EXPECT_EQ(main.battle().enemyAI.currentTurn, 3);
}

TEST(BattleFlow, TappingAnotherCommandMovesTheSelection) {
    BattleWorld main;
    main.Start();
    main.KnightFirst(test::kSandbag);
    auto& commands = *BattleCommandManager::Inst();
    ASSERT_TRUE(main.world.engine().Press("battle.command.0"));
    EXPECT_EQ(commands.currentCommand, &commands.battleCommandList[0]);
    EXPECT_TRUE(commands.battleCommandList[0].flashing.IsPlaying());
    EXPECT_TRUE(BattleSystem::Inst()->descWindow->active);
    ASSERT_TRUE(main.world.engine().Press("battle.command.6"));
    EXPECT_EQ(commands.currentCommand, &commands.battleCommandList[6]);
    EXPECT_FALSE(commands.battleCommandList[0].flashing.IsPlaying());
    EXPECT_FLOAT_EQ(commands.battleCommandList[0].button->Alpha(), 1);
    EXPECT_TRUE(main.Settle());  // a selected command does not keep the game busy
}

TEST(BattleFlow, AReservedSkillIsAnnouncedChargedAndUnleashedOnTheRightTurns) {
    BattleWorld main;
    main.Start();
    main.EnemyFirst(test::kCharger);  // enemy turn 1: reserves, the counter stays
    EnemyAI& ai = main.battle().enemyAI;
    EXPECT_TRUE(ai.isSkillWait);
    EXPECT_EQ(ai.waitTurn, 1);
    EXPECT_EQ(ai.currentTurn, 1);
    EXPECT_EQ(ai.nextSkillId, 1);
    main.Command(BattleCommandManager::kTurnEnd);  // charging
    EXPECT_EQ(ai.waitTurn, 0);
    EXPECT_EQ(ai.currentTurn, 1);
    const float hp = main.player().currentHp;
    main.Command(BattleCommandManager::kTurnEnd);  // unleashed
    EXPECT_EQ(ai.waitTurn, -1);
    EXPECT_FALSE(ai.isSkillWait);
    EXPECT_EQ(ai.currentTurn, 2);
    // 10 x 2 against the knight's defence, unless he evaded it.
    const float dealt = hp - main.player().currentHp;
    EXPECT_TRUE(dealt == 0 || dealt == std::ceil(20 - main.player().status.DEF)) << dealt;
}

TEST(BattleFlow, AStunDelaysTheUnleashingByItsTurns) {
    BattleWorld main;
    main.Start();
    main.EnemyFirst(test::kCharger);
    EnemyAI& ai = main.battle().enemyAI;
    ai.AddStun(2);
    main.Command(BattleCommandManager::kTurnEnd);
    main.Command(BattleCommandManager::kTurnEnd);
    EXPECT_EQ(ai.stun, 0);
    EXPECT_EQ(ai.waitTurn, 1);  // still charging after two stunned turns
    main.Command(BattleCommandManager::kTurnEnd);
    main.Command(BattleCommandManager::kTurnEnd);
    EXPECT_EQ(ai.waitTurn, -1);
    EXPECT_EQ(ai.currentTurn, 2);
}

TEST(BattleFlow, AStunCappedAtItsMaximumAddsNothing) {
    BattleWorld main;
    main.Start();
    main.KnightFirst(test::kSandbag);
    EnemyAI& ai = main.battle().enemyAI;
    ai.AddStun(99);
    EXPECT_EQ(ai.stun, ai.maxStun);
    ai.AddStun(-99);
    EXPECT_EQ(ai.stun, 0);
}

// --- Killed and resumed ---

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

TEST(BattleResume, ABattleKilledAtAnyPointResumesFromItsLastSave) {
    std::vector<std::string> snapshots;
    std::string fileName;
    {
        BattleWorld main;
        main.Start();
        main.EnemyFirst(test::kCharger);  // the knight's turn has saved
        fileName = SaveStore().FilePath().filename().string();
        snapshots.push_back(ReadFile(SaveStore().FilePath()));
        // Mid-action: after the confirming tap and through the effect and the messages.
        ASSERT_TRUE(main.world.engine().Press("battle.command.0"));
        ASSERT_TRUE(main.world.engine().Press("battle.command.0"));
        for (int frame = 0; frame < 240; frame += 30) {
            snapshots.push_back(ReadFile(SaveStore().FilePath()));
            main.world.Frames(30);
        }
        main.Settle();
        // Mid enemy turn: after the turn-end tap.
        ASSERT_TRUE(main.world.engine().Press("battle.command.6"));
        ASSERT_TRUE(main.world.engine().Press("battle.command.6"));
        main.world.Frames(20);
        snapshots.push_back(ReadFile(SaveStore().FilePath()));
    }
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        SCOPED_TRACE("snapshot " + std::to_string(i));
        BattleWorld resumed;
        CloseSaveStore();
        {
            std::ofstream out(resumed.world.dataFolder() / fileName, std::ios::binary);
            out << snapshots[i];
        }
        OpenSaveStore(resumed.world.dataFolder(), PrefsFile::Durability::Unsynced);
        const PrefsTable before = SaveStore().Table();
        resumed.Start();
        resumed.Settle();
        BattleManager& b = resumed.battle();
        ASSERT_TRUE(b.inCombat);
        EXPECT_TRUE(b.isActable);
        EXPECT_FALSE(b.isEnemyTurn);
        EXPECT_FLOAT_EQ(b.enemy.currentHp, SaveStore().ReadFloat("EnemyCurrentHp", -1));
        // Saving the resumed battle writes what was on disk before the kill.
        resumed.save().Save();
        const PrefsTable after = SaveStore().Table();
        for (const auto& [key, value] : before) {
            auto it = after.find(key);
            ASSERT_NE(it, after.end()) << key;
            EXPECT_EQ(it->second, value) << key;
        }
    }
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

// A corridor battle resumed after a kill stands in for the corridor's opening, so its way out
// opens the corridor: its commands are there again (before, the knight was left with none).
TEST(BattleResume, AResumedCorridorBattleEndsWithTheCorridorsCommands) {
    std::string fileName;
    std::string snapshot;
    {
        BattleWorld main;
        main.Start();
        main.places().PlaceChangeNoTransition(*main.places().towerRoka1);
        main.Settle();
        main.EnemyFirst(test::kWeakling);  // the knight's turn has saved
        ASSERT_TRUE(main.battle().inCombat);
        fileName = SaveStore().FilePath().filename().string();
        snapshot = ReadFile(SaveStore().FilePath());
    }
    BattleWorld resumed;
    CloseSaveStore();
    {
        std::ofstream out(resumed.world.dataFolder() / fileName, std::ios::binary);
        out << snapshot;
    }
    OpenSaveStore(resumed.world.dataFolder(), PrefsFile::Durability::Unsynced);
    resumed.Start();
    resumed.Settle();
    ASSERT_TRUE(resumed.battle().inCombat);
    ASSERT_TRUE(resumed.Command(0));
    resumed.Settle();
    EXPECT_FALSE(resumed.battle().inCombat);
    EXPECT_EQ(resumed.currentPlaceType(), SaveDataManager::PlaceType::TowerRoka1);
    std::string refused;
    EXPECT_TRUE(resumed.world.engine().Press("place.command.0", &refused)) << refused;
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

// Killed while making room for the loot (the discard saved with the enemy at 0 and the blood
// paid): the restart finishes that victory. Before, it resumed the battle against the fallen
// enemy, and one more blow won and paid it again.
TEST(BattleResume, AVictoryKilledWhileMakingRoomPaysOnceAndStillOffersTheLoot) {
    std::string fileName;
    std::string snapshot;
    float bloodAfterWin = 0;
    {
        BattleWorld main;
        main.Start();
        ItemManager::Inst()->maxQuantityOfNormalItems = 2;
        main.game().normalItemList.clear();
        main.game().AddNormalItem(2);
        main.game().AddNormalItem(4);
        main.KnightFirst(test::kSandbag);
        main.battle().enemy.currentHp = 1;
        const float blood = main.game().currentBlood;
        ASSERT_TRUE(main.Command(0));
        ASSERT_TRUE(ItemManager::Inst()->isAdjustmentNow);
        bloodAfterWin = main.game().currentBlood;
        ASSERT_FLOAT_EQ(bloodAfterWin, blood + 7);
        ASSERT_TRUE(main.world.engine().Press("confirm.yes"));
        main.Settle();
        ASSERT_TRUE(main.world.engine().Press("menu.item.0"));
        ASSERT_TRUE(main.world.engine().Press("menu.item.dispose"));
        ASSERT_TRUE(main.world.engine().Press("menu.confirm.yes"));
        main.Settle();
        fileName = SaveStore().FilePath().filename().string();
        snapshot = ReadFile(SaveStore().FilePath());
    }
    BattleWorld resumed;
    CloseSaveStore();
    {
        std::ofstream out(resumed.world.dataFolder() / fileName, std::ios::binary);
        out << snapshot;
    }
    OpenSaveStore(resumed.world.dataFolder(), PrefsFile::Durability::Unsynced);
    resumed.Start();
    ItemManager::Inst()->maxQuantityOfNormalItems = 2;
    resumed.Settle();
    EXPECT_FLOAT_EQ(resumed.game().currentBlood, bloodAfterWin);
    // The salve is owed and there is room for it now.
    EXPECT_FALSE(resumed.battle().inCombat);
    std::vector<int> items;
    for (const auto* item : resumed.game().normalItemList) {
        items.push_back(item->ItemID);
    }
    EXPECT_EQ(items, (std::vector<int>{4, 1}));
    EXPECT_FLOAT_EQ(resumed.game().currentBlood, bloodAfterWin);
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

// Petrification shrinks the gauge by a point a stack but leaves the cheapest action's point:
// before, six stacks left nothing to do but end the turn, and seven or eight a gauge of -2.
TEST(BattleFlow, APetrifiedKnightKeepsOnePointForTheCheapestAction) {
    struct Case {
        int petro;
        float maxPoint;
        const char* gaugeText;
    };
    const Case cases[] = {{2, 4, "AP 2/4"}, {5, 1, "AP 1/1"}, {6, 1, "AP 1/1"}, {8, 1, "AP 1/1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("petro " + std::to_string(c.petro));
        BattleWorld main;
        main.Start();
        main.player().petro = c.petro;
        main.KnightFirst(test::kSandbag);
        const ActionGauge& gauge = main.battle().actionGauge;
        EXPECT_FLOAT_EQ(gauge.currentMaxPoint, c.maxPoint);
        EXPECT_TRUE(main.CommandEnabled(0)) << "the punch costs one point";
        ASSERT_TRUE(gauge.point_Text);
        EXPECT_EQ(gauge.point_Text->GetText(), c.gaugeText);
        EXPECT_FLOAT_EQ(gauge.petroIconX, 330 - 60 * (6 - c.maxPoint));
        ASSERT_TRUE(main.Command(0));
        EXPECT_GE(gauge.point, 0);
    }
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

// A command chosen (one tap) before a menu was opened is no longer chosen when it closes: the
// next tap chooses again instead of carrying it out.
TEST(BattleFlow, AMenuOpenedOverAChosenCommandDropsTheChoice) {
    BattleWorld main;
    main.Start();
    main.KnightFirst(test::kSandbag);
    const float points = main.battle().actionGauge.point;
    const float enemyHp = main.battle().enemy.currentHp;
    std::string reason;
    ASSERT_TRUE(main.world.engine().Press("battle.command.0", &reason)) << reason;
    ASSERT_TRUE(main.world.engine().Press("menu.open", &reason)) << reason;
    main.Settle();
    ASSERT_TRUE(main.world.engine().Press("menu.close", &reason)) << reason;
    main.Settle();
    ASSERT_TRUE(main.world.engine().Press("battle.command.0", &reason)) << reason;
    main.Settle();
    EXPECT_FLOAT_EQ(main.battle().actionGauge.point, points);
    EXPECT_FLOAT_EQ(main.battle().enemy.currentHp, enemyHp);
    // The second tap carries it out.
    ASSERT_TRUE(main.world.engine().Press("battle.command.0", &reason)) << reason;
    main.Settle();
    EXPECT_LT(main.battle().actionGauge.point, points);
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

// The dodge sound waits for the message to be typed out: a character at a time, whatever its
// bytes (it came about three times late in Japanese).
TEST(BattleFlow, TheDodgeSoundWaitsForTheMessageByItsCharacters) {
    struct Case {
        const char* name;
        const char* message;
        int characters;
    };
    const Case cases[] = {{"English", "It misses!", 10}, {"Japanese", "攻撃を躱した！", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld main;
        main.Start();
        main.KnightFirst(test::kSandbag);
        TextManager& text = *TextManager::Inst();
        text.AddMessage(c.message);
        main.player().status.EVA = 100;
        const auto& history = main.world.backend().SilentAudio().History();
        const std::size_t before = history.size();
        auto missed = [&] {
            for (std::size_t i = before; i < history.size(); ++i) {
                if (history[i].path.find("AttackMiss") != std::string::npos) {
                    return true;
                }
            }
            return false;
        };
        ASSERT_TRUE(main.battle().enemyAI.PlayerAvoid());
        const double expected = text.playInterval + text.playSpeed() * c.characters;
        main.world.Seconds(expected - 0.05);
        EXPECT_FALSE(missed()) << "not before the message is typed out";
        main.world.Seconds(0.1);
        EXPECT_TRUE(missed()) << "as the message ends";
    }
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

// Raising agility in battle moves the gauge's gain per turn at once (it waited for the menu to
// close), and the figure shown with it.
TEST(BattleFlow, ARaiseOfAgilityInBattleMovesTheGaugeGainAtOnce) {
    BattleWorld main;
    main.Start();
    main.KnightFirst(test::kSandbag);
    main.game().currentBlood = 9000000;
    std::string reason;
    ASSERT_TRUE(main.world.engine().Press("menu.open", &reason)) << reason;
    ASSERT_TRUE(main.world.engine().Press("menu.tab.status", &reason)) << reason;
    main.Settle();
    ASSERT_TRUE(main.world.engine().Press("status.row.5", &reason)) << reason;
    const float before = main.battle().actionGauge.count;
    for (int raise = 0; raise < 40; ++raise) {
        ASSERT_TRUE(main.world.engine().Press("status.up", &reason)) << reason;
        const float eva = main.player().status.EVA;
        ASSERT_FLOAT_EQ(
            main.battle().actionGauge.count,
            ActionGauge::CountForEvasion(eva, before, main.player().status.CheckWeight()))
            << "after raise " << raise;
    }
    EXPECT_GT(main.battle().actionGauge.count, before);
    EXPECT_EQ(main.battle().actionGauge.count_Text->GetText(),
              "+" + BattleText::Number(main.battle().actionGauge.count) + " a turn");
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

// A battle that starts with the knight already petrified lights only what the smaller gauge can
// pay: its first gain was taken on the full gauge, so two points lit the two-point actions and
// the next frame's one-point gauge left their presses doing nothing.
TEST(BattleFlow, ABattleStartedPetrifiedGainsOnlyWhatTheSmallerGaugeHolds) {
    for (int petro = 0; petro <= 8; ++petro) {
        SCOPED_TRACE("petro " + std::to_string(petro));
        BattleWorld main;
        main.Start();
        main.player().petro = petro;
        main.battle().GenerateEnemyNumber = test::kSandbag;
        main.battle().BattleInit();
        const ActionGauge& gauge = main.battle().actionGauge;
        const float expectedMax = std::max(6.0f - static_cast<float>(petro), 1.0f);
        EXPECT_FLOAT_EQ(gauge.currentMaxPoint, expectedMax);
        EXPECT_LE(gauge.point, gauge.currentMaxPoint);
        main.Settle();
        for (int id = 0; id < 4; ++id) {
            const BattleCommand& command =
                BattleCommandManager::Inst()->battleCommandList[static_cast<std::size_t>(id)];
            if (command.enabled) {
                EXPECT_LE(static_cast<float>(command.skillCost), gauge.point) << "command " << id;
            }
        }
    }
}

// Eight stacks leave the knight nothing but guard, flight and the turn's end; the enemy still
// takes its turns and the ninth stack ends the battle.
TEST(BattleFlow, AKnightAtEightStacksEndsTurnsUntilTheNinthStackKills) {
    BattleWorld main;
    main.Start();
    main.player().petro = 8;
    main.player().petroCount = 2;
    const float hp = main.player().currentHp;
    main.KnightFirst(test::kSandbag);
    for (int turn = 0; turn < 12 && !GameOverManager::Inst()->isGameOver; ++turn) {
        ASSERT_TRUE(main.CommandEnabled(6)) << "turn " << turn;
        ASSERT_TRUE(main.Command(6));
    }
    EXPECT_TRUE(GameOverManager::Inst()->isGameOver);
    EXPECT_GE(main.player().petro, 9);
    EXPECT_LT(main.player().currentHp, hp) << "the enemy never struck";
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

// A battle resumed from a save whose points a gauge shrunk by petrification can no longer hold:
// once the gauge drops them, the actions they paid for go out (they stayed lit, and a confirmed
// press did nothing).
TEST(BattleResume, PointsAShrunkGaugeDropsTakeTheirActionsWithThem) {
    MainSceneSettings settings = test::BattleSettingsForTests();
    (*settings.csvTables)["Entity_EquipList"] =
        "EquipID,EquipNameEn,HandType,EquipAtk,Weight,EquipSkill1,EquipSkill2,EquipSkill3,"
        "EquipSkill4\n"
        "1,Fists,0,0,0,5,0,0,0\n"
        "1010,Old Sword,1,3,2,1,0,0,0\n";
    std::string fileName;
    std::string snapshot;
    {
        BattleWorld main;
        Random::Shared().Seed(11);
        main.MainWorld::Start(settings);
        main.player().equipSlot.SetEquipItem(EquipSlot::Type::RightHand, 1010, 0);
        main.EnemyFirst(test::kSandbag);  // the knight's turn has saved
        ASSERT_TRUE(main.CommandEnabled(0)) << "the slash costs two points";
        ASSERT_GE(main.battle().actionGauge.point, 2);
        fileName = SaveStore().FilePath().filename().string();
        snapshot = ReadFile(SaveStore().FilePath());
    }
    const std::string unpetrified = "PlayerPetro : 0 : int";
    const std::size_t at = snapshot.find(unpetrified);
    ASSERT_NE(at, std::string::npos);
    snapshot.replace(at, unpetrified.size(), "PlayerPetro : 7 : int");
    BattleWorld resumed;
    CloseSaveStore();
    {
        std::ofstream out(resumed.world.dataFolder() / fileName, std::ios::binary);
        out << snapshot;
    }
    OpenSaveStore(resumed.world.dataFolder(), PrefsFile::Durability::Unsynced);
    resumed.MainWorld::Start(settings);
    resumed.Settle();
    ASSERT_TRUE(resumed.battle().inCombat);
    EXPECT_FLOAT_EQ(resumed.battle().actionGauge.point, 1);
    EXPECT_FALSE(resumed.CommandEnabled(0));
    EXPECT_TRUE(resumed.CommandEnabled(6));
}

}  // namespace
}  // namespace bs
