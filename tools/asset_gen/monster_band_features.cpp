/*
 * Adds up to two extra body parts to a creature whose body is already on the canvas. An enemy id
 * is turned into a band, the band picks a row of a table, and the features in that row are drawn
 * in turn on the left half, mostly placed by the height of the creature's top. Both draws share
 * one generator, which gives a small sideways lean to each. The canvas is mirrored by the painter
 * afterwards, so a shape drawn here shows on both sides.
 */
#include "monster_band_features.h"

#include <algorithm>
#include <array>

namespace bs::assets {
namespace {

constexpr float kCx = 24.0f;

enum class Feature {
    None,
    Horns,
    Antlers,
    BackSpines,
    Tentacles,
    Crystals,
    Orbs,
    Tail,
    ShoulderPlates,
    Fins,
    Halo,
    Chains,
    ExtraArms,
    Mandibles,
    Crest,
    Flames,
    BoneRidge,
    ExtraEyes,
};

// Two features a band, no pair used twice.
constexpr std::array<std::array<Feature, 2>, kMonsterBands> kBandFeatures = {{
    {Feature::None, Feature::None},
    {Feature::Horns, Feature::None},
    {Feature::ShoulderPlates, Feature::Chains},
    {Feature::BackSpines, Feature::ExtraEyes},
    {Feature::Tentacles, Feature::None},
    {Feature::Crystals, Feature::Orbs},
    {Feature::Antlers, Feature::Tail},
    {Feature::Fins, Feature::Crest},
    {Feature::Mandibles, Feature::ExtraArms},
    {Feature::Halo, Feature::Orbs},
    {Feature::Flames, Feature::BackSpines},
    {Feature::BoneRidge, Feature::Horns},
    {Feature::Crystals, Feature::Tentacles},
    {Feature::Tail, Feature::Fins},
    {Feature::ExtraEyes, Feature::Antlers},
    {Feature::Chains, Feature::Flames},
    {Feature::ExtraArms, Feature::Crest},
    {Feature::Halo, Feature::BoneRidge},
    {Feature::Mandibles, Feature::ShoulderPlates},
    {Feature::Flames, Feature::Orbs},
}};

// Takes one number from the generator per call, even for None, so the second feature of a band
// gets the same lean whatever the first one is. Most shapes hang from `head`, while the tentacles,
// the tail and the lower orb sit at fixed heights.
void Draw(Feature feature, CreatureCanvas& c, Rng& rng, float top) {
    // Kept off the picture's edges, so that its corners stay clear.
    const float head = std::max(top, 7.0f);
    const float lean = rng.Range(-1.0f, 1.0f);
    switch (feature) {
        case Feature::None:
            break;
        case Feature::Horns:
            // For a top of 3, head becomes 7 and the horn's tip lands at row 1, still inside the
            // grid.
            c.Curve(kCx - 4, head + 2, kCx - 9 + lean, head - 1, kCx - 8 + lean, head - 6, 1.6f,
                    0.3f, Part::Horn, Paint::Under);
            break;
        case Feature::Antlers:
            c.Limb(kCx - 3, head + 1, kCx - 8, head - 4, 0.9f, 0.5f, Part::Horn, Paint::Under);
            c.Limb(kCx - 6, head - 2, kCx - 11 + lean, head - 3, 0.7f, 0.4f, Part::Horn,
                   Paint::Under);
            c.Limb(kCx - 7, head - 3, kCx - 7 + lean, head - 6, 0.6f, 0.3f, Part::Horn,
                   Paint::Under);
            break;
        case Feature::BackSpines:
            // Roots step down by 6 and tips by 7, so the spines fan out: with head at 10 they run
            // from 18 to 13, from 24 to 20 and from 30 to 27.
            for (int i = 0; i < 3; ++i) {
                c.Limb(kCx - 6, head + 8 + i * 6, kCx - 17 - lean, head + 3 + i * 7, 1.6f, 0.3f,
                       Part::Horn, Paint::Under);
            }
            break;
        case Feature::Tentacles:
            for (int i = 0; i < 3; ++i) {
                const float x = kCx - 3 - i * 4.0f;
                c.Curve(x, 38, x - 3, 44, x - 6 - lean, 41, 1.4f, 0.5f, Part::Limb, Paint::Under);
            }
            break;
        case Feature::Crystals:
            for (int i = 0; i < 2; ++i) {
                const float x = kCx - 10 - i * 4.0f, y = head + 10 + i * 3.0f;
                c.Polygon({x - 1.5f, y, x - 3 + lean, y - 7, x + 1.5f, y}, Part::Spot);
            }
            break;
        case Feature::Orbs:
            c.Ellipse(5.5f, head + 4, 1.8f, 1.8f, Part::EyeGlow);
            c.Ellipse(4.5f, 30, 1.4f, 1.4f, Part::EyeGlow);
            break;
        case Feature::Tail:
            c.Curve(kCx - 6, 40, 6, 45, 5 + lean, 32, 1.8f, 0.6f, Part::Body, Paint::Under);
            break;
        case Feature::ShoulderPlates:
            c.Ellipse(kCx - 11, head + 12, 4.2f, 2.8f, Part::Horn);
            c.Rect(kCx - 14, head + 12, kCx - 8, head + 13.5f, Part::Horn);
            break;
        case Feature::Fins:
            c.Polygon({kCx - 11, head + 10, kCx - 19 + lean, head + 14, kCx - 12, head + 24},
                      Part::Wing, Paint::Under);
            break;
        case Feature::Halo:
            c.Ellipse(kCx, std::max(3.0f, head - 3), 6.5f, 1.6f, Part::EyeGlow, Paint::Under);
            // The smaller ellipse is cut out of the one before it, leaving a ring; in the other
            // order a solid disc would remain.
            c.Ellipse(kCx, std::max(3.0f, head - 3), 4.5f, 0.7f, Part::None, Paint::Cut);
            break;
        case Feature::Chains:
            for (int i = 0; i < 4; ++i) {
                c.Rect(kCx - 12.5f, head + 16 + i * 3.0f, kCx - 11, head + 17.5f + i * 3.0f,
                       Part::Horn);
            }
            break;
        case Feature::ExtraArms:
            c.Limb(kCx - 8, head + 16, kCx - 18, head + 22 + lean, 1.8f, 1.2f, Part::Limb,
                   Paint::Under);
            c.Ellipse(kCx - 18.5f, head + 23 + lean, 1.8f, 1.6f, Part::Limb, Paint::Under);
            break;
        case Feature::Mandibles:
            c.Curve(kCx - 3, head + 8, kCx - 7, head + 11, kCx - 3.5f, head + 14, 1.1f, 0.3f,
                    Part::Tooth);
            break;
        case Feature::Crest:
            // Half a spike with its straight edge on the centre line, completed by the mirroring.
            // The floor of 2 matters when head is below 8: at 7 the tip would be at 1.
            c.Polygon({kCx - 2, head + 1, kCx - 1, std::max(2.0f, head - 6), kCx, head + 1},
                      Part::Wing, Paint::Under);
            break;
        case Feature::Flames:
            for (int i = 0; i < 2; ++i) {
                const float x = kCx - 3 - i * 4.0f;
                c.Polygon({x - 1.5f, head + 1, x - 0.5f + lean * 0.5f,
                           std::max(2.0f, head - 5 + i * 2.0f), x + 1, head + 1},
                          Part::EyeGlow, Paint::Under);
            }
            break;
        case Feature::BoneRidge:
            for (int i = 0; i < 4; ++i) {
                c.Rect(kCx - 1.2f, head + 12 + i * 4.0f, kCx, head + 13.5f + i * 4.0f, Part::Tooth,
                       Paint::Inside);
            }
            break;
        case Feature::ExtraEyes:
            c.Ellipse(kCx - 5, head + 14, 1.0f, 1.0f, Part::EyeGlow, Paint::Inside);
            c.Ellipse(kCx - 3, head + 18, 0.8f, 0.8f, Part::EyeGlow, Paint::Inside);
            break;
    }
}

}  // namespace

// Results run from 0 to 19: id 9 gives 0, id 10 gives 1, id 199 gives 19 and id 901 gives 1. Enemy
// 200 is in neither range and gets -1, so it has no band features.
int MonsterBand(int id) {
    if (id >= 1 && id <= 199) {
        return id / 10;
    }
    if (id >= 901 && id <= 919) {
        return id - 900;
    }
    return -1;
}

void DrawBandFeatures(int band, CreatureCanvas& canvas, Rng& rng, float top) {
    // Keeps -1 from being cast to a huge unsigned index below, and a band past the table's end
    // from reading beyond it.
    if (band <= 0 || band >= kMonsterBands) {
        return;
    }
    // Jitter is canvas state that the body plan may have left on; it would roughen these thin
    // shapes.
    canvas.SetJitter(0);
    for (const Feature f : kBandFeatures[static_cast<std::size_t>(band)]) {
        Draw(f, canvas, rng, top);
    }
}

}  // namespace bs::assets
