// The battle's costs on the shipped tables, headless: one knight action and one enemy turn with
// effects off (no animation pauses), and whole battles per second by floor band for a knight who
// only punches.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/battle_command_manager.h"
#include "battle/battle_manager.h"
#include "battle/battle_system.h"
#include "character/game_over_manager.h"
#include "character/player_unit.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "run/game_manager.h"
#include "run/main_scene.h"
#include "run/save_store.h"
#include "shell/text_manager.h"

namespace {

class BattleBenchWorld {
  public:
    BattleBenchWorld() {
        char pattern[] = "/tmp/bloodspire-battle-bench-XXXXXX";
        folder_ = ::mkdtemp(pattern) != nullptr ? pattern : "/tmp/bloodspire-battle-bench";
        bs::log::SetEchoToStderr(false);
        bs::OpenSaveStore(folder_, bs::PrefsFile::Durability::Unsynced);
        bs::DeviceInfo device;
        device.versionText = "bench";
        device.dataFolder = folder_;
        device.contentFolder = BLOODSPIRE_CONTENT_DIR;
        engine_ =
            std::make_unique<bs::Engine>(device, backend_, std::make_unique<bs::VirtualClock>());
        engine_->Scenes().Register("Main", [](bs::Scene& scene) { BuildMainScene(scene); });
        engine_->Scenes().Load("Main");
        engine_->Scenes().ApplyRequests();
        engine_->Frame();
        bs::BattleManager& battle = *bs::BattleManager::Inst();
        battle.NoAnimationWaitTime = 0;
        bs::BattleSystem::Inst()->startActionWait = 0;
        bs::TextManager::Inst()->playInterval = 0;
        bs::Random::Shared().Seed(5);
    }
    ~BattleBenchWorld() {
        engine_.reset();
        bs::CloseSaveStore();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        bs::log::SetEchoToStderr(true);
    }
    void Settle() {
        for (int i = 0; i < 20000 && !engine_->IsQuiet(); ++i) {
            engine_->Frame();
        }
    }
    void Command(int id) {
        const std::string element = "battle.command." + std::to_string(id);
        engine_->Press(element);
        engine_->Press(element);
        Settle();
    }
    void Heal() {
        bs::PlayerUnit& player = *bs::BattleManager::Inst()->player;
        player.currentHp = player.maxHp = 100000;
        bs::GameOverManager::Inst()->isGameOver = false;
    }
    void Start(int enemy, float enemyHp) {
        bs::BattleManager& battle = *bs::BattleManager::Inst();
        battle.GenerateEnemyNumber = enemy;
        battle.EnemyFirstInit(0);
        Settle();
        if (enemyHp > 0) {
            battle.enemy.maxHp = battle.enemy.currentHp = enemyHp;
        }
    }

  private:
    std::filesystem::path folder_;
    bs::HeadlessBackend backend_;
    std::unique_ptr<bs::Engine> engine_;
};

void BM_KnightAction(benchmark::State& state) {
    BattleBenchWorld world;
    world.Heal();
    world.Start(1, 1e9f);
    bs::BattleManager& battle = *bs::BattleManager::Inst();
    for (auto _ : state) {
        battle.actionGauge.point = battle.actionGauge.currentMaxPoint;
        world.Command(0);
    }
}
BENCHMARK(BM_KnightAction)->Unit(benchmark::kMillisecond);

void BM_EnemyTurn(benchmark::State& state) {
    BattleBenchWorld world;
    world.Heal();
    world.Start(1, 1e9f);
    for (auto _ : state) {
        world.Heal();
        world.Command(bs::BattleCommandManager::kTurnEnd);
    }
}
BENCHMARK(BM_EnemyTurn)->Unit(benchmark::kMillisecond);

// Whole battles against the first enemy of a floor band; the knight punches until it is over.
void BM_WholeBattles(benchmark::State& state) {
    BattleBenchWorld world;
    const int enemy = static_cast<int>(state.range(0));
    bs::BattleManager& battle = *bs::BattleManager::Inst();
    for (auto _ : state) {
        world.Heal();
        world.Start(enemy, 0);
        for (int turn = 0; turn < 200 && battle.inCombat; ++turn) {
            world.Heal();
            if (battle.isActable && battle.actionGauge.point >= 1) {
                world.Command(0);
            } else {
                world.Command(bs::BattleCommandManager::kTurnEnd);
            }
        }
    }
    state.counters["battles/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeBattles)->Arg(1)->Arg(51)->Arg(101)->Arg(151)->Unit(benchmark::kMillisecond);

}  // namespace
