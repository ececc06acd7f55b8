/*
 * Builds a headless engine on a virtual clock over a throwaway data folder, steps it frame by
 * frame, and takes everything down again in reverse order.
 */
#include "support/headless_world.h"

#include <cmath>
#include <cstdlib>

#include "run/save_store.h"

namespace bs::test {

std::filesystem::path MakeTempFolder(const std::string& prefix) {
    // mkdtemp overwrites the six X's in place, so it needs this writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return std::filesystem::temp_directory_path() / prefix;
    }
    return pattern;
}

HeadlessWorld::HeadlessWorld()
    : dataFolder_(MakeTempFolder("bloodspire-test")),
      backend_(std::make_unique<HeadlessBackend>()) {
    DeviceInfo device;
    device.versionText = "test";
    device.identifier = "net.bloodspire.test";
    device.systemLanguage = "en";
    device.deviceId = "0123456789abcdef0123456789abcdef";
    device.dataFolder = dataFolder_;
    device.contentFolder = BLOODSPIRE_CONTENT_DIR;
    device.assetFolder = BLOODSPIRE_ASSET_DIR;
    OpenSaveStore(dataFolder_, PrefsFile::Durability::Unsynced);
    engine_ = std::make_unique<Engine>(device, *backend_, std::make_unique<VirtualClock>());
}

HeadlessWorld::~HeadlessWorld() {
    // The engine goes first, while the save store and its folder still exist.
    engine_.reset();
    CloseSaveStore();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void HeadlessWorld::LoadNow(const std::string& name, std::function<void(Scene&)> builder) {
    engine_->Scenes().Register(name, std::move(builder));
    engine_->Scenes().Load(name);
    engine_->Scenes().ApplyRequests();
}

void HeadlessWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine_->Frame();
    }
}

void HeadlessWorld::Seconds(double seconds) {
    // At 60 frames a second, 0.5 gives 30 frames and 0.51 (30.6) rounds up to 31; the 1e-6 keeps
    // rounding noise above a whole number from adding a frame.
    Frames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6)));
}

}  // namespace bs::test
