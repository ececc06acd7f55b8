// The game's main scene with the store's managers and the simulated store and adverts, headless
// on a script, for the store's scripted runs. A button `store.test.open` opens the gem window
// as the places short of gems do.

#include <fstream>
#include <iostream>
#include <sstream>

#include "data/scene_settings.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/script/script_driver.h"
#include "platform/simulated_store.h"
#include "run/main_scene.h"
#include "run/save_store.h"
#include "store/add_gem_manager.h"

namespace {

class OpenGemWindowButton : public bs::Behaviour {
  protected:
    void Awake() override {
        button_ = GetScene().Canvas().Add<bs::ui::Button>("store.test.open",
                                                          bs::Rect{500, 20, 200, 60}, "Gems");
        button_->onClick = [] {
            if (bs::AddGemManager* gems = bs::AddGemManager::Inst()) {
                gems->Show();
            }
        };
    }
    // Above everything the scene built before it, as a place's own button would be.
    void Start() override { button_->BringToFront(); }

  private:
    std::shared_ptr<bs::ui::Button> button_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: store_game DATA_DIR SCRIPT\n";
        return 64;
    }
    bs::DeviceInfo device;
    device.versionText = BLOODSPIRE_VERSION;
    device.identifier = "net.bloodspire.game";
    device.systemLanguage = "en";
    device.dataFolder = bs::ResolveDataFolder(std::filesystem::path(argv[1]));
    device.deviceId = bs::LoadOrCreateDeviceId(device.dataFolder);
    device.contentFolder = BLOODSPIRE_CONTENT_DIR;
    device.assetFolder = BLOODSPIRE_ASSET_DIR;
    bs::log::OpenFile(device.dataFolder / "bloodspire.log");
    bs::log::SetMinimumLevel(bs::log::Level::Warning);
    bs::Random::Shared().Seed(7);
    bs::OpenSaveStore(device.dataFolder);

    bs::HeadlessBackend backend;
    bs::Engine engine(device, backend, std::make_unique<bs::VirtualClock>());
    engine.SetLaunchSetting("language", "en");
    bs::InstallSimulatedServices(engine);
    engine.Scenes().Register("Main", [](bs::Scene& scene) {
        bs::BuildMainScene(scene, bs::MainSceneSettingsFrom(bs::ShippedSceneSettings()));
        scene.Create<OpenGemWindowButton>();
    });
    engine.Scenes().Load("Main");
    engine.Scenes().ApplyRequests();

    std::ifstream in(argv[2]);
    std::stringstream text;
    text << in.rdbuf();
    bs::ScriptDriver driver(engine, std::cout, std::cerr);
    const int status = driver.Run(bs::ParseScript(text.str()));
    bs::log::CloseFile();
    return status;
}
