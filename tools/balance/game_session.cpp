#include "balance/game_session.h"

#include <sstream>

#include "app/game_scenes.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/script/script.h"
#include "platform/script/script_driver.h"
#include "platform/simulated_store.h"
#include "run/save_store.h"

namespace bs::balance {

namespace {

DeviceInfo MakeDevice(const std::filesystem::path& dataFolder,
                      const std::filesystem::path& content) {
    DeviceInfo device;
    device.versionText = BLOODSPIRE_VERSION;
    device.identifier = "net.bloodspire.game";
    device.systemLanguage = "en";
    device.dataFolder = ResolveDataFolder(dataFolder);
    device.deviceId = LoadOrCreateDeviceId(device.dataFolder);
    device.contentFolder = content;
    device.assetFolder = BLOODSPIRE_ASSET_DIR;
    return device;
}

// The driver's output is the state block, which the session reads itself; its warnings (a press
// on a control that is not there) are the policy's business, told by Send's answer.
std::ostringstream& Discard() {
    thread_local std::ostringstream sink;
    sink.str({});
    return sink;
}

}  // namespace

GameSession::GameSession(const std::filesystem::path& dataFolder,
                         const std::filesystem::path& content, std::uint64_t seed) {
    log::SetMinimumLevel(log::Level::Error);
    log::SetEchoToStderr(false);
    Random::Shared().Seed(seed);
    DeviceInfo device = MakeDevice(dataFolder, content);
    // A crash loses one simulated run, never a player's game: the save need not reach the disk.
    OpenSaveStore(device.dataFolder, PrefsFile::Durability::Unsynced);
    backend_ = std::make_unique<HeadlessBackend>();
    engine_ =
        std::make_unique<Engine>(std::move(device), *backend_, std::make_unique<VirtualClock>());
    InstallSimulatedServices(*engine_);
    engine_->SetLaunchSetting("language", "en");
    RegisterGameScenes(engine_->Scenes());
    engine_->Scenes().Load("Title");
    engine_->Scenes().ApplyRequests();
    IdleAndRead();
}

GameSession::~GameSession() {
    engine_.reset();
    backend_.reset();
    CloseSaveStore();
}

void GameSession::IdleAndRead() {
    ScriptDriver driver(*engine_, Discard(), Discard());
    driver.Idle(kDefaultIdleSeconds);
    state_ = engine_->CollectState();
}

bool GameSession::Send(const std::string& command) {
    std::string error;
    const auto parsed = ParseScriptLine(command, 1, error);
    if (!parsed) {
        return false;
    }
    std::ostringstream warnings;
    ScriptDriver driver(*engine_, Discard(), warnings);
    driver.Execute(*parsed);
    IdleAndRead();
    return warnings.str().empty();
}

double GameSession::VirtualSeconds() const {
    return engine_->GetClock().Now();
}

}  // namespace bs::balance
