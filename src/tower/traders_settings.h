#pragma once
// The values set on the traders: the merchant's rarity by floor, the peddler's blood offers and
// valuable items, and the pauses of the peddler and the workshop. Defaults are the shipped
// values; Load reads the "traders" section of content/settings.json over them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bs {

// One blood offer of the peddler: gems paid, blood received.
struct BloodOffer {
    int gem = 0;
    int blood = 0;
};

// Floors up to `toFloor` (from the band before) sell equipment of rarity `rare`.
struct RarityBand {
    int toFloor = 0;
    int rare = 1;
};

struct TradersSettings {
    std::vector<RarityBand> rarityByFloor = {{20, 1},  {40, 2},  {60, 3},  {80, 4},  {100, 5},
                                             {120, 6}, {140, 7}, {160, 8}, {180, 9}, {200, 10}};
    // Floors above the last band.
    int rareAboveBands = 1;
    // Four offers, one per purchase button.
    std::vector<BloodOffer> bloodOffers = {{10, 1000}, {30, 3500}, {100, 13000}, {300, 45000}};
    // Item ids, in display order.
    std::vector<int> valuableItems = {28, 29, 31, 32, 30, 25};
    // Gems per point of EquipRare of a piece the peddler sells.
    int equipGemPerRare = 3;
    float intervalDisableButton = 1.0f;
    float intervalPowerUp = 2.0f;

    // The merchant's rarity on `floor`.
    int RareOfFloor(int floor) const;

    // Every fault becomes one line in `problems` ("traders.bloodOffers: ...") and the value
    // keeps its default. A missing file or section keeps every default.
    void Parse(std::string_view jsonText, std::vector<std::string>& problems);
    void Load(const std::filesystem::path& file, std::vector<std::string>& problems);
};

// The settings file of the content folder the engine runs on (the default one when no
// engine runs); its problems go to the log.
TradersSettings ShippedTradersSettings();

}  // namespace bs
