// The corridors' pictures and words change every ten floors; the other places
// keep their plain pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tower/base_place.h"
#include "tower/corridor_look.h"

namespace bs {
namespace {

constexpr int kRoka1 = static_cast<int>(BasePlace::BG::TowerRoka1);
constexpr int kRoka2 = static_cast<int>(BasePlace::BG::TowerRoka2);

TEST(CorridorLook, PicturesFollowTheBandOfTenFloors) {
    struct Case {
        int index;
        int floor;
        const char* picture;
    };
    const Case cases[] = {
        {kRoka1, 2, "Images/BG/TowerRoka1_0"},
        {kRoka1, 9, "Images/BG/TowerRoka1_0"},
        {kRoka1, 10, "Images/BG/TowerRoka1_1"},
        {kRoka2, 57, "Images/BG/TowerRoka2_5"},
        {kRoka1, 199, "Images/BG/TowerRoka1_19"},
        // The top floor and anything past it keep the last band drawn; a broken floor the first.
        {kRoka2, 200, "Images/BG/TowerRoka2_19"},
        {kRoka1, 5000, "Images/BG/TowerRoka1_19"},
        {kRoka1, -3, "Images/BG/TowerRoka1_0"},
        {static_cast<int>(BasePlace::BG::TowerRoom), 57, "Images/BG/TowerRoom"},
        {static_cast<int>(BasePlace::BG::BaseCamp), 1, "Images/BG/BaseCamp"},
        {static_cast<int>(BasePlace::BG::TowerRoka), 200, "Images/BG/TowerRoka"},
        {5, 57, ""},
        {-1, 57, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CorridorPicture(c.index, c.floor), c.picture) << c.index << " " << c.floor;
    }
}

TEST(CorridorLook, WordsFollowTheBandOfTenFloors) {
    struct Case {
        int floor;
        StringKey first;
        StringKey second;
    };
    const Case cases[] = {
        {2, StringKey::HALL_NORMAL_1, StringKey::HALL_NORMAL_2},
        {9, StringKey::HALL_NORMAL_1, StringKey::HALL_NORMAL_2},
        {10, StringKey::HALL_NORMAL_B1_1, StringKey::HALL_NORMAL_B1_2},
        {39, StringKey::HALL_NORMAL_B3_1, StringKey::HALL_NORMAL_B3_2},
        {40, StringKey::HALL_MOSS_1, StringKey::HALL_MOSS_2},
        {80, StringKey::HALL_FROST_1, StringKey::HALL_FROST_2},
        {159, StringKey::HALL_FURNACE_B15_1, StringKey::HALL_FURNACE_B15_2},
        {160, StringKey::HALL_RUNE_1, StringKey::HALL_RUNE_2},
        {199, StringKey::HALL_RUNE_B19_1, StringKey::HALL_RUNE_B19_2},
        // The top floor and beyond keep the last band's words; a broken floor the first band's.
        {200, StringKey::HALL_RUNE_B19_1, StringKey::HALL_RUNE_B19_2},
        {-3, StringKey::HALL_NORMAL_1, StringKey::HALL_NORMAL_2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CorridorLine(false, c.floor), c.first) << c.floor;
        EXPECT_EQ(CorridorLine(true, c.floor), c.second) << c.floor;
    }
}

TEST(CorridorLook, NoTwoBandsOrCorridorsShareWords) {
    std::set<StringKey> seen;
    for (int floor = 0; floor < kCorridorBands * 10; floor += 10) {
        EXPECT_TRUE(seen.insert(CorridorLine(false, floor)).second) << floor;
        EXPECT_TRUE(seen.insert(CorridorLine(true, floor)).second) << floor;
    }
}

TEST(CorridorLook, EveryBandHasBothCorridorPictures) {
    const std::filesystem::path assets = BLOODSPIRE_ASSET_DIR;
    for (int floor = 0; floor < kCorridorBands * 10; floor += 10) {
        for (const int index : {kRoka1, kRoka2}) {
            const std::string picture = CorridorPicture(index, floor) + ".png";
            EXPECT_TRUE(std::filesystem::is_regular_file(assets / picture)) << picture;
        }
    }
}

}  // namespace
}  // namespace bs
