// libFuzzer target over the content loaders: the CSV reader, every master table's typed loading
// from CSV text, and the scene settings' JSON. Bad content must come back as problems, never as a
// crash, a hang, a leak or undefined behaviour.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv_reader.h"
#include "data/master_data.h"
#include "data/scene_settings.h"
#include "platform/log.h"
#include "platform/shipped_folders.h"

namespace {

// The first byte of an input picks the table its text is read as.
constexpr std::array<const char*, 9> kTables = {
    "Entity_ActionData",   "Entity_EnemyData", "Entity_EnemySkillData",
    "Entity_EquipList",    "Entity_ItemData",  "Entity_LevelData",
    "Entity_MaterialData", "Entity_Name",      "Entity_StringData"};

}  // namespace

// The loaders are linked without the engine; the shipped settings' lookup, which asks the running
// engine for its content folder, is never called here.
std::filesystem::path bs::CurrentContentFolder() {
    return {};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        bs::log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bs::CsvDocument document = bs::CsvReader::Parse(text);
    for (const bs::CsvRecord& record : document.records) {
        if (record.line < 1) {
            __builtin_trap();
        }
    }
    bs::MasterData tables;
    const std::map<std::string, std::string> one = {
        {kTables[data[0] % kTables.size()], std::string(text)}};
    tables.LoadCsvTexts(one);
    std::vector<std::string> problems;
    bs::ParseSceneSettings(text, problems);
    return 0;
}
