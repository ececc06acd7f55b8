/*
 * Writes and reads the compact texts for integer lists, counts, equipment and relics. The encoders
 * append to one string; the decoders cut views with SplitFirst and ForEachPiece, read numbers with
 * ParseInt and drop pieces that do not fit. Equipment and relic texts carry a version before their
 * data, which Version0Data or StorageData takes off before the entries are read. No state outlives
 * a call, but the views point into the caller's text, which must stay alive while they are in use.
 */
#include "run/save_codec.h"

#include <charconv>
#include <system_error>
#include <unordered_map>

#include "platform/log.h"

namespace bs::save_codec {
namespace {

constexpr char kSeparatorVersion = ';';
constexpr char kSeparatorData = ',';
constexpr char kSeparatorOption = ':';
constexpr char kSeparatorCharaData = '@';
constexpr char kSeparatorChara = '|';
// The id is not above 0, so DecodeEquipEntry gives nothing for it and the slot reads back as
// empty.
constexpr std::string_view kEmptySlot = "-1:0";

// Calls visit on every piece of text between separators, empty ones included ("" is one piece).
template <typename Visit>
void ForEachPiece(std::string_view text, char separator, Visit&& visit) {
    // Visiting empty pieces keeps positions right: in "1:2,,3:0" the last entry is the third
    // piece, which DecodeEquippedList puts at index 2. A text that ends with a separator has an
    // empty last piece.
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            visit(text.substr(start));
            return;
        }
        visit(text.substr(start, at - start));
        start = at + 1;
    }
}

// The pieces before and after the first separator; no second piece when there is none.
struct Halves {
    std::string_view first;
    std::optional<std::string_view> second;
};
Halves SplitFirst(std::string_view text, char separator) {
    std::size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return {text, std::nullopt};
    }
    return {text.substr(0, at), text.substr(at + 1)};
}

// The second piece of text split at ";" (what follows it up to a further ";").
std::string_view SecondPiece(std::string_view rest) {
    // For "0;1:2;x" the rest is "1:2;x" and the result is "1:2".
    return SplitFirst(rest, kSeparatorVersion).first;
}

// Log lines quote the saved text, which a damaged file can make huge.
std::string Excerpt(std::string_view text) {
    constexpr std::size_t kMax = 200;
    if (text.size() <= kMax) {
        return std::string(text);
    }
    return std::string(text.substr(0, kMax)) + "...";
}

void AppendInt(std::string& out, int value) {
    // An int takes at most 11 characters, as in -2147483648, so to_chars has room and its error
    // code is not needed.
    std::array<char, 16> buffer{};
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    out.append(buffer.data(), end);
}

void AppendEntries(std::string& out, std::span<const EquipEntry> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            out += kSeparatorData;
        }
        AppendInt(out, entries[i].id);
        out += kSeparatorOption;
        AppendInt(out, entries[i].power);
    }
}

// "1:2,x,0:5,3:0" gives 1:2 and 3:0. The entries close up over skipped pieces, so a place in the
// result says nothing about the place in the text; DecodeEquippedList, which needs the place,
// reads the pieces itself.
std::vector<EquipEntry> DecodeEntries(std::string_view data) {
    std::vector<EquipEntry> entries;
    ForEachPiece(data, kSeparatorData, [&](std::string_view piece) {
        if (auto entry = DecodeEquipEntry(piece)) {
            entries.push_back(*entry);
        }
    });
    return entries;
}

// The data of a carried or worn equipment text: only "0;..." loads anything.
std::optional<std::string_view> Version0Data(std::string_view text) {
    Halves halves = SplitFirst(text, kSeparatorVersion);
    // An empty optional does not equal 0, so a first piece that is no integer is turned down just
    // like another version.
    if (halves.second && ParseInt(halves.first) == 0) {
        return SecondPiece(*halves.second);
    }
    // An empty text gives none without a warning, and both callers then return empty equipment.
    if (!text.empty()) {
        log::Warning("Save data: equipment list without version 0 not loaded: " + Excerpt(text));
    }
    return std::nullopt;
}

// The data of a warehouse or relic text when its version is 0.
std::optional<std::string_view> StorageData(std::string_view text) {
    VersionAndData versioned = GetVersionAndData(text);
    if (versioned.version == 0) {
        return versioned.data;
    }
    // GetVersionAndData returns -1 after logging a text without a version, so no second line is
    // written for it here.
    if (versioned.version != -1) {
        // A newer build's list; loading nothing is all this build can do, but not in silence.
        log::Warning("Save data: list of unknown version " + std::to_string(versioned.version) +
                     " not loaded");
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must use up the whole text: "-5" passes, while "+5", " 5", "5x" and "2147483648"
    // give none.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::string EncodeIntList(std::span<const int> values) {
    std::string out;
    out.reserve(values.size() * 4);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            out += kSeparatorData;
        }
        AppendInt(out, values[i]);
    }
    return out;
}

std::vector<int> DecodeIntList(std::string_view text) {
    std::vector<int> values;
    ForEachPiece(text, kSeparatorData, [&](std::string_view piece) {
        if (auto value = ParseInt(piece)) {
            values.push_back(*value);
        }
    });
    return values;
}

std::vector<int> DecodeItemIdList(std::string_view text) {
    std::vector<int> ids;
    ForEachPiece(text, kSeparatorData, [&](std::string_view piece) {
        // Order and duplicates are kept: "3,0,-1,3" gives 3 and 3.
        if (auto id = ParseInt(piece); id && *id > 0) {
            ids.push_back(*id);
        }
    });
    return ids;
}

std::string EncodeCountList(std::span<const MaterialCount> counts) {
    std::string out;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) {
            out += kSeparatorData;
        }
        AppendInt(out, counts[i].id);
        out += kSeparatorOption;
        AppendInt(out, counts[i].count);
    }
    return out;
}

std::vector<MaterialCount> DecodeCountList(std::string_view text) {
    std::vector<MaterialCount> counts;
    // A position per id, so that a long hostile list costs one pass, not one per pair.
    std::unordered_map<int, std::size_t> positionOfId;
    ForEachPiece(text, kSeparatorData, [&](std::string_view piece) {
        Halves halves = SplitFirst(piece, kSeparatorOption);
        if (!halves.second) {
            return;
        }
        auto id = ParseInt(halves.first);
        auto count = ParseInt(*halves.second);  // a further ":" makes this fail: three pieces
        if (!id || !count || *count < 0) {
            return;
        }
        // counts.size() is the position the new pair is about to take, so the push below has to
        // come before any other change to counts. "5:1,6:2,5:9" gives 5:9, then 6:2.
        auto [it, added] = positionOfId.try_emplace(*id, counts.size());
        if (added) {
            counts.push_back({*id, *count});
        } else {
            counts[it->second].count = *count;
        }
    });
    return counts;
}

std::optional<EquipEntry> DecodeEquipEntry(std::string_view text) {
    Halves halves = SplitFirst(text, kSeparatorOption);
    if (!halves.second) {
        return std::nullopt;
    }
    // Pieces after the second are ignored: "at least two".
    auto id = ParseInt(halves.first);
    // "7:2:9" gives id 7 and power 2.
    auto power = ParseInt(SplitFirst(*halves.second, kSeparatorOption).first);
    if (!id || !power || *id <= 0 || *power < 0) {
        return std::nullopt;
    }
    return EquipEntry{*id, *power};
}

std::string EncodeEquipList(std::span<const EquipEntry> entries) {
    std::string out = "0;";
    out.reserve(2 + entries.size() * 8);
    AppendEntries(out, entries);
    return out;
}

std::vector<EquipEntry> DecodeEquipList(std::string_view text) {
    if (auto data = Version0Data(text)) {
        return DecodeEntries(*data);
    }
    return {};
}

std::string EncodeEquippedList(const WornEquipment& slots) {
    std::string out = "0;";
    // Empty slots are written as well, since the reader knows a slot only by its position.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0) {
            out += kSeparatorData;
        }
        if (slots[i]) {
            AppendInt(out, slots[i]->id);
            out += kSeparatorOption;
            AppendInt(out, slots[i]->power);
        } else {
            out += kEmptySlot;
        }
    }
    return out;
}

WornEquipment DecodeEquippedList(std::string_view text) {
    WornEquipment slots{};
    auto data = Version0Data(text);
    if (!data) {
        return slots;
    }
    std::size_t slot = 0;
    ForEachPiece(*data, kSeparatorData, [&](std::string_view piece) {
        // The slot number also advances for a piece that gives nothing, so a bad entry empties its
        // own slot without shifting the later ones. Pieces past the last slot are ignored.
        if (slot < slots.size()) {
            slots[slot] = DecodeEquipEntry(piece);
        }
        ++slot;
    });
    return slots;
}

std::vector<EquipEntry> DecodeStorageEquipList(std::string_view text) {
    if (auto data = StorageData(text)) {
        return DecodeEntries(*data);
    }
    return {};
}

std::string EncodeRelicList(std::span<const Relic> relics) {
    std::string out = "0;";
    for (std::size_t i = 0; i < relics.size(); ++i) {
        if (i > 0) {
            out += kSeparatorChara;
        }
        AppendInt(out, relics[i].nameId);
        out += kSeparatorCharaData;
        AppendEntries(out, relics[i].equipment);
    }
    return out;
}

std::vector<Relic> DecodeRelicList(std::string_view text) {
    std::vector<Relic> relics;
    auto data = StorageData(text);
    if (!data) {
        return relics;
    }
    // Groups are cut before entries: "5@1:2,3:0|6@" gives name id 5 with two pieces of equipment
    // and name id 6 with none. An empty list still yields one empty group, which has no "@" and is
    // skipped.
    ForEachPiece(*data, kSeparatorChara, [&](std::string_view group) {
        Halves halves = SplitFirst(group, kSeparatorCharaData);
        if (!halves.second) {
            return;
        }
        auto nameId = ParseInt(halves.first);
        if (!nameId) {
            return;
        }
        // Bad entries are dropped one by one; the relic stays even when none is left.
        relics.push_back({*nameId, DecodeEntries(*halves.second)});
    });
    return relics;
}

VersionAndData GetVersionAndData(std::string_view text) {
    if (text.empty()) {
        return {0, {}};
    }
    Halves halves = SplitFirst(text, kSeparatorVersion);
    // "3;1:2" gives version 3 and data "1:2"; whether that version can be loaded is decided in
    // StorageData. Both "1:2" and ";1:2" fall through to the error.
    if (halves.second) {
        if (auto version = ParseInt(halves.first)) {
            return {*version, SecondPiece(*halves.second)};
        }
    }
    log::Error("GetVersionAndData: version not found =>" + Excerpt(text));
    return {-1, {}};
}

}  // namespace bs::save_codec
