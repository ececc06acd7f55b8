/*
 * Loads the room numbers in layers: ShippedRoomsSettings picks the folder, Load reads the file
 * whole, Parse finds the section and ReadNumber handles one field. Each field is judged by itself,
 * so a bad one does not stop those after it. Problems are collected as text and only logged at the
 * outermost step.
 */
#include "tower/rooms_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <type_traits>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/shipped_folders.h"

namespace bs {
namespace {

using nlohmann::json;

// Writes to value only after every test has passed, which is what keeps the default on a fault. An
// absent name is no fault and adds no problem.
template <class T>
void ReadNumber(const json& section, const char* name, T& value,
                std::vector<std::string>& problems) {
    const auto it = section.find(name);
    if (it == section.end()) {
        return;
    }
    const std::string where = std::string("rooms.") + name + ": ";
    if (!it->is_number()) {
        problems.push_back(where + "is not a number");
        return;
    }
    // Applies to the int fields only. For hpBlood both 2.5 and 2.0 are refused, as JSON numbers
    // with a fraction part are stored as floating point; a float field such as requestBlood
    // accepts 20 as well as 20.0.
    if constexpr (std::is_integral_v<T>) {
        if (!it->is_number_integer()) {
            problems.push_back(where + "is not a whole number");
            return;
        }
    }
    const T read = it->get<T>();
    // Prices, factors and bargains below 0 would pay the knight for a service.
    if (read < T{0}) {
        problems.push_back(where + "is below 0");
        return;
    }
    value = read;
}

}  // namespace

void RoomsSettings::Parse(std::string_view jsonText, std::vector<std::string>& problems) {
    // The false turns exceptions off, so malformed text comes back as a discarded value and is
    // reported below like any other problem.
    const json root = json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back("rooms: the settings file cannot be read");
        return;
    }
    const auto section = root.find("rooms");
    if (section == root.end()) {
        return;
    }
    if (!section->is_object()) {
        problems.push_back("rooms: is not an object");
        return;
    }
    ReadNumber(*section, "hpBlood", hpBlood, problems);
    ReadNumber(*section, "poisonBlood", poisonBlood, problems);
    ReadNumber(*section, "petroBlood", petroBlood, problems);
    ReadNumber(*section, "curseBlood", curseBlood, problems);
    ReadNumber(*section, "goddessEnemyID", goddessEnemyID, problems);
    ReadNumber(*section, "upStatus", upStatus, problems);
    ReadNumber(*section, "downMoral", downMoral, problems);
    ReadNumber(*section, "needBloodMagnification", needBloodMagnification, problems);
    ReadNumber(*section, "requestBlood", requestBlood, problems);
    ReadNumber(*section, "hunterEnemyID", hunterEnemyID, problems);
}

void RoomsSettings::Load(const std::filesystem::path& file, std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    // A file that does not open leaves the struct as it was and reports nothing.
    if (!in) {
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    Parse(buffer.str(), problems);
}

RoomsSettings ShippedRoomsSettings() {
    const std::filesystem::path folder = CurrentContentFolder();
    // Starts from the defaults and reads the file again on each call; nothing is cached.
    RoomsSettings settings;
    std::vector<std::string> problems;
    settings.Load(folder / "settings.json", problems);
    for (const std::string& problem : problems) {
        log::Error("room settings: " + problem);
    }
    return settings;
}

}  // namespace bs
