/*
 * Turns an item's traits into a 32x32 icon in three stages: pick a look, paint its shapes on a
 * canvas as slot numbers, then have the canvas render those slots with colour ramps. The shape
 * painters name only slots, so colour is decided in one place and one silhouette can serve many
 * items. A single random generator, seeded from the item id, runs first through the painter and
 * then through the ramp builder, so an extra draw in a painter also shifts the colours chosen
 * after it. A valuable item gets a star set straight onto the finished image.
 */
#include "item_icons.h"

#include <algorithm>
#include <cmath>

#include "icon_canvas.h"
#include "rng.h"
#include "text_match.h"

namespace bs::assets {
namespace {

// Slots index the vector built in ItemRamps, so the last value, 8, fixes that vector's size at 9.
// Numbering starts at 1, and index 0 never gets a ramp there.
enum Slot { kGlass = 1, kLiquid, kCork, kMain, kTrim, kGlint, kDark, kAccent };

constexpr float kPi = 3.14159265f;

enum class ItemLook {
    Potion,
    Bomb,
    Scroll,
    SmokeBall,
    Doll,
    Crystal,
    Box,
    Chalice,
    Fang,
    Orb,
    EyeCharm,
    Key,
    Bottle,
    Feather,
    Herb,
    Pouch,
};

// Words in the hint win over the effect type, which decides only when no word matches.
ItemLook LookOf(const ItemTraits& traits) {
    struct Word {
        const char* word;
        ItemLook look;
    };
    // Order matters because the first match returns. A hint with both "smoke" and "bomb" becomes a
    // Bomb, since "bomb" stands earlier, and one with both "box" and "key" becomes a Key. Place a
    // new word with such pairs in mind.
    static constexpr Word kWords[] = {
        {"potion", ItemLook::Potion},   {"elixir", ItemLook::Potion},
        {"bomb", ItemLook::Bomb},       {"scroll", ItemLook::Scroll},
        {"doll", ItemLook::Doll},       {"key", ItemLook::Key},
        {"box", ItemLook::Box},         {"chalice", ItemLook::Chalice},
        {"cup", ItemLook::Chalice},     {"eye", ItemLook::EyeCharm},
        {"feather", ItemLook::Feather}, {"herb", ItemLook::Herb},
        {"leaf", ItemLook::Herb},       {"orb", ItemLook::Orb},
        {"crystal", ItemLook::Crystal}, {"wine", ItemLook::Bottle},
        {"smoke", ItemLook::SmokeBall}, {"fang", ItemLook::Fang},
    };
    for (const auto& w : kWords) {
        if (ContainsWord(traits.hint, w.word)) {
            return w.look;
        }
    }
    switch (traits.effectType) {
        case 1:
        case 3:
        case 4:
        case 5:
        case 9:
            return ItemLook::Potion;
        case 2:
            // Effect type 2 covers two looks, split by id: item 10 becomes a bomb and item 11 a
            // scroll.
            return traits.id % 2 == 0 ? ItemLook::Bomb : ItemLook::Scroll;
        case 6:
            return ItemLook::SmokeBall;
        case 7:
            return ItemLook::Doll;
        case 8:
            return ItemLook::Crystal;
        case 10:
            return ItemLook::Box;
        case 11:
            return ItemLook::Chalice;
        case 12:
            return ItemLook::Fang;
        case 13:
            return ItemLook::Orb;
        case 14:
            return ItemLook::EyeCharm;
        case 15:
            return ItemLook::Key;
        case 16:
            return ItemLook::Bottle;
        case 17:
            return ItemLook::Feather;
        default:
            // Effect types without a case, including the default 0, end up as a pouch.
            return ItemLook::Pouch;
    }
}

// Colour of the item's liquid or glow by effect kind.
float EffectHue(int effectType, Rng& rng) {
    switch (effectType) {
        case 1:
            return 355;
        case 3:
            return 115;
        case 4:
            return 28;
        case 5:
            return 195;
        case 9:
            return 48;
        case 12:
            return 5;
        case 13:
            return 220;
        case 16:
            return 330;
        case 17:
            return 50;
        default:
            // Only this branch draws from the generator. Giving a type its own fixed hue, or
            // taking one away, therefore changes the later draws in ItemRamps for items of that
            // type.
            return rng.Range(0, 360);
    }
}

// One draw picks a round, a broad or a conical flask; neck, cork and collar are shared, so each
// body must meet the neck around x 13 to 19. The liquid is inset to leave a rim of glass: at y 19
// the cone's glass reaches about 6.3 from the centre line and its liquid 5.8.
void Potion(IconCanvas& c, Rng& rng) {
    const int shape = rng.Int(0, 2);
    if (shape == 0) {
        c.Ellipse(16, 20.5f, 9, 8.5f, kGlass);
        c.Ellipse(16, 23, 7.3f, 5.8f, kLiquid);
    } else if (shape == 1) {
        c.Polygon({9, 14, 23, 14, 25, 28, 7, 28}, kGlass);
        c.Polygon({9, 19, 23, 19, 24.3f, 27, 7.7f, 27}, kLiquid);
    } else {
        c.Polygon({13, 12, 19, 12, 26, 27, 6, 27}, kGlass);
        c.Polygon({10.2f, 19, 21.8f, 19, 25, 26.5f, 7, 26.5f}, kLiquid);
    }
    c.Rect(13, 7, 19, 14, kGlass);
    c.Rect(12.5f, 3, 19.5f, 8, kCork);
    c.Rect(11.5f, 7.5f, 20.5f, 9, kTrim);
    c.Limb(10.5f, 17, 10.5f, 21, 0.6f, 0.6f, kGlint);
    c.Dot(14, 10, kGlint);
}

// The unnamed generator parameter keeps the signature equal to the other painters. The fuse runs
// from the cap towards the spark, whose radius of 2.4 around y 3 just stays below the top edge.
void Bomb(IconCanvas& c, Rng&) {
    c.Ellipse(15, 19, 10, 10, kDark);
    c.Rect(12, 6.5f, 18, 10.5f, kTrim);
    c.Limb(17, 7, 21, 3.5f, 0.8f, 0.7f, kCork);
    c.Ellipse(23, 3, 2.4f, 2.4f, kAccent);
    c.Dot(23, 3, kGlint);
    c.Ellipse(11.5f, 15.5f, 2.5f, 2, kGlint);
}

// The sheet runs diagonally, and the two rollers cross its ends at right angles: their direction
// (7, 7) against the sheet's (18, -18). Turning the sheet means turning the rollers, the writing
// and the seal too.
void Scroll(IconCanvas& c, Rng&) {
    c.Bar(6, 24, 24, 6, 12, 12, kMain);
    c.Limb(3.5f, 21.5f, 10.5f, 28.5f, 2.4f, 2.4f, kCork);
    c.Limb(20.5f, 3.5f, 27.5f, 10.5f, 2.4f, 2.4f, kCork);
    c.Limb(10, 16, 16, 10, 0.5f, 0.5f, kDark);
    c.Limb(13, 19, 19, 13, 0.5f, 0.5f, kDark);
    c.Bar(13.5f, 16.5f, 17, 20, 3, 3, kAccent);
}

// The two puffs borrow the glass slot, which ItemRamps recolours to a pale grey for this look.
void SmokeBall(IconCanvas& c, Rng&) {
    c.Ellipse(16, 18, 10, 10, kMain);
    c.Limb(10, 15, 16, 13, 1.0f, 1.0f, kTrim);
    c.Limb(16, 13, 21, 17, 1.0f, 1.0f, kTrim);
    c.Limb(21, 17, 16, 22, 1.0f, 1.0f, kTrim);
    c.Ellipse(22, 6, 3, 2.5f, kGlass);
    c.Ellipse(26, 4, 2, 1.8f, kGlass);
    c.Dot(12, 13, kGlint);
}

// Head, trunk and limbs share the main slot so that they read as one body; belt and face come
// after it.
void Doll(IconCanvas& c, Rng&) {
    c.Limb(16, 14, 16, 24, 4, 3.5f, kMain);
    c.Limb(16, 15, 8, 18, 1.6f, 1.3f, kMain);
    c.Limb(16, 15, 24, 18, 1.6f, 1.3f, kMain);
    c.Limb(14, 23, 11, 29, 1.6f, 1.4f, kMain);
    c.Limb(18, 23, 21, 29, 1.6f, 1.4f, kMain);
    c.Ellipse(16, 8.5f, 5, 5, kMain);
    c.Rect(11, 17, 21, 18.5f, kAccent);
    c.Dot(14, 8, kDark);
    c.Dot(18, 8, kDark);
    c.Limb(14, 11, 18, 11, 0.4f, 0.4f, kDark);
}

// The second polygon covers the left half of the first along the line x 16, which gives one pale
// facet and one in the effect's hue. The chance is drawn once whether or not the small side
// crystal appears.
void Crystal(IconCanvas& c, Rng& rng) {
    c.Polygon({16, 2, 23, 12, 16, 30, 9, 12}, kLiquid);
    c.Polygon({16, 2, 16, 30, 9, 12}, kGlass);
    if (rng.Chance(0.5f)) {
        c.Polygon({24, 14, 28, 20, 24, 28, 21, 20}, kLiquid);
    }
    c.Limb(12, 11, 14, 7, 0.5f, 0.5f, kGlint);
}

void Box(IconCanvas& c, Rng&) {
    c.Rect(5, 12, 27, 28, kMain);
    c.Rect(4, 8, 28, 13, kTrim);
    c.Rect(14, 8, 18, 28, kAccent);
    // The keyhole dots below must stay within this plate, x 12 to 20 and y 17 to 23, so move them
    // together.
    c.Rect(12, 17, 20, 23, kDark);
    c.Dot(15, 18, kGlint);
    c.Dot(16, 18, kGlint);
    c.Dot(16, 20, kGlint);
    c.Dot(16, 22, kGlint);
}

// The liquid's half-width of 9.5 is fitted to the bowl, which is 9.6 wide on each side at y 5. A
// narrower bowl needs a narrower ellipse.
void Chalice(IconCanvas& c, Rng&) {
    c.Polygon({6, 4, 26, 4, 22, 14, 10, 14}, kTrim);
    c.Ellipse(16, 5, 9.5f, 2, kLiquid);
    c.Rect(14.5f, 14, 17.5f, 23, kTrim);
    c.Ellipse(16, 25.5f, 7, 3, kTrim);
    c.Ellipse(16, 9.5f, 1.6f, 1.6f, kAccent);
    c.Dot(9, 6, kGlint);
}

// The bead on the cord uses the liquid slot, so it is the part that shows the effect's hue.
void Fang(IconCanvas& c, Rng&) {
    c.Polygon({9, 4, 19, 4, 21, 10, 15, 29, 11, 14}, kMain);
    c.Rect(8, 3, 20, 7, kTrim);
    c.Limb(20, 8, 24, 14, 0.6f, 0.6f, kCork);
    c.Ellipse(24.5f, 16, 2.5f, 2.5f, kLiquid);
    c.Limb(12, 9, 14, 19, 0.5f, 0.4f, kGlint);
}

// The stand starts at y 22, one unit above the ball's lowest point at y 23, so the two overlap
// without a gap.
void Orb(IconCanvas& c, Rng&) {
    c.Ellipse(16, 14, 9, 9, kLiquid);
    c.Polygon({8, 29, 24, 29, 21, 22, 11, 22}, kTrim);
    c.Ellipse(13, 10.5f, 2.5f, 2, kGlint);
    c.Dot(27, 5, kGlint);
    c.Dot(5, 8, kGlint);
}

// The ellipses share the centre (16, 17) and shrink from rim to pupil. They must be painted from
// the outside in, or the larger ones would hide the smaller.
void EyeCharm(IconCanvas& c, Rng&) {
    c.Limb(16, 2, 16, 8, 0.6f, 0.6f, kTrim);
    c.Ellipse(16, 17, 11, 8, kTrim);
    c.Ellipse(16, 17, 8.5f, 5.8f, kGlass);
    c.Ellipse(16, 17, 4, 4, kLiquid);
    c.Ellipse(16, 17, 1.6f, 2.6f, kDark);
    c.Dot(14, 15, kGlint);
}

void Key(IconCanvas& c, Rng&) {
    c.Ellipse(9, 10, 6, 6, kTrim);
    // The hole can be cut only once the bow is there. With radii 6 and 2.8 it leaves a ring 3.2
    // wide.
    c.CutEllipse(9, 10, 2.8f, 2.8f);
    c.Bar(13, 14, 27, 28, 3, 3, kTrim);
    // Both teeth start on the shaft's centre line, y = x + 1, and leave it at right angles.
    c.Bar(22, 23, 19, 26, 3, 3, kTrim);
    c.Bar(25.5f, 26.5f, 22.5f, 29.5f, 3, 3, kTrim);
    c.Ellipse(9, 4.5f, 1.3f, 1.3f, kAccent);
    c.Dot(6, 7, kGlint);
}

void Bottle(IconCanvas& c, Rng&) {
    c.Rect(10, 13, 22, 29, kGlass);
    c.Ellipse(16, 13.5f, 6, 3, kGlass);
    c.Rect(14, 4, 18, 12, kGlass);
    c.Rect(13.5f, 2, 18.5f, 5.5f, kCork);
    c.Rect(10, 17, 22, 24, kMain);
    // The liquid shows only below the label, which ends at y 24, and keeps one unit of glass on
    // each side.
    c.Rect(11, 24, 21, 28.5f, kLiquid);
    c.Limb(12, 15, 12, 16, 0.6f, 0.6f, kGlint);
}

// Builds the vane from eight short limbs along a slightly bowed path, each starting where the last
// ended. Halfway, at t 0.5, the point is (18, 15.5) and the half-width about 4.5.
void Feather(IconCanvas& c, Rng&) {
    float px = 7, py = 28;
    for (int i = 1; i <= 8; ++i) {
        const float t = i / 8.0f;
        const float x = 7 + 18 * t + std::sin(t * kPi) * 2, y = 28 - 25 * t;
        // The factor 0.95 and the offset 0.1 keep the sine's argument below pi, so the width stays
        // positive: at t 1 it is still about 0.26 instead of vanishing.
        const float w = 4.5f * std::sin(t * kPi * 0.95f + 0.1f);
        c.Limb(px, py, x, y, w, w, kMain);
        px = x;
        py = y;
    }
    c.Limb(5, 30, 24, 5, 0.5f, 0.4f, kTrim);
    c.Dot(13, 14, kGlint);
}

// Each pair of leaves widens from 0.5 at the stem to 3 at the tip, with the right leaf two units
// higher than the left. For i 0 they join the stem at y 13 and y 11.
void Herb(IconCanvas& c, Rng&) {
    c.Limb(16, 29, 16, 8, 0.8f, 0.6f, kMain);
    for (int i = 0; i < 3; ++i) {
        const float y = 11 + i * 6;
        c.Limb(16, y + 2, 9, y - 2, 0.5f, 3, kLiquid);
        c.Limb(16, y, 23, y - 4, 0.5f, 3, kLiquid);
    }
    c.Ellipse(16, 6, 2.5f, 3.5f, kLiquid);
}

void Pouch(IconCanvas& c, Rng&) {
    c.Ellipse(16, 20, 10, 9, kMain);
    c.Polygon({11, 9, 21, 9, 19, 13, 13, 13}, kMain);
    c.Rect(11, 11, 21, 13, kTrim);
    c.Ellipse(16, 21, 2.5f, 2.5f, kAccent);
    c.Dot(10, 17, kGlint);
}

// Builds the palette after the shapes are painted. The effect's hue is fetched first because it
// may take a draw, and changing that order would change the colours of existing icons.
std::vector<ColourRamp> ItemRamps(const ItemTraits& traits, ItemLook look, Rng& rng) {
    std::vector<ColourRamp> ramps(9);
    const float hue = EffectHue(traits.effectType, rng);
    ramps[kGlass] = MakeRamp(200, 0.12f, 0.95f);
    ramps[kLiquid] = MakeRamp(hue, 0.8f, 0.95f);
    ramps[kCork] = MakeRamp(28, 0.55f, 0.65f);
    switch (look) {
        case ItemLook::Scroll:
            ramps[kMain] = MakeRamp(42, 0.3f, 0.95f);
            break;
        case ItemLook::Doll:
            ramps[kMain] = MakeRamp(45, 0.45f, 0.85f);
            break;
        case ItemLook::SmokeBall:
            ramps[kMain] = MakeRamp(230, 0.08f, 0.6f);
            break;
        case ItemLook::Box:
            ramps[kMain] = MakeRamp(285, 0.5f, 0.6f);
            break;
        case ItemLook::Fang:
            ramps[kMain] = MakeRamp(40, 0.15f, 0.98f);
            break;
        case ItemLook::Feather:
            ramps[kMain] = MakeRamp(hue, 0.12f, 1.0f);
            break;
        case ItemLook::Herb:
            ramps[kMain] = MakeRamp(100, 0.55f, 0.6f);
            break;
        case ItemLook::Bottle:
            ramps[kMain] = MakeRamp(42, 0.3f, 0.95f);
            break;
        default:
            // Looks without a case get a random brown here, even those such as Potion that never
            // paint the main slot.
            ramps[kMain] = MakeRamp(rng.Range(20, 40), 0.5f, 0.7f);
            break;
    }
    // These two overrides must follow the general ramps above, or they would be overwritten. A
    // herb's leaves stay green whatever its effect.
    if (look == ItemLook::Herb) {
        ramps[kLiquid] = MakeRamp(rng.Range(90, 140), 0.65f, 0.8f);
    }
    if (look == ItemLook::SmokeBall) {
        ramps[kGlass] = MakeRamp(220, 0.05f, 0.9f);
    }
    ramps[kTrim] = MakeRamp(45, 0.65f, 0.95f);
    ramps[kGlint] = MakeRamp(55, 0.05f, 1.0f);
    ramps[kDark] = MakeRamp(250, 0.3f, 0.25f);
    // The sum is not wrapped: effect type 1 has hue 355 and asks for 385.
    ramps[kAccent] = MakeRamp(hue + 30, 0.8f, 1.0f);
    return ramps;
}

// Uses Set, so the star replaces what the icon had there. At width 32 the centre is (27, 4) and
// the arms span x 24 to 30 and y 1 to 7, all inside the picture.
void Sparkle(Image& image, Rgba colour) {
    // A four-pointed star in the upper right marks a valuable item.
    const int cx = image.Width() - 5, cy = 4;
    for (int d = -3; d <= 3; ++d) {
        image.Set(cx + d, cy, colour);
        image.Set(cx, cy + d, colour);
    }
    // Comes after the loop, which also colours the centre when d is 0.
    image.Set(cx, cy, Rgba{255, 255, 255, 255});
}

}  // namespace

// The switch has no default, so a new look needs a case here as well as a painter; without one the
// canvas would stay blank.
Image PaintItem(const ItemTraits& traits) {
    Rng rng(MixSeed(0x17E35, static_cast<std::uint64_t>(traits.id)));
    IconCanvas c(32, 32);
    const ItemLook look = LookOf(traits);
    switch (look) {
        case ItemLook::Potion:
            Potion(c, rng);
            break;
        case ItemLook::Bomb:
            Bomb(c, rng);
            break;
        case ItemLook::Scroll:
            Scroll(c, rng);
            break;
        case ItemLook::SmokeBall:
            SmokeBall(c, rng);
            break;
        case ItemLook::Doll:
            Doll(c, rng);
            break;
        case ItemLook::Crystal:
            Crystal(c, rng);
            break;
        case ItemLook::Box:
            Box(c, rng);
            break;
        case ItemLook::Chalice:
            Chalice(c, rng);
            break;
        case ItemLook::Fang:
            Fang(c, rng);
            break;
        case ItemLook::Orb:
            Orb(c, rng);
            break;
        case ItemLook::EyeCharm:
            EyeCharm(c, rng);
            break;
        case ItemLook::Key:
            Key(c, rng);
            break;
        case ItemLook::Bottle:
            Bottle(c, rng);
            break;
        case ItemLook::Feather:
            Feather(c, rng);
            break;
        case ItemLook::Herb:
            Herb(c, rng);
            break;
        case ItemLook::Pouch:
            Pouch(c, rng);
            break;
    }
    // Rendering comes after the painter has taken its draws, and only the ramp argument uses the
    // generator.
    Image image = c.Render(ItemRamps(traits, look, rng), Hsv(250, 0.4f, 0.1f), {kGlint});
    // Exactly 99 counts; a higher rarity gets no star.
    if (traits.rarity == 99) {
        Sparkle(image, Hsv(48, 0.7f, 1.0f));
    }
    return image;
}

}  // namespace bs::assets
