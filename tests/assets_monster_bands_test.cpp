// Each band of ten floors marks its creatures with features and a build of its own, and the
// upper stretches bring body plans of their own, so that the same plan looks different from band
// to band and a creature of the summit is not a recoloured one of the first floors.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "tools/asset_gen/creature_canvas.h"
#include "tools/asset_gen/monster_band_builds.h"
#include "tools/asset_gen/monster_band_features.h"
#include "tools/asset_gen/monster_painter.h"

namespace bs::assets {
namespace {

// The pixels a creature's left half covers once mirrored, as every creature is.
std::vector<bool> MirroredMask(CreatureCanvas& canvas) {
    canvas.Mirror();
    std::vector<bool> mask;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            mask.push_back(canvas.At(x, y) != Part::None);
        }
    }
    return mask;
}

// The pixels a band's features cover on an empty canvas, mirrored as a creature is.
std::vector<bool> FeatureMask(int band) {
    CreatureCanvas canvas(48, 1.0f, 0.0f, 0.0f, 7);
    Rng rng(11);
    DrawBandFeatures(band, canvas, rng, 10.0f);
    return MirroredMask(canvas);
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

// A plain standing body (head, trunk, arms, legs) reshaped by a band's build.
std::vector<bool> BuildMask(int band) {
    CreatureCanvas canvas(48, 1.0f, 0.0f, 0.0f, 7);
    canvas.Ellipse(24, 12, 5, 5, Part::Body);
    canvas.Ellipse(24, 27, 8, 10, Part::Body);
    canvas.Limb(17, 22, 11, 34, 2, 1.5f, Part::Limb);
    canvas.Limb(20, 35, 19, 45, 2, 1.5f, Part::Limb);
    ReshapeForBand(band, canvas);
    return MirroredMask(canvas);
}

TEST(MonsterBands, EveryBandAboveTheFirstHasABuildOfItsOwn) {
    std::set<std::vector<bool>> seen;
    for (int band = -1; band < kMonsterBands; ++band) {
        const auto mask = BuildMask(band);
        if (band <= 0) {
            // The first band and the creatures outside the bands keep their plan's outline.
            EXPECT_TRUE(band < 0 || seen.insert(mask).second);
            EXPECT_EQ(mask, BuildMask(0)) << band;
            continue;
        }
        EXPECT_TRUE(seen.insert(mask).second) << "band " << band << " has another band's build";
        EXPECT_GT(std::count(mask.begin(), mask.end(), true), 200) << "band " << band;
        EXPECT_FALSE(mask.front() || mask[47] || mask[47 * 48] || mask.back()) << band;
    }
}

TEST(MonsterBands, UpperStretchesBringPlansOfTheirOwnAndNamesStillWin) {
    const std::set<BodyPlan> upper = {BodyPlan::Mantis, BodyPlan::Treant, BodyPlan::Jelly,
                                      BodyPlan::Hydra,  BodyPlan::Seraph, BodyPlan::Swarm};
    std::vector<std::set<BodyPlan>> byStretch(kMonsterBands / 4);
    for (int id = 1; id < 200; ++id) {
        MonsterTraits traits;
        traits.id = id;
        traits.attribute = id % 7;
        byStretch[static_cast<std::size_t>(MonsterBand(id) / 4)].insert(MonsterBodyPlan(traits));
    }
    for (const BodyPlan plan : byStretch[0]) {
        EXPECT_EQ(upper.count(plan), 0u)
            << "an upper plan below floor 40: " << static_cast<int>(plan);
    }
    for (std::size_t stretch = 1; stretch < byStretch.size(); ++stretch) {
        int own = 0;
        for (const BodyPlan plan : byStretch[stretch]) {
            own += static_cast<int>(upper.count(plan));
        }
        EXPECT_GE(own, 2) << "stretch " << stretch;
    }
    struct Named {
        int id;
        const char* hint;
        BodyPlan plan;
    };
    const Named named[] = {{123, "Cloister Eel", BodyPlan::Serpent},
                           {133, "Brazen Bull", BodyPlan::Beast},
                           {163, "Page Swarm", BodyPlan::Swarm},
                           {5, "Hollow Squire", BodyPlan::Knight}};
    for (const Named& n : named) {
        MonsterTraits traits;
        traits.id = n.id;
        traits.hint = n.hint;
        EXPECT_EQ(MonsterBodyPlan(traits), n.plan) << n.hint;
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
