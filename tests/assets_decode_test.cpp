// The generated pictures and sounds are well-formed, not empty, and shaped as the game uses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_test_support.h"
#include "data/csv_reader.h"
#include "shell/clip.h"

namespace bs {
namespace {

namespace fs = std::filesystem;
using asset_test::DecodePng;
using asset_test::ReadBytes;
using asset_test::ReadManifest;

const fs::path kAssets = BLOODSPIRE_ASSET_DIR;

bool EndsWith(const std::string& s, const char* suffix) {
    const std::string tail(suffix);
    // The length test comes first because the unsigned subtraction would wrap around for a string
    // shorter than the suffix.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(AssetDecodeTest, EveryPictureDecodesAndShowsSomething) {
    int pictures = 0;
    // The manifest supplies the list, so a newly generated picture is covered without editing this
    // test.
    for (const auto& [path, size] : ReadManifest(kAssets)) {
        if (!EndsWith(path, ".png")) {
            continue;
        }
        ++pictures;
        const auto png = DecodePng(kAssets / path);
        ASSERT_TRUE(png.has_value()) << path << " does not decode";
        EXPECT_GT(png->width, 0) << path;
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i + 3 < png->rgba.size(); i += 4) {
            // Fully transparent pixels are ignored, since their colour is never seen.
            if (png->rgba[i + 3] > 0) {
                // Packs red, green and blue into one number: 1, 2, 3 gives 1 + 512 + 196608 =
                // 197121. Alpha is left out, so one colour at several opacities still counts once.
                colours.insert(png->rgba[i] | png->rgba[i + 1] << 8 | png->rgba[i + 2] << 16);
            }
        }
        // A blank or single-colour picture is a drawing that went wrong.
        EXPECT_GE(colours.size(), 2u) << path;
    }
    // An empty or unreadable manifest would otherwise pass with nothing checked.
    EXPECT_GT(pictures, 100);
}

struct MonsterRow {
    int id;
    std::string image;
};

// Gives no rows when the table cannot be parsed; the caller asserts that some came back.
std::vector<MonsterRow> ShippedMonsters() {
    std::vector<MonsterRow> rows;
    const auto doc =
        CsvReader::ParseFile(fs::path(BLOODSPIRE_CONTENT_DIR) / "tables/Entity_EnemyData.csv");
    if (!doc || doc->records.empty()) {
        return rows;
    }
    const auto& header = doc->records.front().fields;
    const auto idAt = std::find(header.begin(), header.end(), "EnemyID") - header.begin();
    const auto imageAt = std::find(header.begin(), header.end(), "EnemyImg") - header.begin();
    for (std::size_t r = 1; r < doc->records.size(); ++r) {
        const auto& f = doc->records[r].fields;
        // Checking the larger index covers both cells. A column missing from the header gets the
        // header's length as its index, so rows no longer than the header are dropped here.
        if (static_cast<std::size_t>(std::max(idAt, imageAt)) < f.size() &&
            !f[static_cast<std::size_t>(imageAt)].empty()) {
            rows.push_back({std::atoi(f[static_cast<std::size_t>(idAt)].c_str()),
                            f[static_cast<std::size_t>(imageAt)]});
        }
    }
    return rows;
}

// Bosses are every tenth id from 10 to 200, plus 901 to 919: 30 is one, 35 and 210 are not.
bool IsBossId(int id) {
    return (id > 0 && id <= 200 && id % 10 == 0) || (id >= 901 && id <= 919);
}

TEST(AssetDecodeTest, MonstersStandOnClearGroundAndBossesAreLarger) {
    const auto monsters = ShippedMonsters();
    ASSERT_FALSE(monsters.empty());
    // Start values that any real picture replaces; if one survives, that kind of monster never
    // appeared and the size comparison below is skipped.
    int ordinarySize = 0, smallestBoss = 1 << 20;
    std::map<std::string, std::string> pictureOwners;
    for (const auto& m : monsters) {
        const fs::path file = kAssets / "Images/Monster" / (m.image + ".png");
        const auto png = DecodePng(file);
        ASSERT_TRUE(png.has_value()) << m.image;
        EXPECT_EQ(png->width, png->height) << m.image;
        const int w = png->width - 1, h = png->height - 1;
        // The OR is 0 only when all four corner alphas are 0; a single opaque corner makes it 255.
        EXPECT_EQ(png->Alpha(0, 0) | png->Alpha(w, 0) | png->Alpha(0, h) | png->Alpha(w, h), 0)
            << m.image << " has no transparent corners";
        if (IsBossId(m.id)) {
            smallestBoss = std::min(smallestBoss, png->width);
        } else {
            ordinarySize = std::max(ordinarySize, png->width);
        }
        // Each enemy of its own picture gets its own creature.
        const std::string bytes = ReadBytes(file);
        // Keyed by the whole file's bytes. Rows sharing an image name find their own entry and
        // pass, while two names with identical bytes fail.
        const auto [it, fresh] = pictureOwners.emplace(bytes, m.image);
        EXPECT_TRUE(fresh || it->second == m.image)
            << m.image << " is drawn exactly like " << it->second;
    }
    if (smallestBoss < (1 << 20) && ordinarySize > 0) {
        // Strict on the extremes: even the smallest boss must be wider than the largest ordinary
        // monster.
        EXPECT_GT(smallestBoss, ordinarySize);
    }
}

TEST(AssetDecodeTest, BackgroundsFillAPortraitScreen) {
    for (const char* name :
         {"TowerRoka1", "TowerRoka2", "TowerRoom", "BaseCamp", "TowerRoka", "Forge", "LightRoom",
          "DarkRoom", "FireRoom", "WaterRoom", "EarthRoom", "WindRoom"}) {
        const auto png = DecodePng(kAssets / "Images/BG" / (std::string(name) + ".png"));
        ASSERT_TRUE(png.has_value()) << name;
        EXPECT_EQ(png->width, 720) << name;
        EXPECT_EQ(png->height, 1280) << name;
        bool opaque = true;
        // Samples every seventh pixel both ways, 103 x 183 = 18849 points instead of 921600, and
        // stops at the first one that is not opaque.
        for (int y = 0; y < png->height && opaque; y += 7) {
            for (int x = 0; x < png->width && opaque; x += 7) {
                opaque = png->Alpha(x, y) == 255;
            }
        }
        EXPECT_TRUE(opaque) << name << " lets the screen behind show through";
    }
}

}  // namespace
}  // namespace bs
