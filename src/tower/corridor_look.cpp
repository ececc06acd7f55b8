/*
 * Picks the background picture and the arrival words of a tower corridor from the floor number.
 * Both go through CorridorBand, so picture and words change on the same floors, and a table here
 * holds the words of each band.
 */
#include "tower/corridor_look.h"

#include <algorithm>
#include <array>

#include "tower/base_place.h"
#include "tower/exploration_screen.h"

namespace bs {

// Floor 57 gives band 5; floor 200 would give 20 and is clamped to 19, and a negative floor ends
// at 0.
int CorridorBand(int floor) {
    return std::clamp(floor / 10, 0, kCorridorBands - 1);
}

std::string CorridorPicture(int index, int floor) {
    const auto& plain = ExplorationScreen::backgroundImageList();
    // An index outside the background list gives an empty string.
    if (index < 0 || index >= static_cast<int>(plain.size())) {
        return {};
    }
    // A copy, since the list is shared and the band is appended below.
    std::string picture = plain[static_cast<std::size_t>(index)];
    if (index == static_cast<int>(BasePlace::BG::TowerRoka1) ||
        index == static_cast<int>(BasePlace::BG::TowerRoka2)) {
        picture += "_" + std::to_string(CorridorBand(floor));
    }
    return picture;
}

StringKey CorridorLine(bool second, int floor) {
    using K = StringKey;
    // One row a band: the first corridor's words, then the second's.
    static constexpr std::array<std::array<StringKey, 2>, kCorridorBands> kLines = {{
        {K::HALL_NORMAL_1, K::HALL_NORMAL_2},
        {K::HALL_NORMAL_B1_1, K::HALL_NORMAL_B1_2},
        {K::HALL_NORMAL_B2_1, K::HALL_NORMAL_B2_2},
        {K::HALL_NORMAL_B3_1, K::HALL_NORMAL_B3_2},
        {K::HALL_MOSS_1, K::HALL_MOSS_2},
        {K::HALL_MOSS_B5_1, K::HALL_MOSS_B5_2},
        {K::HALL_MOSS_B6_1, K::HALL_MOSS_B6_2},
        {K::HALL_MOSS_B7_1, K::HALL_MOSS_B7_2},
        {K::HALL_FROST_1, K::HALL_FROST_2},
        {K::HALL_FROST_B9_1, K::HALL_FROST_B9_2},
        {K::HALL_FROST_B10_1, K::HALL_FROST_B10_2},
        {K::HALL_FROST_B11_1, K::HALL_FROST_B11_2},
        {K::HALL_FURNACE_1, K::HALL_FURNACE_2},
        {K::HALL_FURNACE_B13_1, K::HALL_FURNACE_B13_2},
        {K::HALL_FURNACE_B14_1, K::HALL_FURNACE_B14_2},
        {K::HALL_FURNACE_B15_1, K::HALL_FURNACE_B15_2},
        {K::HALL_RUNE_1, K::HALL_RUNE_2},
        {K::HALL_RUNE_B17_1, K::HALL_RUNE_B17_2},
        {K::HALL_RUNE_B18_1, K::HALL_RUNE_B18_2},
        {K::HALL_RUNE_B19_1, K::HALL_RUNE_B19_2},
    }};
    // In range for any floor because CorridorBand clamps; floor 45 takes row 4, the first moss
    // pair.
    return kLines[static_cast<std::size_t>(CorridorBand(floor))][second ? 1 : 0];
}

}  // namespace bs
