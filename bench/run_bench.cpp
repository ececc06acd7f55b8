// The whole game's save on every command, with and without the syncs that make it survive a
// power loss and in memory alone (every group written and the table serialised, no file), and
// the load of every group at start-up, each per call over a mid-game state. Each save changes the
// blood, as a command changes something: an unchanged save is not written again.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "battle/battle_manager.h"
#include "character/player_unit.h"
#include "character/storage_manager.h"
#include "collection/monster_collection.h"
#include "data/data_manager.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "run/game_manager.h"
#include "run/main_scene.h"
#include "run/save_data_manager.h"
#include "run/save_store.h"

namespace {

std::map<std::string, std::string> Tables() {
    std::string equip = "EquipID,HandType\n1,0\n";
    for (int id = 1000; id < 1060; ++id) {
        equip += std::to_string(id) + ",1\n";
    }
    return {
        {"Entity_Name", "ID,En,VIT,STR,DEX,INT,CHA,AGI\n4,Aldric,7,8,5,3,4,6\n"},
        {"Entity_ItemData", "ItemID\n1\n2\n4\n8\n9\n10\n"},
        {"Entity_EquipList", equip},
        {"Entity_LevelData", "LV,StatusUp\n1,5\n"},
    };
}

// A headless main scene with a full possessions list, a battle in progress and a warehouse.
class MidGameWorld {
  public:
    explicit MidGameWorld(bs::PrefsFile::Durability durability,
                          bs::SaveMedium medium = bs::SaveMedium::File) {
        char pattern[] = "/tmp/bloodspire-run-bench-XXXXXX";
        folder_ = ::mkdtemp(pattern) != nullptr ? pattern : "/tmp/bloodspire-run-bench";
        bs::log::SetEchoToStderr(false);
        bs::OpenSaveStore(folder_, durability, medium);
        bs::DeviceInfo device;
        device.versionText = "bench";
        device.dataFolder = folder_;
        engine_ =
            std::make_unique<bs::Engine>(device, backend_, std::make_unique<bs::VirtualClock>());
        bs::MainSceneSettings settings;
        settings.csvTables = Tables();
        engine_->Scenes().Register(
            "Main", [settings](bs::Scene& scene) { BuildMainScene(scene, settings); });
        engine_->Scenes().Load("Main");
        engine_->Scenes().ApplyRequests();
        engine_->Frame();
        Fill();
    }
    ~MidGameWorld() {
        engine_.reset();
        bs::CloseSaveStore();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        bs::log::SetEchoToStderr(true);
    }

  private:
    static void Fill() {
        bs::GameManager& game = *bs::GameManager::Inst();
        // The battle tutorial saves nothing; this knight is past it.
        game.isNewBattleTutorial = false;
        for (int i = 0; i < 30; ++i) {
            game.AddNormalItem(1 + i % 10);
            game.AddEquipItem(1000 + i, i % 6);
            game.materialItem01.AddItem(1 + i % 8);
        }
        bs::BattleManager& battle = *bs::BattleManager::Inst();
        battle.inCombat = true;
        battle.GenerateEnemyNumber = 57;
        battle.enemy.maxHp = 300;
        bs::StorageManager& storage = *bs::StorageManager::Inst();
        for (int i = 0; i < 40; ++i) {
            storage.AddStorageItem(bs::DataManager::Inst()->GetEquipDataCopy(1000 + i));
        }
        for (int knight = 0; knight < 5; ++knight) {
            std::vector<bs::StorageManager::Piece> relics;
            for (int i = 0; i < 9; ++i) {
                relics.push_back(bs::DataManager::Inst()->GetEquipDataCopy(1010 + i));
            }
            storage.AddDeadItemList(knight, std::move(relics), true);
        }
        for (int id = 1; id <= 150; ++id) {
            bs::MonsterCollection::Inst()->MonsterSlay(id);
        }
    }

    std::filesystem::path folder_;
    bs::HeadlessBackend backend_;
    std::unique_ptr<bs::Engine> engine_;
};

// Fails the benchmark unless every save point was serialised and, on a file, written.
void SaveEveryIteration(benchmark::State& state, bool expectWrites) {
    bs::GameManager& game = *bs::GameManager::Inst();
    const bs::SaveStoreCounts before = bs::SaveStoreCounters();
    int blood = 0;
    for (auto _ : state) {
        game.currentBlood = static_cast<float>(++blood % 9000);
        bs::SaveDataManager::Inst()->Save();
    }
    const bs::SaveStoreCounts after = bs::SaveStoreCounters();
    const auto saves = static_cast<long long>(state.iterations());
    if (after.savePoints - before.savePoints != saves ||
        (expectWrites && after.fileWrites - before.fileWrites != saves)) {
        state.SkipWithError("a Save() wrote nothing");
    }
    state.counters["file_bytes"] = static_cast<double>(bs::LastSavedText().size());
}

void BM_RunSaveSynced(benchmark::State& state) {
    MidGameWorld world(bs::PrefsFile::Durability::Synced);
    SaveEveryIteration(state, true);
}
BENCHMARK(BM_RunSaveSynced)->Unit(benchmark::kMicrosecond);

void BM_RunSaveUnsynced(benchmark::State& state) {
    MidGameWorld world(bs::PrefsFile::Durability::Unsynced);
    SaveEveryIteration(state, true);
}
BENCHMARK(BM_RunSaveUnsynced)->Unit(benchmark::kMicrosecond);

// Every group written and the table serialised, as a save point does; no file.
void BM_RunSaveInMemory(benchmark::State& state) {
    MidGameWorld world(bs::PrefsFile::Durability::Unsynced, bs::SaveMedium::Memory);
    SaveEveryIteration(state, false);
}
BENCHMARK(BM_RunSaveInMemory)->Unit(benchmark::kMicrosecond);

void BM_RunLoadAtStartUp(benchmark::State& state) {
    MidGameWorld world(bs::PrefsFile::Durability::Unsynced);
    bs::SaveDataManager::Inst()->Save();
    for (auto _ : state) {
        bs::SaveDataManager::Inst()->Load();
        bs::SaveDataManager::LoadBattleForInit();
    }
}
BENCHMARK(BM_RunLoadAtStartUp)->Unit(benchmark::kMicrosecond);

}  // namespace
