/*
 * Runs the game without a screen and turns each text command into a fresh state block. The
 * constructor sets the process-wide log, random source and save store, then stacks the engine on
 * the backend and the driver on the engine. Send executes one command, lets the game idle and
 * stores the new state, which State() hands out until the next command.
 */
#include "balance/game_session.h"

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
    // Needs the resolved folder, because the id is kept there.
    device.deviceId = LoadOrCreateDeviceId(device.dataFolder);
    device.contentFolder = content;
    device.assetFolder = BLOODSPIRE_ASSET_DIR;
    return device;
}

}  // namespace

GameSession::GameSession(const std::filesystem::path& dataFolder,
                         const std::filesystem::path& content, std::uint64_t seed,
                         SaveMedium medium) {
    log::SetMinimumLevel(log::Level::Error);
    log::SetEchoToStderr(false);
    // Seeded before the engine is built, so that whatever it draws while starting follows from the
    // seed too.
    Random::Shared().Seed(seed);
    DeviceInfo device = MakeDevice(dataFolder, content);
    // A crash loses one simulated run, never a player's game: the save need not reach the disk.
    OpenSaveStore(device.dataFolder, PrefsFile::Durability::Unsynced, medium);
    backend_ = std::make_unique<HeadlessBackend>();
    engine_ =
        std::make_unique<Engine>(std::move(device), *backend_, std::make_unique<VirtualClock>());
    InstallSimulatedServices(*engine_);
    engine_->SetLaunchSetting("language", "en");
    RegisterGameScenes(engine_->Scenes());
    engine_->Scenes().Load("Title");
    engine_->Scenes().ApplyRequests();
    // Clock jumping (on by default) lets a frame cover every step up to the next thing due.
    driver_ = std::make_unique<ScriptDriver>(*engine_, output_, warnings_);
    // Fills the state block, so State() can be read before the first Send.
    IdleAndRead();
}

// The driver refers to the engine and the engine to the backend, so each goes before what it
// stands on. The save store closes last, when no engine is left to use it.
GameSession::~GameSession() {
    driver_.reset();
    engine_.reset();
    backend_.reset();
    CloseSaveStore();
}

void GameSession::IdleAndRead() {
    driver_->Idle(kDefaultIdleSeconds);
    // The printed block is dropped, else the buffer would grow with every command of a long run.
    output_.str({});
    state_ = engine_->CollectState();
}

bool GameSession::Send(const std::string& command) {
    std::string error;
    const auto parsed = ParseScriptLine(command, 1, error);
    if (!parsed) {
        // Nothing was executed and no time passed, so the state block stays as it was.
        return false;
    }
    warnings_.str({});
    driver_->Execute(*parsed);
    // Read before the idle, so that only warnings from the command itself count against it.
    const bool pressed = warnings_.str().empty();
    IdleAndRead();
    return pressed;
}

double GameSession::VirtualSeconds() const {
    return engine_->GetClock().Now();
}

}  // namespace bs::balance
