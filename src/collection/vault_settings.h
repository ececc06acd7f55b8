#pragma once
// The scene values of the warehouse, the monster book and the treasure chest. Defaults are the
// shipped values; VaultSettings::Load reads the "vault" section of content/settings.json over
// them.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tower/treasure_events.h"

namespace bs {

struct VaultSettings {
    // Treasure chest. The third entry of eventList is the chest of floors whose ones digit is 0
    // or 5 to 9.
    std::vector<ChestEvents> eventList = {
        {ChestEventName::None, 50}, {ChestEventName::Enemy, 20}, {ChestEventName::Trap, 30}};
    // The mimic of each band of floors (monsterID01 ... monsterID09).
    std::array<int, 9> monsterID = {5, 15, 25, 35, 35, 35, 35, 35, 35};
    int minDifficulty = 10;
    int maxDifficulty = 40;
    int defaultChance = 5;
    float waitNextScene = 1.0f;
    // Warehouse: cells per page.
    int inventoryCapacity = 20;
    // Monster book: entries per page.
    int bookButtonCount = 10;

    // Reads the "vault" object of a settings file: "name": number pairs, "monsterID" as an
    // array of nine ids and "eventList" as an array of [event, weight] pairs. Unknown names are
    // ignored; a missing file or section keeps the defaults. Returns false (with `error` set)
    // when the section cannot be read or holds a value out of its range.
    bool Load(const std::filesystem::path& file, std::string* error = nullptr);
    bool Parse(const std::string& text, std::string* error = nullptr);
    // The shipped file's values (the defaults when it cannot be read).
    static const VaultSettings& Shipped();
};

}  // namespace bs
