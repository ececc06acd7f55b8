#pragma once
// A headless engine on the virtual clock for tests: scenes by builder, frames by count.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace bs::test {

class HeadlessWorld {
  public:
    HeadlessWorld();
    ~HeadlessWorld();

    Engine& engine() { return *engine_; }
    HeadlessBackend& backend() { return *backend_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // Registers `name` with `builder` and loads it now, replacing what is loaded.
    void LoadNow(const std::string& name, std::function<void(Scene&)> builder);
    void Frames(int count);
    void Seconds(double seconds);

  private:
    std::filesystem::path dataFolder_;
    std::unique_ptr<HeadlessBackend> backend_;
    std::unique_ptr<Engine> engine_;
};

// A fresh empty folder under the system's temporary folder, removed by the caller.
std::filesystem::path MakeTempFolder(const std::string& prefix);

}  // namespace bs::test
