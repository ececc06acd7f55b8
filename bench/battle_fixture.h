#pragma once
// Real battles headless on the shipped tables: the real BattleManager, real message timing and
// the real save at every save point, on the virtual clock jumping to the next thing due. The
// knight presses the controls a player would (an action when the gauge allows, else the turn's
// end; the message window when it waits for a tap).
//
// The knight wears the best gear of the floor band's rarity and is healed, and his bad statuses
// cleared, before each command: the benchmarks measure the engine around the rules, not whether
// a starting knight survives floor 150.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "battle/battle_command_manager.h"
#include "battle/battle_manager.h"
#include "character/game_over_manager.h"
#include "character/player_unit.h"
#include "data/data_manager.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/script/script_driver.h"
#include "run/game_manager.h"
#include "run/main_scene.h"
#include "run/save_store.h"
#include "shell/text_manager.h"

namespace bench {

constexpr int kMaxCommandsPerBattle = 400;
constexpr double kIdleSeconds = 120.0;

// Where the file store writes: the build folder's disk (a temp folder may be in memory).
inline std::filesystem::path BenchFolder(const char* name) {
    const std::filesystem::path base =
        std::filesystem::path(BLOODSPIRE_BENCH_DATA_DIR) / "bench-data";
    std::filesystem::create_directories(base);
    std::string pattern = (base / (std::string(name) + "-XXXXXX")).string();
    return ::mkdtemp(pattern.data()) != nullptr ? pattern : (base / name).string();
}

struct BattleFigures {
    long long battles = 0;
    long long commands = 0;  // the knight's (an action, the turn's end, a tap)
    long long frames = 0;
    long long clockSteps = 0;
};

class BattleBench {
  public:
    BattleBench(bs::SaveMedium medium, bs::PrefsFile::Durability durability)
        : folder_(BenchFolder("battle")) {
        bs::log::SetEchoToStderr(false);
        bs::OpenSaveStore(folder_, durability, medium);
        // A knight past the battle tutorial and the opening story (the tutorial saves nothing
        // and refuses most presses).
        bs::SaveStore().PutBool("IsNewBattleTutorial", false);
        bs::SaveStore().PutBool("TitleIsShowedFirstStory", true);
        bs::DeviceInfo device;
        device.versionText = "bench";
        device.dataFolder = folder_;
        device.contentFolder = BLOODSPIRE_CONTENT_DIR;
        auto clock = std::make_unique<bs::VirtualClock>();
        clock_ = clock.get();
        engine_ = std::make_unique<bs::Engine>(device, backend_, std::move(clock));
        engine_->Scenes().Register("Main", [](bs::Scene& scene) { BuildMainScene(scene); });
        engine_->Scenes().Load("Main");
        engine_->Scenes().ApplyRequests();
        driver_ = std::make_unique<bs::ScriptDriver>(*engine_, sink_, sink_);
        bs::Random::Shared().Seed(5);
        driver_->Idle(kIdleSeconds);
    }
    ~BattleBench() {
        driver_.reset();
        engine_.reset();
        bs::CloseSaveStore();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        bs::log::SetEchoToStderr(true);
    }

    // One battle against `enemy` to its end; the reason when it went wrong.
    std::optional<std::string> Fight(int enemy, BattleFigures& figures) {
        bs::BattleManager& battle = *bs::BattleManager::Inst();
        Equip(enemy);
        Refresh();
        const long long framesBefore = engine_->FrameCount();
        const long long stepsBefore = clock_->Frames();
        battle.GenerateEnemyNumber = enemy;
        battle.EnemyFirstInit(0);
        Refresh();  // the battle's start reckoned his health from his gear
        driver_->Idle(kIdleSeconds);
        int commands = 0;
        while (battle.inCombat) {
            if (++commands > kMaxCommandsPerBattle) {
                return "the battle against enemy " + std::to_string(enemy) + " did not end in " +
                       std::to_string(kMaxCommandsPerBattle) + " commands";
            }
            Refresh();
            if (auto error = NextCommand(battle)) {
                return error;
            }
            driver_->Idle(kIdleSeconds);
        }
        driver_->Idle(kIdleSeconds);  // the victory or the flight and the way back
        ++figures.battles;
        figures.commands += commands;
        figures.frames += engine_->FrameCount() - framesBefore;
        figures.clockSteps += clock_->Frames() - stepsBefore;
        return std::nullopt;
    }

    // A battle against `enemy` whose health never runs out and who never flees.
    void StartEndless(int enemy) {
        bs::BattleManager& battle = *bs::BattleManager::Inst();
        Equip(enemy);
        Refresh();
        battle.GenerateEnemyNumber = enemy;
        battle.EnemyFirstInit(0);
        driver_->Idle(kIdleSeconds);
        battle.enemy.maxHp = battle.enemy.currentHp = 1e9f;
        battle.enemy.enemyData.EnemyRunway = 0;
    }

    // Command `id` pressed (twice: choose and use) and played out; an error when it was refused
    // or moved no frame.
    std::optional<std::string> Command(int id) {
        Refresh();
        const std::string button = "battle.command." + std::to_string(id);
        const long long before = engine_->FrameCount();
        if (auto error = Press(button)) {
            return error;
        }
        if (id != bs::BattleCommandManager::kTurnEnd || bs::BattleManager::Inst()->isActable) {
            if (auto error = Press(button)) {
                return error;
            }
        }
        driver_->Idle(kIdleSeconds);
        if (engine_->FrameCount() == before || !bs::BattleManager::Inst()->isActable) {
            return "the press on " + button + " moved nothing, or left the knight unable to act";
        }
        ++commands_;
        frames_ += engine_->FrameCount() - before;
        return std::nullopt;
    }
    bs::Engine& GetEngine() { return *engine_; }
    double FramesPerCommand() const {
        return commands_ > 0 ? static_cast<double>(frames_) / static_cast<double>(commands_) : 0;
    }

  private:
    std::optional<std::string> NextCommand(const bs::BattleManager& battle) {
        const bs::TextManager* text = bs::TextManager::Inst();
        if (text != nullptr && text->tapReady && !text->tap) {
            return Press("message.window");
        }
        const std::string action = "battle.command.0";
        const bs::ui::Element* button = engine_->FindElement(action);
        if (battle.isActable && button != nullptr && engine_->Input().IsPressable(*button)) {
            // The first press chooses the action, the second uses it.
            if (auto error = Press(action)) {
                return error;
            }
            return Press(action);
        }
        const std::string turnEnd =
            "battle.command." + std::to_string(bs::BattleCommandManager::kTurnEnd);
        if (auto error = Press(turnEnd)) {
            return error;
        }
        return Press(turnEnd);
    }

    std::optional<std::string> Press(const std::string& id) {
        std::string reason;
        if (!engine_->Press(id, &reason)) {
            std::ostringstream out;
            out << "a press on " << id << " was refused (" << reason << ") in this state:\n"
                << engine_->CollectState().Render();
            return out.str();
        }
        return std::nullopt;
    }

    // The knight cannot die, be petrified, paralysed or cursed into a stall. His health is set
    // back only when it ran low or a battle's start reckoned it again: healed before every
    // command, he made every save point after the enemy's blow a save of its own (one more file
    // write a command) that no player's battle makes.
    static void Refresh() {
        constexpr float kHealth = 1e6f;
        bs::PlayerUnit& player = *bs::BattleManager::Inst()->player;
        if (player.maxHp != kHealth || player.currentHp < kHealth / 2) {
            player.currentHp = player.maxHp = kHealth;
        }
        player.petro = player.petroCount = player.paralysis = player.curse = 0;
        player.poison = player.blood = 0;
        bs::GameOverManager::Inst()->isGameOver = false;
    }

    // The strongest piece for each slot among the rarities found on the enemy's floor band.
    void Equip(int enemy) {
        const int rarity = 1 + (enemy - 1) / 20;
        if (rarity == equippedRarity_) {
            return;
        }
        equippedRarity_ = rarity;
        bs::PlayerUnit& player = *bs::BattleManager::Inst()->player;
        const auto& rows = bs::DataManager::Inst()->equipDataList();
        for (int slot = 0; slot < bs::EquipSlot::kSlotCount; ++slot) {
            const auto hand = static_cast<bs::Entity_EquipList::HandType>(slot + 1);
            const bs::Entity_EquipList::Param* best = nullptr;
            for (const auto& row : rows) {
                const float power = row.EquipAtk + row.EquipMag + row.EquipDef + row.EquipDefMag;
                if (row.HandType == hand && row.EquipRare <= rarity &&
                    (best == nullptr || power > best->EquipAtk + best->EquipMag + best->EquipDef +
                                                    best->EquipDefMag)) {
                    best = &row;
                }
            }
            if (best != nullptr) {
                player.equipSlot.SetEquipItem(static_cast<bs::EquipSlot::Type>(slot), best->EquipID,
                                              0);
            }
        }
        // The statistics a knight who reached this band would have raised.
        const float level = 8.0f + static_cast<float>(enemy) * 0.75f;
        bs::Status& s = player.status;
        s.VIT = s.STR = s.DEX = s.INT = s.MEN = s.AGI = level;
    }

    std::filesystem::path folder_;
    std::ostringstream sink_;
    bs::HeadlessBackend backend_;
    bs::VirtualClock* clock_ = nullptr;
    std::unique_ptr<bs::Engine> engine_;
    std::unique_ptr<bs::ScriptDriver> driver_;
    int equippedRarity_ = 0;
    long long commands_ = 0;
    long long frames_ = 0;
};

}  // namespace bench
