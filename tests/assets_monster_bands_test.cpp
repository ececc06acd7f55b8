// Each band of ten floors marks its creatures with features of its own, so that the same body
// plan looks different from band to band.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "tools/asset_gen/creature_canvas.h"
#include "tools/asset_gen/monster_band_features.h"

namespace bs::assets {
namespace {

// The pixels a band's features cover on an empty canvas, mirrored as a creature is.
std::vector<bool> FeatureMask(int band) {
    CreatureCanvas canvas(48, 1.0f, 0.0f, 0.0f, 7);
    Rng rng(11);
    DrawBandFeatures(band, canvas, rng, 10.0f);
    canvas.Mirror();
    std::vector<bool> mask;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            mask.push_back(canvas.At(x, y) != Part::None);
        }
    }
    return mask;
}

TEST(MonsterBands, EveryBandAboveTheFirstHasAMarkOfItsOwn) {
    std::set<std::vector<bool>> seen;
    for (int band = 0; band < kMonsterBands; ++band) {
        const auto mask = FeatureMask(band);
        const bool drawn = std::count(mask.begin(), mask.end(), true) > 0;
        EXPECT_EQ(drawn, band > 0) << "band " << band;
        EXPECT_TRUE(seen.insert(mask).second) << "band " << band << " looks like another band";
        // The corners stay clear, as every creature's do.
        EXPECT_FALSE(mask.front() || mask[47] || mask[47 * 48] || mask.back()) << band;
    }
}

TEST(MonsterBands, EnemiesFallInTheirFloorsBand) {
    struct Case {
        int id;
        int band;
    };
    const Case cases[] = {{1, 0},    {9, 0},   {10, 1},   {54, 5},   {199, 19},
                          {200, -1}, {901, 1}, {919, 19}, {920, -1}, {0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(MonsterBand(c.id), c.band) << c.id;
    }
}

}  // namespace
}  // namespace bs::assets
