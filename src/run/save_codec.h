#pragma once
// The text encodings of saved lists, equipment and relics.
//
// No spaces anywhere; integers in plain decimal with an optional minus sign. Decoding never fails
// as a whole: bad pieces are skipped one by one, and the result never outgrows the text.
// Equipment decodes to plain (id, power) pairs: whether an id has a row in the equipment table is
// for the caller to check, and an id without one yields nothing.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bs::save_codec {

// One equipment piece as saved: its EquipID and power-up level (not capped).
struct EquipEntry {
    int id = 0;
    int power = 0;
    bool operator==(const EquipEntry&) const = default;
};

// One material held and its count.
struct MaterialCount {
    int id = 0;
    int count = 0;
    bool operator==(const MaterialCount&) const = default;
};

// A dead knight's relics: his Entity_Name id and the equipment he left.
struct Relic {
    int nameId = 0;
    std::vector<EquipEntry> equipment;
    bool operator==(const Relic&) const = default;
};

// The worn slots, one per EquipSlot.Type value in value order (right hand, left hand, armour,
// helm, arm, leg, mantle, accessory); an empty slot holds nothing.
inline constexpr int kWornSlotCount = 8;
using WornEquipment = std::array<std::optional<EquipEntry>, kWornSlotCount>;

// Integer list: integers joined by ",". Decoding keeps every piece that is an integer, in order.
std::string EncodeIntList(std::span<const int> values);
std::vector<int> DecodeIntList(std::string_view text);

// Item id list (ItemList, ItemListValuable): an integer list of which only ids above 0 are kept.
std::vector<int> DecodeItemIdList(std::string_view text);

// Count list (ItemListMaterial01/02): "id:count" joined by ",". A piece must be exactly two
// integers with count >= 0; a later pair for an id replaces the earlier count in its place.
std::string EncodeCountList(std::span<const MaterialCount> counts);
std::vector<MaterialCount> DecodeCountList(std::string_view text);

// Carried equipment (EquipList): "0;" then "id:power" entries joined by ",". Anything but
// version 0 loads nothing.
std::string EncodeEquipList(std::span<const EquipEntry> entries);
std::vector<EquipEntry> DecodeEquipList(std::string_view text);

// Worn equipment (EquippedList): the equipment encoding with one entry per slot, "-1:0" for an
// empty one. Slot i gets entry i; an entry that yields nothing, or is missing, leaves it empty.
std::string EncodeEquippedList(const WornEquipment& slots);
WornEquipment DecodeEquippedList(std::string_view text);

// Warehouse equipment (StorageEquipList): the equipment encoding, with its version read by
// GetVersionAndData (an empty text is an empty version-0 list).
std::vector<EquipEntry> DecodeStorageEquipList(std::string_view text);

// Relics (StorageDeadChrEquipList): "0;" then one "nameId@entries" group per dead knight, joined
// by "|", in the order the knights died. A group without "@" or a name id is skipped.
std::string EncodeRelicList(std::span<const Relic> relics);
std::vector<Relic> DecodeRelicList(std::string_view text);

// One "id:power" entry: at least two pieces at ":", id > 0 and power >= 0; otherwise nothing.
std::optional<EquipEntry> DecodeEquipEntry(std::string_view text);

// The version and data of a warehouse or relic text. An empty text is version 0 with no data; a
// text without an integer before ";" logs "GetVersionAndData: version not found =>" and the text,
// and is version -1.
struct VersionAndData {
    int version = -1;
    std::string_view data;
};
VersionAndData GetVersionAndData(std::string_view text);

// A whole text as a 32-bit integer in plain decimal; none for anything else.
std::optional<int> ParseInt(std::string_view text);

}  // namespace bs::save_codec
