/*
 * Paints a 32x32 icon for a crafting material: a look is chosen from words in the hint or else
 * from the id, its shapes go onto a canvas as slot numbers, and ramps then colour the slots.
 * Unlike the item icons, one function holds the shapes of all looks, and most of them take a
 * random hue. Shapes and colours share one generator seeded from the id, with the shapes drawing
 * first.
 */
#include <cmath>

#include "icon_canvas.h"
#include "item_icons.h"
#include "rng.h"
#include "text_match.h"

namespace bs::assets {
namespace {

// The values index the ramp vector in PaintMaterial, which has six entries for slots 1 to 5 and
// the unset index 0. A new slot needs a larger vector.
enum Slot { kMain = 1, kSecond, kFleck, kGlint, kDark };

constexpr float kPi = 3.14159265f;

// The order of these values matters, since LookOf turns a number into a look; inserting or moving
// one changes the icons of materials whose hint matches no word.
enum class MaterialLook {
    Ore,
    Ingot,
    Gem,
    Bone,
    Claw,
    Hide,
    Feather,
    Scale,
    Herb,
    Cloth,
    Wood,
    Shards,
    Dust,
    Essence,
    Shell,
    Horn,
};
// Must equal the number of looks. Too large a count would let LookOf produce a value that Draw has
// no case for, and too small a one would leave the last looks out of the fallback.
constexpr int kLookCount = 16;

// The first matching word wins, so a hint with both "crystal" and "dust" gives Shards, because
// "crystal" is listed earlier.
MaterialLook LookOf(const MaterialTraits& traits) {
    struct Word {
        const char* word;
        MaterialLook look;
    };
    static constexpr Word kWords[] = {
        {"ore", MaterialLook::Ore},         {"stone", MaterialLook::Ore},
        {"ingot", MaterialLook::Ingot},     {"metal", MaterialLook::Ingot},
        {"gem", MaterialLook::Gem},         {"jewel", MaterialLook::Gem},
        {"bone", MaterialLook::Bone},       {"claw", MaterialLook::Claw},
        {"fang", MaterialLook::Claw},       {"tooth", MaterialLook::Claw},
        {"hide", MaterialLook::Hide},       {"leather", MaterialLook::Hide},
        {"pelt", MaterialLook::Hide},       {"fur", MaterialLook::Hide},
        {"feather", MaterialLook::Feather}, {"scale", MaterialLook::Scale},
        {"herb", MaterialLook::Herb},       {"leaf", MaterialLook::Herb},
        {"cloth", MaterialLook::Cloth},     {"silk", MaterialLook::Cloth},
        {"thread", MaterialLook::Cloth},    {"wood", MaterialLook::Wood},
        {"branch", MaterialLook::Wood},     {"crystal", MaterialLook::Shards},
        {"shard", MaterialLook::Shards},    {"dust", MaterialLook::Dust},
        {"powder", MaterialLook::Dust},     {"sand", MaterialLook::Dust},
        {"essence", MaterialLook::Essence}, {"soul", MaterialLook::Essence},
        {"spirit", MaterialLook::Essence},  {"shell", MaterialLook::Shell},
        {"horn", MaterialLook::Horn},
    };
    for (const auto& w : kWords) {
        if (ContainsWord(traits.hint, w.word)) {
            return w.look;
        }
    }
    // As 7 and 16 share no factor, sixteen consecutive ids reach all sixteen looks: id 0 gives 3,
    // Bone; id 1 gives 10, Wood; id 2 gives 17 % 16 = 1, Ingot. The unsigned cast keeps the
    // remainder from going negative, so id -1 gives 12, Dust.
    return static_cast<MaterialLook>(static_cast<unsigned>(traits.id * 7 + 3) % kLookCount);
}

// Paints one look with slots only. Ore alone uses the generator here, so its later colour draws
// start further along the sequence than those of the other looks.
void Draw(IconCanvas& c, MaterialLook look, Rng& rng) {
    switch (look) {
        case MaterialLook::Ore:
            c.Polygon({6, 18, 11, 8, 20, 6, 27, 13, 26, 24, 17, 28, 8, 26}, kMain);
            for (int i = 0; i < 5; ++i) {
                // The ranges keep the centre of each fleck inside the rock's outline.
                c.Ellipse(rng.Range(10, 23), rng.Range(11, 24), 1.3f, 1.1f, kFleck);
            }
            break;
        case MaterialLook::Ingot:
            c.Polygon({4, 22, 9, 13, 27, 13, 29, 22}, kMain);
            // The front face shares the edge at y 22 with the top face, so both must move
            // together.
            c.Polygon({4, 22, 29, 22, 28, 26, 5, 26}, kSecond);
            c.Limb(10, 15, 25, 15, 0.5f, 0.5f, kGlint);
            break;
        case MaterialLook::Gem:
            c.Polygon({9, 10, 23, 10, 28, 15, 16, 29, 4, 15}, kMain);
            c.Polygon({9, 10, 23, 10, 20, 15, 12, 15}, kSecond);
            c.Polygon({4, 15, 12, 15, 16, 29}, kSecond);
            c.Dot(11, 12, kGlint);
            break;
        case MaterialLook::Bone:
            c.Limb(9, 23, 23, 9, 2.2f, 2.2f, kMain);
            // Sets two knobs at each end, shifted to either side of the shaft: around (7, 25) they
            // lie at (5.2, 23.2) and (8.8, 26.8).
            for (const float s : {-1.0f, 1.0f}) {
                c.Ellipse(7 + s * 1.8f, 25 + s * 1.8f, 2.8f, 2.8f, kMain);
                c.Ellipse(25 + s * 1.8f, 7 + s * 1.8f, 2.8f, 2.8f, kMain);
            }
            break;
        case MaterialLook::Claw:
            for (int i = 0; i < 3; ++i) {
                // The claws start at x 8, 15 and 22, and the last reaches x 28, so a fourth at
                // this spacing would leave the 32-unit canvas.
                const float x = 8 + i * 7;
                c.Polygon({x, 27, x + 5, 27, x + 6, 14, x + 2, 4, x + 3.5f, 14}, kMain);
            }
            break;
        case MaterialLook::Hide:
            c.Polygon({6, 8, 12, 5, 20, 7, 27, 5, 26, 14, 28, 24, 20, 27, 11, 26, 4, 24, 7, 15},
                      kMain);
            c.Ellipse(16, 16, 6, 6, kSecond);
            break;
        case MaterialLook::Feather: {
            float px = 8, py = 27;
            for (int i = 1; i <= 8; ++i) {
                const float t = i / 8.0f;
                const float x = 8 + 17 * t, y = 27 - 23 * t;
                // As with the item feather, the argument stays between 0 and pi, so the tip keeps
                // a small positive width.
                const float w = 4.0f * std::sin(t * kPi * 0.95f + 0.1f);
                c.Limb(px, py, x, y, w, w, kMain);
                px = x;
                py = y;
            }
            c.Limb(6, 29, 24, 5, 0.5f, 0.4f, kSecond);
            break;
        }
        case MaterialLook::Scale:
            for (int row = 0; row < 3; ++row) {
                // The odd row has two scales instead of three and shifts by 3.5, half the spacing,
                // so they sit at 12.5 and 19.5 between those at 9, 16 and 23. Rows are 7 apart but
                // scales 9 tall, which makes them overlap by 2.
                for (int col = 0; col < 3 - (row % 2); ++col) {
                    const float x = 9 + col * 7 + (row % 2) * 3.5f, y = 9 + row * 7;
                    c.Ellipse(x, y, 4, 4.5f, row % 2 ? kSecond : kMain);
                }
            }
            break;
        case MaterialLook::Herb:
            c.Limb(16, 29, 16, 9, 0.8f, 0.6f, kSecond);
            for (int i = 0; i < 3; ++i) {
                const float y = 12 + i * 6;
                c.Limb(16, y + 2, 8, y - 2, 0.5f, 3, kMain);
                c.Limb(16, y, 24, y - 4, 0.5f, 3, kMain);
            }
            break;
        case MaterialLook::Cloth:
            c.Rect(5, 9, 27, 25, kMain);
            // The rolled end spans y 9 to 25, the same height as the cloth.
            c.Ellipse(5, 17, 3, 8, kSecond);
            c.Limb(8, 13, 26, 13, 0.5f, 0.5f, kFleck);
            c.Limb(8, 21, 26, 21, 0.5f, 0.5f, kFleck);
            break;
        case MaterialLook::Wood:
            c.Bar(5, 23, 25, 9, 9, 9, kMain);
            c.Ellipse(25.5f, 9.5f, 3.5f, 4.5f, kSecond);
            c.Limb(8, 19, 20, 11, 0.5f, 0.5f, kDark);
            break;
        case MaterialLook::Shards:
            c.Polygon({9, 28, 11, 10, 15, 28}, kMain);
            c.Polygon({14, 28, 18, 4, 22, 28}, kSecond);
            c.Polygon({21, 28, 25, 14, 27, 28}, kMain);
            c.Dot(17, 9, kGlint);
            break;
        case MaterialLook::Dust:
            c.Ellipse(16, 20, 10, 8, kSecond);
            c.Rect(12, 8, 20, 13, kSecond);
            c.Rect(11, 11, 21, 13, kDark);
            c.Ellipse(16, 20, 5, 4, kMain);
            c.Ellipse(24, 7, 1.5f, 1.5f, kMain);
            c.Ellipse(27, 11, 1, 1, kMain);
            break;
        case MaterialLook::Essence:
            c.Ellipse(16, 17, 10, 10, kSecond);
            c.Ellipse(16, 17, 6, 6, kMain);
            c.Limb(16, 11, 16, 4, 2.5f, 0.4f, kMain);
            c.Dot(12, 12, kGlint);
            break;
        case MaterialLook::Shell:
            c.Ellipse(16, 18, 11, 9, kMain);
            // Slot 0 takes away the lower half of the ellipse and leaves a dome. It must come
            // before the hinge and ribs, which reach into the same area.
            c.Rect(4, 18, 28, 28, 0);
            c.Rect(12, 18, 20, 23, kSecond);
            for (int i = -2; i <= 2; ++i) {
                c.Limb(16, 21, 16 + i * 4.5f, 10.5f, 0.5f, 0.5f, kSecond);
            }
            break;
        case MaterialLook::Horn:
            c.Bar(8, 27, 14, 15, 7, 5, kSecond);
            // Starts at (14, 15) with width 5, exactly where the first bar ends, so the horn
            // narrows without a step from 7 to 2.5.
            c.Bar(14, 15, 22, 6, 5, 2.5f, kMain);
            c.Polygon({20.5f, 7.5f, 27, 3, 23, 8.5f}, kMain);
            c.Limb(10, 23, 15, 21, 0.5f, 0.5f, kDark);
            break;
    }
}

}  // namespace

// Draws the shapes first, then the base hue, then the ramps; swapping these steps would recolour
// or reshape existing icons. The seed constant differs from the one in PaintItem, so an item and a
// material with the same id do not start from the same seed input.
Image PaintMaterial(const MaterialTraits& traits) {
    Rng rng(MixSeed(0x3A7E, static_cast<std::uint64_t>(traits.id)));
    const MaterialLook look = LookOf(traits);
    IconCanvas c(32, 32);
    Draw(c, look, rng);
    // Drawn for every look, even those with fixed main colours, because the fleck ramp uses it
    // too.
    const float hue = rng.Range(0, 360);
    std::vector<ColourRamp> ramps(6);
    switch (look) {
        case MaterialLook::Bone:
        case MaterialLook::Claw:
        case MaterialLook::Horn:
            ramps[kMain] = MakeRamp(42, 0.14f, 0.96f);
            ramps[kSecond] = MakeRamp(30, 0.3f, 0.75f);
            break;
        case MaterialLook::Wood:
            ramps[kMain] = MakeRamp(26, 0.55f, 0.6f);
            ramps[kSecond] = MakeRamp(38, 0.45f, 0.88f);
            break;
        case MaterialLook::Herb:
            // Squeezes the full hue range into 80 to 152, so leaves vary but stay green: a hue of
            // 200 becomes 120.
            ramps[kMain] = MakeRamp(hue * 0.2f + 80, 0.6f, 0.75f);
            ramps[kSecond] = MakeRamp(90, 0.5f, 0.5f);
            break;
        case MaterialLook::Ore:
            // Ore keeps a dull grey-brown body, so the random hue shows only in its flecks.
            ramps[kMain] = MakeRamp(30, 0.12f, 0.6f);
            ramps[kSecond] = MakeRamp(30, 0.12f, 0.6f);
            break;
        default:
            ramps[kMain] = MakeRamp(hue, rng.Range(0.45f, 0.8f), rng.Range(0.75f, 1.0f));
            // Stays within 30 degrees of the main hue so the two parts match. The sum is not
            // wrapped and can fall below 0 or pass 360.
            ramps[kSecond] = MakeRamp(hue + rng.Range(-30, 30), 0.5f, 0.7f);
            break;
    }
    ramps[kFleck] = MakeRamp(hue, 0.8f, 1.0f);
    ramps[kGlint] = MakeRamp(55, 0.05f, 1.0f);
    ramps[kDark] = MakeRamp(250, 0.3f, 0.25f);
    return c.Render(ramps, Hsv(250, 0.4f, 0.1f), {kGlint});
}

}  // namespace bs::assets
