#include "tower/corridor_look.h"

#include <algorithm>
#include <array>

#include "tower/base_place.h"
#include "tower/exploration_screen.h"

namespace bs {
namespace {

constexpr int kBandsPerStretch = 4;

}  // namespace

int CorridorBand(int floor) {
    return std::clamp(floor / 10, 0, kCorridorBands - 1);
}

std::string CorridorPicture(int index, int floor) {
    const auto& plain = ExplorationScreen::backgroundImageList();
    if (index < 0 || index >= static_cast<int>(plain.size())) {
        return {};
    }
    std::string picture = plain[static_cast<std::size_t>(index)];
    if (index == static_cast<int>(BasePlace::BG::TowerRoka1) ||
        index == static_cast<int>(BasePlace::BG::TowerRoka2)) {
        picture += "_" + std::to_string(CorridorBand(floor));
    }
    return picture;
}

StringKey CorridorLine(bool second, int floor) {
    static constexpr std::array<std::array<StringKey, 2>, 5> kLines = {{
        {StringKey::HALL_NORMAL_1, StringKey::HALL_NORMAL_2},
        {StringKey::HALL_MOSS_1, StringKey::HALL_MOSS_2},
        {StringKey::HALL_FROST_1, StringKey::HALL_FROST_2},
        {StringKey::HALL_FURNACE_1, StringKey::HALL_FURNACE_2},
        {StringKey::HALL_RUNE_1, StringKey::HALL_RUNE_2},
    }};
    const auto stretch = static_cast<std::size_t>(CorridorBand(floor) / kBandsPerStretch);
    return kLines[stretch][second ? 1 : 0];
}

}  // namespace bs
