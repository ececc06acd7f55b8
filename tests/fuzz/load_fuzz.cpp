// libFuzzer target over the whole load: any bytes as the save file, the main scene started on
// them (every saved group read through SaveDataManager), saved, and started again on what was
// saved. Besides crashes, leaks and undefined behaviour anywhere in the load, the second start
// must save exactly what the first saved: whatever the first load made of the bytes is a state
// the game keeps.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "run/main_world.h"
#include "run/prefs_format.h"
#include "run/save_store.h"

namespace {

// Starts the main scene on the save file in the world's folder and gives the text it saves.
std::string StartAndSave(const std::string& fileText) {
    bs::test::MainWorld main;
    const std::filesystem::path folder = main.world.dataFolder();
    bs::CloseSaveStore();
    std::ofstream(folder / bs::PrefsFile::kFileName, std::ios::binary) << fileText;
    bs::OpenSaveStore(folder, bs::PrefsFile::Durability::Unsynced);
    main.Start(bs::test::TinySettings(), false);
    main.save().Save();
    std::ifstream in(folder / bs::PrefsFile::kFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        bs::log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    const std::string first = StartAndSave(std::string(reinterpret_cast<const char*>(data), size));
    const std::string second = StartAndSave(first);
    // Tables are compared as texts: a float read as NaN never equals itself.
    if (bs::prefs_format::Serialise(bs::prefs_format::Parse(second)) !=
        bs::prefs_format::Serialise(bs::prefs_format::Parse(first))) {
        std::abort();
    }
    return 0;
}
