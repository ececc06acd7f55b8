#pragma once
// A whole save the size of a mid-game one (every key, long warehouse and monster lists), whose
// every value follows from one generation number. The kill test, the save tests and the benchmark
// use it: a table read back from disk is whole exactly when it equals the save of its generation.

#include <optional>
#include <string>
#include <vector>

#include "run/prefs_file.h"
#include "run/prefs_format.h"
#include "run/save_codec.h"
#include "run/save_key.h"

namespace bs::test {

namespace mid_game_detail {

inline std::vector<int> Ids(int count, int first, int step, int generation) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(first + i * step + generation % 7);
    }
    return ids;
}

inline std::vector<save_codec::EquipEntry> Equipment(int count, int generation, int salt) {
    std::vector<save_codec::EquipEntry> entries;
    for (int i = 0; i < count; ++i) {
        entries.push_back({1000 * (1 + (i + salt) % 15) + 10 * (i % 9) + 10, (generation + i) % 6});
    }
    return entries;
}

inline std::string TextValue(const SaveKeyInfo& info, int generation) {
    using save_codec::EquipEntry;
    const int index = static_cast<int>(info.key);
    switch (info.encoding) {
        case SaveEncoding::IntegerList:
            return save_codec::EncodeIntList(Ids(info.key == SaveKey::MonsterCollectionList ? 150
                                                 : info.key == SaveKey::WarpStone           ? 21
                                                                                            : 25,
                                                 index, 3, generation));
        case SaveEncoding::ItemIdList:
            return save_codec::EncodeIntList(Ids(30, 1, 1, generation));
        case SaveEncoding::CountList: {
            std::vector<save_codec::MaterialCount> counts;
            for (int i = 0; i < 40; ++i) {
                counts.push_back({i + 1, (generation + i * index) % 99});
            }
            return save_codec::EncodeCountList(counts);
        }
        case SaveEncoding::CarriedEquipmentList:
            return save_codec::EncodeEquipList(Equipment(30, generation, 1));
        case SaveEncoding::StorageEquipmentList:
            return save_codec::EncodeEquipList(Equipment(100, generation, 2));
        case SaveEncoding::WornEquipmentList: {
            save_codec::WornEquipment worn{};
            for (int slot = 0; slot < save_codec::kWornSlotCount; slot += 1 + generation % 2) {
                worn[static_cast<std::size_t>(slot)] = EquipEntry{1010 + 1000 * slot, slot % 6};
            }
            return save_codec::EncodeEquippedList(worn);
        }
        case SaveEncoding::RelicList: {
            std::vector<save_codec::Relic> relics;
            for (int knight = 0; knight < 20; ++knight) {
                relics.push_back({knight + 5, Equipment(knight % 10, generation, knight)});
            }
            return save_codec::EncodeRelicList(relics);
        }
        case SaveEncoding::ClipName:
            return "AudioClipBgmDungeon";
        case SaveEncoding::Plain:
            break;
    }
    // Separators, escapes, line breaks and quotes, as a hand-edited version text could hold.
    return "0.1." + std::to_string(generation) + " ; \\: \"build\"\r\n'x'";
}

}  // namespace mid_game_detail

// The whole save of a generation (a non-negative number).
inline PrefsTable MidGameTable(int generation) {
    PrefsTable table;
    for (const SaveKeyInfo& info : AllSaveKeys()) {
        const int index = static_cast<int>(info.key);
        std::string key(info.name);
        switch (info.kind) {
            case SaveValueKind::None:
                break;
            case SaveValueKind::Int:
                table.emplace(key,
                              PrefsValue(std::in_place_type<std::int32_t>, generation + index));
                break;
            case SaveValueKind::Float:
                table.emplace(key, PrefsValue(std::in_place_type<float>,
                                              static_cast<float>(generation % 4096) * 0.25f +
                                                  static_cast<float>(index) / 3.0f));
                break;
            case SaveValueKind::Bool:
                table.emplace(key, PrefsValue(std::in_place_type<bool>, (generation + index) % 2));
                break;
            case SaveValueKind::Text:
                table.emplace(key, PrefsValue(std::in_place_type<std::string>,
                                              mid_game_detail::TextValue(info, generation)));
                break;
        }
    }
    table.emplace(std::string(kReviewIsShowReviewDialogKey),
                  PrefsValue(std::in_place_type<bool>, generation % 3 == 0));
    table.emplace(std::string(kReviewIsReviewedKey), PrefsValue(std::in_place_type<bool>, false));
    return table;
}

// Puts the whole save of a generation into the store.
inline void PutMidGameSave(PrefsFile& prefs, int generation) {
    for (const auto& [key, value] : MidGameTable(generation)) {
        switch (value.index()) {
            case 0:
                prefs.PutText(key, std::get<std::string>(value));
                break;
            case 1:
                prefs.PutInt(key, std::get<std::int32_t>(value));
                break;
            case 2:
                prefs.PutFloat(key, std::get<float>(value));
                break;
            case 3:
                prefs.PutBool(key, std::get<bool>(value));
                break;
            default:
                break;
        }
    }
}

// The generation of a table that is the whole save of one generation; none for anything else
// (a key missing or added, a value of another generation or torn).
inline std::optional<int> WholeSaveGeneration(const PrefsTable& table) {
    auto gem = table.find(SaveKeyName(SaveKey::CurrentGem));
    if (gem == table.end() || !std::holds_alternative<std::int32_t>(gem->second)) {
        return std::nullopt;
    }
    const int generation =
        std::get<std::int32_t>(gem->second) - static_cast<int>(SaveKey::CurrentGem);
    if (generation < 0 || table != MidGameTable(generation)) {
        return std::nullopt;
    }
    return generation;
}

}  // namespace bs::test
