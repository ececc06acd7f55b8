/*
 * Lays the "traders" section of a JSON settings file over the values the struct starts with. Load
 * passes the file's text to Parse, which checks the outer shape and then reads the values one
 * after another. A value that is absent is passed over in silence, while a faulty one adds a line
 * to the problems and does not stop the rest. Lists are built aside and moved in only when each
 * entry has passed, so a list is taken whole or not at all.
 */
#include "tower/traders_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/shipped_folders.h"

namespace bs {
namespace {

using nlohmann::json;

std::string Where(const char* name) {
    return std::string("traders.") + name + ": ";
}

// A whole number at least `least`; anything else is a problem and leaves `value` alone.
bool ReadInt(const json& value, int least, int& out) {
    // Strings and fractions fail here, and so does 5.0, which the parser stores as a floating
    // number.
    if (!value.is_number_integer()) {
        return false;
    }
    // Read in a wider type so that the range is tested before the value is narrowed to int. The
    // highest number accepted is 9999999.
    const auto read = value.get<long long>();
    if (read < least || read > 9999999) {
        return false;
    }
    out = static_cast<int>(read);
    return true;
}

void ReadSeconds(const json& section, const char* name, float& value,
                 std::vector<std::string>& problems) {
    const auto it = section.find(name);
    if (it == section.end()) {
        return;
    }
    // The type is tested first because get<double> throws on a string or a list. Both limits are
    // allowed, and fractions such as 0.5 are too.
    if (!it->is_number() || it->get<double>() < 0.0 || it->get<double>() > 60.0) {
        problems.push_back(Where(name) + "is not a number of seconds from 0 to 60");
        return;
    }
    value = it->get<float>();
}

void ReadRarity(const json& section, TradersSettings& settings,
                std::vector<std::string>& problems) {
    const auto it = section.find("rarityByFloor");
    if (it == section.end()) {
        return;
    }
    // An empty list is refused as well: with no bands RareOfFloor would answer rareAboveBands on
    // every floor.
    if (!it->is_array() || it->empty()) {
        problems.push_back(Where("rarityByFloor") + "is not a list of [toFloor, rare] pairs");
        return;
    }
    std::vector<RarityBand> bands;
    for (const json& entry : *it) {
        RarityBand band;
        // The size is tested before entry[0] and entry[1], since indexing a constant array past
        // its end is undefined. ReadInt also keeps floors and rarities at 1 or more.
        if (!entry.is_array() || entry.size() != 2 || !ReadInt(entry[0], 1, band.toFloor) ||
            !ReadInt(entry[1], 1, band.rare)) {
            problems.push_back(Where("rarityByFloor") + "an entry is not [toFloor, rare]");
            return;
        }
        // Bands out of order would leave floors that no band covers.
        if (!bands.empty() && band.toFloor <= bands.back().toFloor) {
            problems.push_back(Where("rarityByFloor") + "floors do not rise");
            return;
        }
        // Only a floor above the last band's gets this far: after [20, 1] an entry [21, 2] is
        // taken, while [20, 2] has already ended the reading.
        bands.push_back(band);
    }
    settings.rarityByFloor = std::move(bands);
}

void ReadOffers(const json& section, TradersSettings& settings,
                std::vector<std::string>& problems) {
    const auto it = section.find("bloodOffers");
    if (it == section.end()) {
        return;
    }
    if (!it->is_array() || it->size() != 4) {
        problems.push_back(Where("bloodOffers") + "is not a list of four [gem, blood] pairs");
        return;
    }
    std::vector<BloodOffer> offers;
    for (const json& entry : *it) {
        BloodOffer offer;
        // An offer of 0 gems would hand out blood for nothing.
        if (!entry.is_array() || entry.size() != 2 || !ReadInt(entry[0], 1, offer.gem) ||
            !ReadInt(entry[1], 1, offer.blood)) {
            problems.push_back(Where("bloodOffers") + "an offer is not [gem >= 1, blood >= 1]");
            return;
        }
        offers.push_back(offer);
    }
    settings.bloodOffers = std::move(offers);
}

void ReadValuables(const json& section, TradersSettings& settings,
                   std::vector<std::string>& problems) {
    const auto it = section.find("valuableItems");
    if (it == section.end()) {
        return;
    }
    // Unlike the other two lists this one may be empty, which leaves no valuable items. Ids are
    // checked as numbers only, and repeated ones stay in the list.
    if (!it->is_array()) {
        problems.push_back(Where("valuableItems") + "is not a list of item ids");
        return;
    }
    std::vector<int> ids;
    for (const json& entry : *it) {
        int id = 0;
        if (!ReadInt(entry, 1, id)) {
            problems.push_back(Where("valuableItems") + "an id is not a whole number above 0");
            return;
        }
        ids.push_back(id);
    }
    settings.valuableItems = std::move(ids);
}

}  // namespace

// The first band that reaches the floor wins, which relies on the rising order ReadRarity insists
// on. With the defaults floor 20 gives 1, floor 21 gives 2, and 201 passes every band and gets
// rareAboveBands.
int TradersSettings::RareOfFloor(int floor) const {
    for (const RarityBand& band : rarityByFloor) {
        if (floor <= band.toFloor) {
            return band.rare;
        }
    }
    return rareAboveBands;
}

void TradersSettings::Parse(std::string_view jsonText, std::vector<std::string>& problems) {
    // The last argument turns exceptions off, so broken text comes back as a discarded value and
    // is reported like the other problems.
    const json root = json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back("traders: the settings file cannot be read");
        return;
    }
    const auto section = root.find("traders");
    if (section == root.end()) {
        return;
    }
    if (!section->is_object()) {
        problems.push_back("traders: is not an object");
        return;
    }
    ReadRarity(*section, *this, problems);
    if (const auto it = section->find("rareAboveBands"); it != section->end()) {
        // ReadInt may write straight into the member because it assigns only after its checks; a
        // refused value leaves the default in place.
        if (!ReadInt(*it, 1, rareAboveBands)) {
            problems.push_back(Where("rareAboveBands") + "is not a whole number above 0");
        }
    }
    ReadOffers(*section, *this, problems);
    ReadValuables(*section, *this, problems);
    if (const auto it = section->find("equipGemPerRare"); it != section->end()) {
        // Zero is allowed here, unlike for the rarities.
        if (!ReadInt(*it, 0, equipGemPerRare)) {
            problems.push_back(Where("equipGemPerRare") + "is not a whole number from 0");
        }
    }
    ReadSeconds(*section, "intervalDisableButton", intervalDisableButton, problems);
    ReadSeconds(*section, "intervalPowerUp", intervalPowerUp, problems);
}

void TradersSettings::Load(const std::filesystem::path& file, std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    // A file that does not open adds no problem line. An empty one does open, fails in Parse and
    // is reported as unreadable.
    if (!in) {
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    Parse(buffer.str(), problems);
}

TradersSettings ShippedTradersSettings() {
    const std::filesystem::path folder = CurrentContentFolder();
    TradersSettings settings;
    std::vector<std::string> problems;
    settings.Load(folder / "settings.json", problems);
    // Problems do not stop the result, since each faulty value has kept its default. The file is
    // read anew at every call.
    for (const std::string& problem : problems) {
        log::Error("trader settings: " + problem);
    }
    return settings;
}

}  // namespace bs
