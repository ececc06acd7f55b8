/*
 * Builds a 32x32 icon for a piece of equipment from its traits. KindOfEquip settles which shape to
 * paint, and PaintEquip runs the matching painter, which stamps colour slot numbers onto the
 * canvas rather than actual colours. PieceRamps then supplies a colour ramp for each slot, and
 * Render joins the two. One generator, seeded from the piece's id, passes through the painter
 * first and PieceRamps second, so shape and colour choices come from a single sequence of draws.
 */
#include "equip_icons.h"

#include <algorithm>
#include <cmath>

#include "icon_canvas.h"
#include "rng.h"
#include "text_match.h"

namespace bs::assets {
namespace {

// Slot numbers serve both as paint values on the canvas and as indices into the vector from
// PieceRamps. They start at 1, so no painter draws with 0. A new slot after kDark (7) would also
// need that vector to grow beyond 8 entries.
enum Slot { kMetal = 1, kWood, kTrim, kCloth, kGem, kGlint, kDark };

constexpr float kPi = 3.14159265f;

// Gem colour per attribute code.
constexpr float kGemHue[7] = {0, 50, 280, 5, 192, 32, 125};

// Takes the first table entry found in the hint. Without a match it returns false and leaves kind
// as the caller set it.
bool KindFromWords(const std::string& hint, EquipKind& kind) {
    struct Word {
        const char* word;
        EquipKind kind;
    };
    // Order decides when a hint matches several entries: a hint with both "sword" and "shield"
    // becomes a Sword because that entry comes earlier. The longer "greatsword" stands before
    // "sword" for the same reason, so keep specific words ahead of general ones.
    static constexpr Word kWords[] = {
        {"greatsword", EquipKind::Greatsword},
        {"claymore", EquipKind::Greatsword},
        {"dagger", EquipKind::Dagger},
        {"knife", EquipKind::Dagger},
        {"sword", EquipKind::Sword},
        {"blade", EquipKind::Sword},
        {"saber", EquipKind::Sword},
        {"katana", EquipKind::Sword},
        {"axe", EquipKind::Axe},
        {"hammer", EquipKind::Hammer},
        {"mace", EquipKind::Hammer},
        {"club", EquipKind::Hammer},
        {"spear", EquipKind::Spear},
        {"lance", EquipKind::Spear},
        {"halberd", EquipKind::Spear},
        {"bow", EquipKind::Bow},
        {"staff", EquipKind::Staff},
        {"rod", EquipKind::Staff},
        {"wand", EquipKind::Staff},
        {"shield", EquipKind::Shield},
        {"buckler", EquipKind::Shield},
        {"helm", EquipKind::Helmet},
        {"hat", EquipKind::Helmet},
        {"hood", EquipKind::Helmet},
        {"armor", EquipKind::Armour},
        {"armour", EquipKind::Armour},
        {"mail", EquipKind::Armour},
        {"plate", EquipKind::Armour},
        {"glove", EquipKind::Gloves},
        {"gauntlet", EquipKind::Gloves},
        {"boot", EquipKind::Boots},
        {"greave", EquipKind::Boots},
        {"shoe", EquipKind::Boots},
        {"mantle", EquipKind::Mantle},
        {"cloak", EquipKind::Mantle},
        {"cape", EquipKind::Mantle},
        {"ring", EquipKind::Ring},
        {"amulet", EquipKind::Amulet},
        {"necklace", EquipKind::Amulet},
        {"pendant", EquipKind::Amulet},
        {"charm", EquipKind::Amulet},
        {"talisman", EquipKind::Amulet},
        {"rosary", EquipKind::Amulet},
        {"beads", EquipKind::Amulet},
        {"censer", EquipKind::Amulet},
        {"signet", EquipKind::Ring},
    };
    for (const auto& w : kWords) {
        if (ContainsWord(hint, w.word)) {
            kind = w.kind;
            return true;
        }
    }
    return false;
}

// Colours of one piece: metal by rarity, cloth by seed, gem by attribute.
std::vector<ColourRamp> PieceRamps(const EquipTraits& traits, Rng& rng) {
    // Eight entries cover index 0 and slots 1 to 7.
    std::vector<ColourRamp> ramps(8);
    // Rarity below 1 is treated as 1 and above 5 as 5. Only the top tier draws from the generator
    // here, which shifts every later draw: the same id can get different wood and cloth at rarity
    // 4 and at rarity 5.
    switch (std::clamp(traits.rarity, 1, 5)) {
        case 1:
            ramps[kMetal] = MakeRamp(215, 0.10f, 0.72f);
            break;
        case 2:
            ramps[kMetal] = MakeRamp(205, 0.14f, 0.86f);
            break;
        case 3:
            ramps[kMetal] = MakeRamp(195, 0.22f, 0.97f);
            break;
        case 4:
            ramps[kMetal] = MakeRamp(44, 0.55f, 0.97f);
            break;
        default:
            ramps[kMetal] = MakeRamp(rng.Chance(0.5f) ? 275.0f : 340.0f, 0.40f, 0.85f);
            break;
    }
    ramps[kWood] = MakeRamp(rng.Range(22, 32), 0.55f, 0.62f);
    ramps[kTrim] = traits.rarity >= 3 ? MakeRamp(46, 0.7f, 0.98f) : MakeRamp(30, 0.45f, 0.7f);
    ramps[kCloth] = MakeRamp(rng.Range(0, 360), rng.Range(0.45f, 0.7f), rng.Range(0.6f, 0.85f));
    // Clamping keeps the index inside the seven entries of kGemHue. Attribute 0 takes a hue from
    // the generator instead, so the table's first entry is never read.
    const int a = std::clamp(traits.attribute, 0, 6);
    ramps[kGem] = a == 0 ? MakeRamp(rng.Range(0, 360), 0.6f, 0.95f)
                         : MakeRamp(kGemHue[a], a == 1 ? 0.55f : 0.8f, 1.0f);
    ramps[kGlint] = MakeRamp(55, 0.05f, 1.0f);
    ramps[kDark] = MakeRamp(250, 0.3f, 0.25f);
    return ramps;
}

// Shared by swords, greatswords and daggers, which differ in length and width. The blade runs at
// 45 degrees from the guard at (hx, hy) to the upper right, 0.707 being the cosine of that angle:
// length 20 puts the tip near (24.1, 7.9), length 12 near (18.5, 13.5).
void Sword(IconCanvas& c, Rng& rng, float length, float width, bool gem) {
    const float hx = 10, hy = 22;
    const float tx = hx + length * 0.707f, ty = hy - length * 0.707f;
    // The bar stops 1.5 short of the tip on both axes, and the triangle that follows closes the
    // point. The triangle's base is about 0.85 * width across, close to the 0.8 * width at which
    // the bar ends, so the outline has no marked step.
    c.Bar(hx, hy, tx - 1.5f, ty + 1.5f, width, width * 0.8f, kMetal);
    c.Polygon({tx - 1.5f - width * 0.3f, ty + 1.5f - width * 0.3f, tx + 0.8f, ty - 0.8f,
               tx - 1.5f + width * 0.3f, ty + 1.5f + width * 0.3f},
              kMetal);
    c.Bar(hx + 1, hy - 1, tx - 3, ty + 3, 0.9f, 0.9f, kGlint);
    const float guard = rng.Range(3.5f, 5.5f);
    // Equal offsets in x and y lay the guard at a right angle to the blade. The factor 0.7 makes
    // its half length roughly equal to guard.
    c.Bar(hx - guard * 0.7f, hy - guard * 0.7f, hx + guard * 0.7f, hy + guard * 0.7f, 2.4f, 2.4f,
          kTrim);
    c.Limb(hx - 1, hy + 1, hx - 4.5f, hy + 4.5f, 1.3f, 1.2f, kWood);
    c.Ellipse(hx - 5.3f, hy + 5.3f, 1.9f, 1.9f, kTrim);
    // Painted after the guard, since it sits on the guard's centre and would otherwise be covered.
    if (gem) {
        c.Ellipse(hx, hy, 1.4f, 1.4f, kGem);
    }
}

void Axe(IconCanvas& c, Rng& rng) {
    c.Limb(7, 27, 22, 6, 1.3f, 1.2f, kWood);
    // The head is placed relative to this point, which lies almost on the haft: at x = 19 the
    // haft's line is at y = 10.2. Moving the haft means moving this point too.
    const float bx = 19, by = 10;
    const float reach = rng.Range(7, 9);
    // All corners but the two nearest the haft scale with reach. At the upper limit of 9 the blade
    // extends to x = 10, y = 1.9 and y = 19, still within the canvas.
    c.Polygon(
        {bx - 2, by - 2, bx + 2.5f, by + 1.5f, bx + reach * 0.2f, by + reach, bx - reach * 0.75f,
         by + reach * 0.35f, bx - reach, by - reach * 0.55f, bx - reach * 0.35f, by - reach * 0.9f},
        kMetal);
    c.Limb(bx - reach * 0.9f, by - reach * 0.45f, bx - reach * 0.6f + 1, by + reach * 0.5f, 0.6f,
           0.6f, kGlint);
    // Half of the axes get a spike on the far side of the haft from the blade.
    if (rng.Chance(0.5f)) {
        c.Polygon({bx + 1, by - 1, bx + 5, by - 5, bx + 3, by + 1}, kMetal);
    }
    c.Bar(bx - 1, by + 1, bx + 1.5f, by - 1.5f, 3, 3, kTrim);
}

void Hammer(IconCanvas& c, Rng& rng) {
    c.Limb(7, 27, 20, 9, 1.3f, 1.2f, kWood);
    // Chooses between a block-headed hammer and a spiked mace. The block is centred on (20, 9),
    // exactly where the haft ends.
    if (rng.Chance(0.5f)) {
        c.Bar(14, 4, 26, 14, 7, 7, kMetal);
        c.Bar(14.5f, 4.5f, 19, 8.5f, 1, 1, kGlint);
        // Slightly wider than the head (7.4 against 7), so the band shows at both edges like a
        // collar.
        c.Bar(19, 8, 21, 10, 7.4f, 7.4f, kTrim);
    } else {
        // Eight spikes, one every 45 degrees, start at the centre. The disc of radius 5 painted
        // afterwards hides their inner part and leaves about 2.5 of each 7.5 long spike showing.
        for (int i = 0; i < 8; ++i) {
            const float a = i * kPi / 4;
            c.Limb(21, 8, 21 + std::cos(a) * 7.5f, 8 + std::sin(a) * 7.5f, 1.6f, 0.4f, kMetal);
        }
        c.Ellipse(21, 8, 5, 5, kMetal);
        c.Dot(19, 6, kGlint);
    }
    c.Ellipse(6.5f, 27.5f, 1.8f, 1.8f, kTrim);
}

void Spear(IconCanvas& c, Rng& rng) {
    c.Limb(4, 29, 22, 11, 1.1f, 1.0f, kWood);
    c.Polygon({21, 8.5f, 28.5f, 3.5f, 23.5f, 11, 20, 12.5f}, kMetal);
    c.Limb(22, 10, 26.5f, 5.5f, 0.5f, 0.4f, kGlint);
    // The collar lies on the shaft's own line, where x + y = 33, and covers the joint between
    // shaft and blade.
    c.Bar(19.5f, 13.5f, 21.5f, 11.5f, 3.4f, 3.4f, kTrim);
    if (rng.Chance(0.6f)) {
        c.Limb(19.5f, 14, 17, 20, 1.0f, 0.5f, kCloth);
        c.Limb(20.5f, 14.5f, 19.5f, 20.5f, 0.9f, 0.4f, kCloth);
    }
}

void Bow(IconCanvas& c, Rng& rng) {
    // The bow's limb is half a sine wave from (9, 3) to (9, 29). Its widest point is at t = 0.5,
    // reached exactly at i = 5, giving x = 9 + bulge and y = 16; the grip and the arrow are both
    // centred on that height.
    const float bulge = rng.Range(9, 12);
    float px = 9, py = 3;
    for (int i = 1; i <= 10; ++i) {
        const float t = i / 10.0f;
        const float y = 3 + 26 * t;
        const float x = 9 + bulge * std::sin(t * kPi);
        c.Limb(px, py, x, y, 1.5f, 1.5f, kWood);
        px = x;
        py = y;
    }
    // The string joins the two ends of the curve, so its x of 9 must match the curve's base.
    c.Bar(9, 3, 9, 29, 0.6f, 0.6f, kGlint);
    c.Limb(9 + bulge - 0.5f, 13.5f, 9 + bulge - 0.5f, 18.5f, 1.9f, 1.9f, kCloth);
    c.Limb(5, 16, 25, 16, 0.5f, 0.5f, kWood);
    c.Polygon({25, 14, 29, 16, 25, 18}, kMetal);
    c.Polygon({4, 14, 7, 16, 4, 18}, kTrim);
}

void Staff(IconCanvas& c, Rng& rng) {
    c.Limb(7, 29, 20, 11, 1.2f, 1.3f, kWood);
    const float ox = 22.5f, oy = 8;
    // Either three prongs hold the gem or a ring surrounds it. In the ring case the hole has to be
    // cut before the gem is painted, or the cut would erase it; the gem's radius of 3.4 fits just
    // inside the hole's 3.6.
    if (rng.Chance(0.5f)) {
        c.Limb(19, 11.5f, 18, 6, 0.9f, 0.6f, kTrim);
        c.Limb(19, 11.5f, 26, 10, 0.9f, 0.6f, kTrim);
        c.Limb(19, 11.5f, 24, 3.5f, 0.9f, 0.6f, kTrim);
    } else {
        c.Ellipse(ox, oy, 5.2f, 5.2f, kTrim);
        c.CutEllipse(ox, oy, 3.6f, 3.6f);
    }
    c.Ellipse(ox, oy, 3.4f, 3.4f, kGem);
    c.Dot(static_cast<int>(ox) - 2, static_cast<int>(oy) - 2, kGlint);
    c.Ellipse(13.5f, 20.5f, 1.8f, 1.8f, kTrim);
}

void Shield(IconCanvas& c, Rng& rng) {
    c.Polygon({5, 4, 27, 4, 27, 15, 16, 29, 5, 15}, kMetal);
    // The cloth field is inset from the metal polygon, which leaves a metal rim around it.
    c.Polygon({7.5f, 6.5f, 24.5f, 6.5f, 24.5f, 14.5f, 16, 26, 7.5f, 14.5f}, kCloth);
    // 0 gives a cross, 1 a chevron, and the remaining case a disc with a gem.
    const int emblem = rng.Int(0, 2);
    if (emblem == 0) {
        c.Rect(14.5f, 8, 17.5f, 23, kTrim);
        c.Rect(9.5f, 11, 22.5f, 14, kTrim);
    } else if (emblem == 1) {
        c.Polygon({8, 9, 16, 15, 24, 9, 24, 12.5f, 16, 18.5f, 8, 12.5f}, kTrim);
    } else {
        c.Ellipse(16, 14, 4, 4, kTrim);
        c.Ellipse(16, 14, 2, 2, kGem);
    }
    c.Dot(7, 6, kGlint);
    c.Dot(8, 6, kGlint);
}

void Helmet(IconCanvas& c, Rng& rng) {
    c.Ellipse(16, 15, 10.5f, 10.5f, kMetal);
    // Continues the lower half of the dome straight down, turning the ellipse into a helmet with
    // side walls.
    c.Rect(5, 15, 27, 26, kMetal);
    c.Rect(5.5f, 24, 26.5f, 27, kTrim);
    // The face is either a T-shaped visor slit or one wide opening.
    if (rng.Chance(0.5f)) {
        c.Rect(8, 15, 24, 17.5f, kDark);
        c.Rect(15, 17.5f, 17, 23, kDark);
    } else {
        c.Polygon({9, 14, 23, 14, 21, 24, 11, 24}, kDark);
    }
    // Either a cloth plume or a pair of horns. The horns mirror each other about x = 16, so their
    // x values add up to 32: 8 with 24 and 3 with 29.
    if (rng.Chance(0.6f)) {
        c.Limb(16, 5, 16, 1.5f, 2.2f, 1.6f, kCloth);
        c.Limb(16, 2.5f, 25, 5, 1.8f, 0.8f, kCloth);
    } else {
        c.Limb(8, 9, 3, 3, 1.6f, 0.6f, kTrim);
        c.Limb(24, 9, 29, 3, 1.6f, 0.6f, kTrim);
    }
    c.Dot(10, 8, kGlint);
    c.Dot(11, 7, kGlint);
}

void Armour(IconCanvas& c, Rng& rng) {
    // The outline is symmetric about x = 16; change corners in pairs to keep it so.
    c.Polygon({7, 6, 12, 4, 16, 9, 20, 4, 25, 6, 24, 20, 22, 28, 10, 28, 8, 20}, kMetal);
    c.Ellipse(6.5f, 8.5f, 4, 3.5f, kTrim);
    c.Ellipse(25.5f, 8.5f, 4, 3.5f, kTrim);
    c.Rect(9, 19, 23, 21.5f, kCloth);
    c.Ellipse(16, 20.2f, 1.6f, 1.4f, kGem);
    // The front gets either a straight vertical seam or a V-shaped one, both ending above the
    // belt.
    if (rng.Chance(0.5f)) {
        c.Rect(15.3f, 9.5f, 16.7f, 18.5f, kDark);
    } else {
        c.Polygon({11, 11, 16, 14, 21, 11, 21, 12.5f, 16, 15.8f, 11, 12.5f}, kDark);
    }
    c.Dot(10, 7, kGlint);
}

// The generator is unnamed because the shape has no variants. No draws are used up here, so
// PieceRamps starts from the first one; the same holds for Mantle, Ring and Amulet.
void Gloves(IconCanvas& c, Rng&) {
    c.Rect(9, 19, 22, 29, kTrim);
    c.Polygon({9, 10, 22, 10, 23, 20, 8, 20}, kMetal);
    for (int i = 0; i < 4; ++i) {
        const float x = 10.5f + i * 3.3f;
        // Fingers stand at x = 10.5, 13.8, 17.1 and 20.4. The outer two end at y = 5.5 and the
        // middle two at 4, which gives the hand its rounded top.
        c.Limb(x, 10, x + 0.2f, 4 + (i == 0 || i == 3 ? 1.5f : 0), 1.5f, 1.3f, kMetal);
    }
    c.Limb(8.5f, 16, 4.5f, 11, 1.7f, 1.4f, kMetal);
    c.Rect(9, 20, 22, 21.5f, kDark);
    c.Dot(11, 12, kGlint);
}

void Boots(IconCanvas& c, Rng& rng) {
    // The shaft reaches down to y = 22 while the foot begins at 18, so the two overlap without a
    // gap.
    c.Rect(9, 4, 19, 22, rng.Chance(0.5f) ? kCloth : kMetal);
    c.Polygon({9, 18, 19, 18, 27, 22, 28, 27, 9, 27}, kMetal);
    c.Rect(8.5f, 26, 28.5f, 28.5f, kDark);
    c.Rect(8.5f, 4, 19.5f, 7, kTrim);
    c.Dot(11, 9, kGlint);
}

void Mantle(IconCanvas& c, Rng&) {
    // The cloak is painted first, then the collar over its upper edge, and the gem clasp over the
    // collar.
    c.Polygon({11, 5, 21, 5, 27, 28, 16, 26, 5, 28}, kCloth);
    c.Polygon({9, 4, 23, 4, 21, 9, 11, 9}, kTrim);
    c.Limb(13, 10, 10, 26, 0.5f, 0.5f, kDark);
    c.Limb(19, 10, 22, 26, 0.5f, 0.5f, kDark);
    c.Ellipse(16, 8, 2.2f, 2.2f, kGem);
}

void Ring(IconCanvas& c, Rng&) {
    c.Ellipse(16, 19, 9, 8, kTrim);
    // The hole sits half a pixel below the band's centre, making the band thicker under the
    // setting: 3.5 at the top against 2.5 at the bottom.
    c.CutEllipse(16, 19.5f, 5.8f, 5);
    c.Polygon({12, 10, 20, 10, 18, 13.5f, 14, 13.5f}, kTrim);
    c.Ellipse(16, 8, 4, 3.6f, kGem);
    c.Dot(14, 7, kGlint);
}

void Amulet(IconCanvas& c, Rng&) {
    float px = 6, py = 3;
    // The chain hangs as half a sine wave from (6, 3) to (26, 3), lowest at (16, 15) when i = 4.
    // The pendant's top corner at y = 14 covers that point, so the two appear joined.
    for (int i = 1; i <= 8; ++i) {
        const float t = i / 8.0f;
        const float x = 6 + 20 * t, y = 3 + 12 * std::sin(t * kPi);
        c.Limb(px, py, x, y, 0.6f, 0.6f, kTrim);
        px = x;
        py = y;
    }
    c.Polygon({16, 14, 23, 21, 16, 29, 9, 21}, kTrim);
    c.Polygon({16, 16.5f, 20.5f, 21, 16, 26.5f, 11.5f, 21}, kGem);
    c.Dot(14, 19, kGlint);
}

}  // namespace

// Tries three sources in turn: a word in the hint, then the action type for weapons, then the hand
// type. A hint that matches overrides the others, even if the hand type says something else.
EquipKind KindOfEquip(const EquipTraits& traits) {
    EquipKind kind = EquipKind::Sword;
    if (KindFromWords(traits.hint, kind)) {
        return kind;
    }
    // Hand types 0 and 1 are the two-handed and one-handed weapons. An action type of 0 or less
    // skips this block and lets the id choose below; anything above 5 becomes a staff.
    const bool weapon = traits.handType == 0 || traits.handType == 1;
    if (weapon && traits.actionType > 0) {
        switch (traits.actionType) {
            case 1:
                return traits.handType == 0 ? EquipKind::Greatsword : EquipKind::Sword;
            case 2:
                return traits.handType == 0 ? EquipKind::Axe : EquipKind::Hammer;
            case 3:
                return EquipKind::Spear;
            case 4:
                return EquipKind::Bow;
            case 5:
                return EquipKind::Dagger;
            default:
                return EquipKind::Staff;
        }
    }
    switch (traits.handType) {
        case 0: {
            static constexpr EquipKind kTwoHand[] = {EquipKind::Greatsword, EquipKind::Axe,
                                                     EquipKind::Spear, EquipKind::Bow,
                                                     EquipKind::Staff};
            // The id spreads otherwise undescribed weapons over the list: id 7 gives index 2, a
            // spear. The cast makes the remainder unsigned, so a negative id cannot produce a
            // negative index.
            return kTwoHand[static_cast<std::size_t>(traits.id) % 5];
        }
        case 1: {
            // Sword appears twice, so it takes half of the ids.
            static constexpr EquipKind kOneHand[] = {EquipKind::Sword, EquipKind::Dagger,
                                                     EquipKind::Hammer, EquipKind::Sword};
            return kOneHand[static_cast<std::size_t>(traits.id) % 4];
        }
        case 2:
            return EquipKind::Shield;
        case 3:
            return EquipKind::Armour;
        case 4:
            return EquipKind::Helmet;
        case 5:
            return EquipKind::Gloves;
        case 6:
            return EquipKind::Boots;
        case 7:
            return EquipKind::Mantle;
        // Any other hand type, negative ones included, becomes jewellery: a ring for an even id,
        // an amulet for an odd one.
        default:
            return traits.id % 2 == 0 ? EquipKind::Ring : EquipKind::Amulet;
    }
}

Image PaintEquip(const EquipTraits& traits) {
    // Only the id enters the seed. Adding, removing or reordering a draw in a painter therefore
    // changes the later choices for that kind, including the colours PieceRamps draws afterwards.
    Rng rng(MixSeed(0xE0017, static_cast<std::uint64_t>(traits.id)));
    IconCanvas c(32, 32);
    // Affects the sword family only. Other painters that use kGem paint it regardless, and at
    // attribute 0 its hue comes from the generator.
    const bool gem = traits.attribute != 0;
    switch (KindOfEquip(traits)) {
        case EquipKind::Sword:
            Sword(c, rng, rng.Range(17, 20), 3.4f, gem);
            break;
        case EquipKind::Greatsword:
            Sword(c, rng, 22, 5.0f, gem);
            break;
        case EquipKind::Dagger:
            Sword(c, rng, 12, 3.0f, gem);
            break;
        case EquipKind::Axe:
            Axe(c, rng);
            break;
        case EquipKind::Hammer:
            Hammer(c, rng);
            break;
        case EquipKind::Spear:
            Spear(c, rng);
            break;
        case EquipKind::Bow:
            Bow(c, rng);
            break;
        case EquipKind::Staff:
            Staff(c, rng);
            break;
        case EquipKind::Shield:
            Shield(c, rng);
            break;
        case EquipKind::Helmet:
            Helmet(c, rng);
            break;
        case EquipKind::Armour:
            Armour(c, rng);
            break;
        case EquipKind::Gloves:
            Gloves(c, rng);
            break;
        case EquipKind::Boots:
            Boots(c, rng);
            break;
        case EquipKind::Mantle:
            Mantle(c, rng);
            break;
        case EquipKind::Ring:
            Ring(c, rng);
            break;
        case EquipKind::Amulet:
            Amulet(c, rng);
            break;
    }
    return c.Render(PieceRamps(traits, rng), Hsv(250, 0.4f, 0.1f), {kGlint});
}

}  // namespace bs::assets
