/*
 * Turns an enemy's id, attribute and hint words into a finished picture. The id gives the rank,
 * which sets the picture size and whether a crown and aura are added. One generator seeded from
 * the traits then supplies, in a fixed order, the canvas noise seed, the body plan and the
 * palette, so an extra draw in the middle changes what comes after it. Shapes are drawn on the
 * left half, the band's features and build are applied, and the canvas is mirrored before it is
 * rendered. Ghost fading, aura and crown work on the rendered pixels.
 */
#include "monster_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "colour_ramp.h"
#include "creature_canvas.h"
#include "monster_band_builds.h"
#include "monster_band_features.h"
#include "monster_shapes.h"
#include "rng.h"
#include "text_match.h"

namespace bs::assets {
namespace {

// Hue limits are in degrees; saturation and value run from 0 to 1.
struct HueRange {
    float hueLo, hueHi, sat, val;
};

// Body colours per attribute code; several choices each so that neighbours differ.
constexpr std::array<std::array<HueRange, 3>, 7> kBodyHues = {{
    {{{20, 40, 0.40f, 0.70f}, {80, 110, 0.35f, 0.62f}, {265, 300, 0.22f, 0.68f}}},     // none
    {{{42, 54, 0.50f, 0.98f}, {190, 210, 0.14f, 1.00f}, {30, 42, 0.30f, 1.00f}}},      // light
    {{{262, 290, 0.55f, 0.55f}, {295, 320, 0.45f, 0.50f}, {230, 250, 0.25f, 0.42f}}},  // dark
    {{{0, 14, 0.80f, 0.92f}, {16, 28, 0.85f, 0.95f}, {340, 356, 0.75f, 0.80f}}},       // fire
    {{{186, 204, 0.55f, 0.98f}, {205, 222, 0.50f, 0.92f}, {170, 185, 0.40f, 0.95f}}},  // ice
    {{{24, 36, 0.60f, 0.68f}, {40, 55, 0.45f, 0.62f}, {20, 35, 0.18f, 0.62f}}},        // earth
    {{{95, 125, 0.60f, 0.82f}, {130, 160, 0.55f, 0.78f}, {160, 175, 0.45f, 0.82f}}},   // wind
}};

// Belly hue, saturation and value per attribute.
constexpr std::array<HueRange, 7> kBellyHues = {{
    {30, 45, 0.25f, 0.92f},
    {195, 215, 0.25f, 1.00f},
    {330, 350, 0.60f, 0.78f},
    {42, 52, 0.75f, 1.00f},
    {185, 195, 0.08f, 1.00f},
    {38, 45, 0.35f, 0.88f},
    {60, 72, 0.40f, 0.96f},
}};

// Glowing eye colours per attribute.
constexpr std::array<float, 7> kGlowHue = {55, 200, 0, 52, 180, 32, 90};

// Derives spots, wings and outline from the one body hue picked here, so a creature's colours
// belong together, while belly, horns and glow come from the attribute. An attribute outside 0 to
// 6 is clamped, which keeps the table lookups in range.
CreaturePalette MakePalette(int attribute, Rng& rng, bool skeleton) {
    const int a = std::clamp(attribute, 0, 6);
    const HueRange& body = kBodyHues[static_cast<std::size_t>(a)][rng.Int(0, 2)];
    const float hue = rng.Range(body.hueLo, body.hueHi);
    const float sat = std::clamp(body.sat + rng.Range(-0.08f, 0.08f), 0.0f, 1.0f);
    // A light body with value 1.00 and a shift of +0.04 would leave the valid range, hence the
    // upper clamp; the lower one keeps dark bodies visible.
    const float val = std::clamp(body.val + rng.Range(-0.06f, 0.04f), 0.2f, 1.0f);
    CreaturePalette p{};
    // Bone replaces the body ramp alone; spots, wings and outline still follow the hue drawn
    // above.
    if (skeleton) {
        Ramp(42, 0.14f, 0.93f, p.body);
    } else {
        Ramp(hue, sat, val, p.body);
    }
    const HueRange& belly = kBellyHues[static_cast<std::size_t>(a)];
    Ramp(rng.Range(belly.hueLo, belly.hueHi), belly.sat, belly.val, p.belly);
    // Either a darker shade close to the body's hue or a contrast from the far side of the colour
    // wheel. The contrast has minimum saturation and value, so a dark body of value 0.42 still
    // gets spots of 0.6.
    if (rng.Chance(0.5f)) {
        Ramp(hue + rng.Range(-12, 12), std::min(1.0f, sat + 0.15f), val * 0.62f, p.spot);
    } else {
        Ramp(hue + 180.0f + rng.Range(-30, 30), std::max(0.35f, sat), std::max(0.6f, val), p.spot);
    }
    Ramp(hue + rng.Range(-25, 25), sat * 0.85f, val * 0.78f, p.wing);
    switch (a) {
        case 1:
            Ramp(46, 0.70f, 0.95f, p.horn);
            break;
        case 2:
            Ramp(rng.Chance(0.5f) ? 270.0f : 40.0f, 0.22f, 0.55f, p.horn);
            break;
        case 3:
            Ramp(350, 0.35f, 0.40f, p.horn);
            break;
        case 4:
            Ramp(192, 0.28f, 1.00f, p.horn);
            break;
        default:
            Ramp(40, 0.20f, 0.95f, p.horn);
            break;
    }
    p.eyeWhite = Hsv(220, 0.04f, 1.0f);
    p.pupil = Hsv(255, 0.55f, 0.12f);
    p.glow = Hsv(kGlowHue[static_cast<std::size_t>(a)], a == 1 ? 0.55f : 0.85f, 1.0f);
    p.mouth = Hsv(350, 0.65f, 0.2f);
    p.tooth = Hsv(45, 0.08f, 1.0f);
    p.outline = Hsv(hue, 0.55f, 0.11f);
    return p;
}

// A plan named by the enemy's own words wins over chance: a "Bat" gets wings.
bool PlanFromHint(std::string_view hint, BodyPlan& plan) {
    struct Word {
        std::string_view word;
        BodyPlan plan;
    };
    static constexpr Word kWords[] = {
        {"slime", BodyPlan::Slime},      {"jelly", BodyPlan::Slime},
        {"ooze", BodyPlan::Slime},       {"wolf", BodyPlan::Beast},
        {"hound", BodyPlan::Beast},      {"dog", BodyPlan::Beast},
        {"bear", BodyPlan::Beast},       {"boar", BodyPlan::Beast},
        {"cat", BodyPlan::Beast},        {"lion", BodyPlan::Beast},
        {"rat", BodyPlan::Beast},        {"beast", BodyPlan::Beast},
        {"bat", BodyPlan::Winged},       {"bird", BodyPlan::Winged},
        {"harpy", BodyPlan::Winged},     {"crow", BodyPlan::Winged},
        {"raven", BodyPlan::Winged},     {"owl", BodyPlan::Winged},
        {"goblin", BodyPlan::Humanoid},  {"orc", BodyPlan::Humanoid},
        {"imp", BodyPlan::Humanoid},     {"skeleton", BodyPlan::Humanoid},
        {"zombie", BodyPlan::Humanoid},  {"troll", BodyPlan::Humanoid},
        {"ogre", BodyPlan::Humanoid},    {"demon", BodyPlan::Humanoid},
        {"eye", BodyPlan::Floater},      {"orb", BodyPlan::Floater},
        {"golem", BodyPlan::Golem},      {"gargoyle", BodyPlan::Golem},
        {"statue", BodyPlan::Golem},     {"spider", BodyPlan::Spider},
        {"scorpion", BodyPlan::Spider},  {"insect", BodyPlan::Spider},
        {"ghost", BodyPlan::Ghost},      {"wraith", BodyPlan::Ghost},
        {"phantom", BodyPlan::Ghost},    {"shadow", BodyPlan::Ghost},
        {"specter", BodyPlan::Ghost},    {"spirit", BodyPlan::Ghost},
        {"snake", BodyPlan::Serpent},    {"serpent", BodyPlan::Serpent},
        {"naga", BodyPlan::Serpent},     {"cobra", BodyPlan::Serpent},
        {"worm", BodyPlan::Serpent},     {"plant", BodyPlan::Plant},
        {"flower", BodyPlan::Plant},     {"vine", BodyPlan::Plant},
        {"dragon", BodyPlan::Dragon},    {"wyvern", BodyPlan::Dragon},
        {"drake", BodyPlan::Dragon},     {"wisp", BodyPlan::Elemental},
        {"flame", BodyPlan::Elemental},  {"elemental", BodyPlan::Elemental},
        {"knight", BodyPlan::Knight},    {"armor", BodyPlan::Knight},
        {"armour", BodyPlan::Knight},    {"mushroom", BodyPlan::Mushroom},
        {"fungus", BodyPlan::Mushroom},  {"crab", BodyPlan::Crab},
        {"beetle", BodyPlan::Crab},      {"scarab", BodyPlan::Crab},
        {"squire", BodyPlan::Knight},    {"sentinel", BodyPlan::Knight},
        {"warden", BodyPlan::Knight},    {"pikeman", BodyPlan::Knight},
        {"footman", BodyPlan::Knight},   {"templar", BodyPlan::Knight},
        {"soldier", BodyPlan::Knight},   {"ghoul", BodyPlan::Humanoid},
        {"thrall", BodyPlan::Humanoid},  {"penitent", BodyPlan::Humanoid},
        {"pilgrim", BodyPlan::Ghost},    {"shade", BodyPlan::Ghost},
        {"matron", BodyPlan::Ghost},     {"wyrm", BodyPlan::Dragon},
        {"wyrmling", BodyPlan::Dragon},  {"salamander", BodyPlan::Serpent},
        {"basilisk", BodyPlan::Serpent}, {"crawler", BodyPlan::Spider},
        {"husk", BodyPlan::Golem},       {"reliquary", BodyPlan::Floater},
        {"hoarder", BodyPlan::Slime},    {"eel", BodyPlan::Serpent},
        {"leech", BodyPlan::Serpent},    {"bull", BodyPlan::Beast},
        {"lynx", BodyPlan::Beast},       {"eagle", BodyPlan::Winged},
        {"mantis", BodyPlan::Mantis},    {"locust", BodyPlan::Mantis},
        {"treant", BodyPlan::Treant},    {"jellyfish", BodyPlan::Jelly},
        {"medusa", BodyPlan::Jelly},     {"hydra", BodyPlan::Hydra},
        {"seraph", BodyPlan::Seraph},    {"angel", BodyPlan::Seraph},
        {"swarm", BodyPlan::Swarm},
    };
    // Table order decides, not word order in the hint: if both "rat" and "bat" match, the creature
    // is a Beast, because "rat" is listed first. `plan` is left untouched when nothing matches.
    for (const auto& w : kWords) {
        if (ContainsWord(hint, w.word)) {
            plan = w.plan;
            return true;
        }
    }
    return false;
}

// Relative chances of the plans of the lower tower by attribute, in the order of BodyPlan.
constexpr int kPlanCount = 15;
// Columns are matched to BodyPlan by position, since the rolled index is cast straight to the
// enum. Inserting a plan before Mantis needs a new column in the same place and a larger
// kPlanCount.
constexpr std::array<std::array<int, kPlanCount>, 7> kPlanWeights = {{
    {6, 6, 4, 6, 3, 2, 4, 2, 3, 3, 1, 1, 3, 5, 4},  // none
    {3, 3, 5, 3, 6, 3, 1, 3, 1, 3, 2, 6, 5, 2, 1},  // light
    {3, 4, 6, 5, 5, 2, 5, 7, 4, 2, 2, 3, 4, 2, 1},  // dark
    {4, 6, 4, 5, 3, 4, 3, 1, 4, 2, 3, 7, 2, 1, 3},  // fire
    {5, 5, 4, 3, 3, 5, 3, 3, 3, 1, 2, 6, 3, 2, 4},  // ice
    {3, 6, 2, 4, 2, 7, 5, 1, 4, 5, 2, 3, 3, 5, 6},  // earth
    {3, 4, 8, 3, 4, 2, 4, 3, 4, 5, 2, 5, 2, 3, 2},  // wind
}};

// Each stretch of forty floors above the first brings plans of its own, which most of its
// creatures not named after a plan take: mantises and treants among the moss, jellies and hydras
// in the frost, hydras and swarms in the furnace, seraphs and jellies under the summit.
constexpr int kBandsPerStretch = 4;
// Indexed by band / 4: ids 40 to 79 are bands 4 to 7 and use row 1, and ids 160 to 199 use row 4.
// PickPlan skips row 0, which is there to keep the indices aligned.
constexpr std::array<std::array<BodyPlan, 2>, kMonsterBands / kBandsPerStretch> kStretchPlans = {{
    {BodyPlan::Slime, BodyPlan::Slime},  // the lowest stretch keeps the lower plans
    {BodyPlan::Treant, BodyPlan::Mantis},
    {BodyPlan::Jelly, BodyPlan::Hydra},
    {BodyPlan::Hydra, BodyPlan::Swarm},
    {BodyPlan::Seraph, BodyPlan::Jelly},
}};

// Tries the sources from most to least specific: hint words, the stretch's own plans, then the
// boss list or the attribute's weights. A hint match returns before any random number is taken. Id
// 200 has band -1, so it counts as stretch 0 and goes on to the boss list.
BodyPlan PickPlan(const MonsterTraits& traits, MonsterRank rank, Rng& rng) {
    BodyPlan plan = BodyPlan::Slime;
    if (PlanFromHint(traits.hint, plan)) {
        return plan;
    }
    const int band = MonsterBand(traits.id);
    const int stretch = band < 0 ? 0 : band / kBandsPerStretch;
    if (stretch > 0 && rng.Chance(rank == MonsterRank::Ordinary ? 0.7f : 0.5f)) {
        return kStretchPlans[static_cast<std::size_t>(stretch)][rng.Int(0, 1)];
    }
    if (rank != MonsterRank::Ordinary) {
        // Bosses favour the grander plans.
        static constexpr BodyPlan kBossPlans[] = {
            BodyPlan::Dragon, BodyPlan::Golem,   BodyPlan::Knight, BodyPlan::Floater,
            BodyPlan::Beast,  BodyPlan::Serpent, BodyPlan::Dragon, BodyPlan::Elemental};
        return kBossPlans[rng.Int(0, 7)];
    }
    const auto& weights =
        kPlanWeights[static_cast<std::size_t>(std::clamp(traits.attribute, 0, 6))];
    int total = 0;
    for (const int w : weights) {
        total += w;
    }
    // The roll walks down the weights until it drops below zero. For attribute 0 the total is 53,
    // so rolls 0 to 5 give Slime, 6 to 11 Beast and 12 to 15 Winged: a roll of 13 becomes 7, then
    // 1, then -3.
    int roll = rng.Int(0, total - 1);
    for (int i = 0; i < kPlanCount; ++i) {
        roll -= weights[static_cast<std::size_t>(i)];
        if (roll < 0) {
            return static_cast<BodyPlan>(i);
        }
    }
    return BodyPlan::Slime;
}

// A soft glow of the attribute's colour around the creature.
Image WithAura(const Image& sprite, Rgba colour) {
    // Takes the sprite to be square, using its width for both sides. For a pixel, `best` is the
    // distance to the nearest visible sprite pixel, counting diagonal steps as one: 0 is the
    // sprite itself and 4 means none within reach.
    const int n = sprite.Width();
    Image out(n, n);
    constexpr int kReach = 3;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            int best = kReach + 1;
            for (int dy = -kReach; dy <= kReach; ++dy) {
                for (int dx = -kReach; dx <= kReach; ++dx) {
                    if (sprite.Get(x + dx, y + dy).a > 0) {
                        best = std::min(best, std::max(std::abs(dx), std::abs(dy)));
                    }
                }
            }
            if (best >= 1 && best <= kReach) {
                static constexpr std::uint8_t kAlpha[] = {0, 150, 90, 40};
                // Every other pixel of the outer ring is left out, for a shimmer.
                if (best == kReach && (x + y) % 2 == 0) {
                    continue;
                }
                out.Set(x, y, WithAlpha(colour, kAlpha[best]));
            }
        }
    }
    out.Draw(sprite, 0, 0);
    return out;
}

void DrawCrown(Image& image, int centreX, int bottomY, Rgba gem) {
    static constexpr const char* kCrown[] = {
        "  #   #   #  ", " ### ### ### ", " ########### ", " ##*##@##*## ", " ########### ",
    };
    const Rgba gold = Hsv(46, 0.8f, 1.0f);
    const Rgba goldDark = Hsv(35, 0.85f, 0.7f);
    const Rgba outline = Hsv(25, 0.8f, 0.18f);
    constexpr int kRows = 5, kCols = 13;
    const int left = centreX - kCols / 2 - 1;
    // The five rows end just above bottomY, and row 0 is left free for the outline.
    const int top = std::max(1, bottomY - kRows);
    // Drawn on an image of its own so that the outline follows the crown alone and not the
    // creature under it.
    Image crown(image.Width(), image.Height());
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const char cell = kCrown[r][c];
            if (cell == ' ') {
                continue;
            }
            Rgba colour = r >= 3 ? goldDark : gold;
            if (cell == '@') {
                colour = gem;
            } else if (cell == '*') {
                colour = Hsv(200, 0.7f, 1.0f);
            }
            crown.Set(left + c, top + r, colour);
        }
    }
    crown.Outline(outline);
    image.Draw(crown, 0, 0);
}

// Ghosts fade towards their tattered hem.
void FadeBottom(Image& image) {
    const int n = image.Height();
    for (int y = n * 2 / 3; y < n; ++y) {
        // Opacity falls from full at two thirds of the height to roughly a third at the bottom: in
        // a 48-pixel picture row 32 keeps 1.0, row 40 keeps 0.675 and row 47 about 0.39.
        const float keep = 1.0f - 0.65f * static_cast<float>(y - n * 2 / 3) / (n / 3.0f);
        for (int x = 0; x < image.Width(); ++x) {
            Rgba c = image.Get(x, y);
            c.a = static_cast<std::uint8_t>(c.a * keep);
            image.Set(x, y, c);
        }
    }
}

// The creature's own generator; its first number seeds the canvas's edge noise.
Rng CreatureRng(const MonsterTraits& traits) {
    return Rng(MixSeed(0xB100D5 + static_cast<std::uint64_t>(traits.attribute),
                       static_cast<std::uint64_t>(traits.id)));
}

}  // namespace

// Replays the start of PaintMonster without drawing. The discarded number is the one PaintMonster
// spends on the canvas seed; without that step the two functions could name different plans for
// one creature.
BodyPlan MonsterBodyPlan(const MonsterTraits& traits) {
    Rng rng = CreatureRng(traits);
    rng.NextU32();
    return PickPlan(traits, RankOfEnemy(traits.id), rng);
}

MonsterRank RankOfEnemy(int id) {
    if (id == 200) {
        return MonsterRank::LastBoss;
    }
    if (id > 0 && id < 200 && id % 10 == 0) {
        return MonsterRank::FloorBoss;
    }
    if (id >= 901 && id <= 919) {
        return MonsterRank::Guardian;
    }
    return MonsterRank::Ordinary;
}

int MonsterSize(MonsterRank rank) {
    switch (rank) {
        case MonsterRank::Ordinary:
            return 48;
        case MonsterRank::FloorBoss:
            return 64;
        case MonsterRank::Guardian:
            return 64;
        case MonsterRank::LastBoss:
            return 80;
    }
    return 48;
}

Image PaintMonster(const MonsterTraits& traits) {
    const MonsterRank rank = RankOfEnemy(traits.id);
    const bool boss = rank != MonsterRank::Ordinary;
    const int size = MonsterSize(rank);
    Rng rng = CreatureRng(traits);
    // Bosses keep a band at the top for their crown and a rim for the aura.
    const float scale = boss ? (size - 10.0f) / 48.0f : size / 48.0f;
    // A 64-pixel boss has scale 54 / 48 = 1.125, a margin of 5 pixels at either side, 7 above and
    // 3 below, the last matching the aura's reach. An ordinary creature has scale 1 and no
    // margins.
    const float offsetX = (size - 48.0f * scale) * 0.5f;
    const float offsetY = boss ? size - 48.0f * scale - 3.0f : 0.0f;
    CreatureCanvas canvas(size, scale, offsetX, offsetY, rng.NextU32());
    const BodyPlan plan = PickPlan(traits, rank, rng);
    ShapeContext ctx{canvas, rng, traits.attribute, boss};
    DrawBodyPlan(plan, ctx);
    if (boss && plan != BodyPlan::Dragon && plan != BodyPlan::Winged && plan != BodyPlan::Seraph) {
        // A boss of a plain plan still towers: a mantle of spines behind it.
        canvas.SetJitter(0);
        for (int i = 0; i < 4; ++i) {
            canvas.Limb(20, 24, 4 + i * 2.5f, 10 + i * 7.0f, 2.2f, 0.4f, Part::Horn, Paint::Under);
        }
    }
    // Turns a pixel row back into grid units: row 16 of a 64-pixel boss is (16 - 7) / 1.125 = 8.
    const float bodyTop = (static_cast<float>(canvas.TopRowNearCentre()) - offsetY) / scale;
    // Its own generator, so that the band's features leave the colours drawn below unchanged.
    Rng bandRng(MixSeed(0xBA9D, static_cast<std::uint64_t>(traits.id)));
    DrawBandFeatures(MonsterBand(traits.id), canvas, bandRng, bodyTop);
    ReshapeForBand(MonsterBand(traits.id), canvas);
    // Everything so far covers the left half, so mirroring has to follow the last shape and come
    // before rendering.
    canvas.Mirror();
    const bool skeleton = plan == BodyPlan::Humanoid && traits.attribute == 2 && rng.Chance(0.35f);
    const CreaturePalette palette = MakePalette(traits.attribute, rng, skeleton);
    Image sprite = canvas.Render(palette);
    // Faded before the aura is added, so the glow keeps its strength; the faded pixels stay above
    // zero alpha where they were opaque and still count as part of the shape.
    if (plan == BodyPlan::Ghost) {
        FadeBottom(sprite);
    }
    if (!boss) {
        return sprite;
    }
    Image marked = WithAura(sprite, WithAlpha(palette.glow, 255));
    // Measured again because features and build may have moved the top since bodyTop. The crown
    // overlaps the head by two rows, and the limit of half the picture keeps it in the upper half.
    const int top = canvas.TopRowNearCentre();
    DrawCrown(marked, size / 2, std::min(top + 2, size / 2), Hsv(350, 0.85f, 0.95f));
    return marked;
}

}  // namespace bs::assets
