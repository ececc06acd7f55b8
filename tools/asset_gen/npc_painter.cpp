/*
 * Draws each character from simple shapes and hands the finished picture to the sink. A painter
 * function makes a canvas, adds shapes, fills in a Look of colours, and ends in Finish, which
 * mirrors the canvas and renders it. One unit is two pixels, so the picture is 48 units wide, and
 * shapes are placed on the axis or to its left. Later shapes cover earlier ones unless they are
 * drawn with Paint::Under, so the order of the calls decides what is in front.
 */
#include "npc_painter.h"

#include <cmath>

#include "colour_ramp.h"
#include "creature_canvas.h"

namespace bs::assets {
namespace {

// The mirror axis, half of 96 pixels at scale 2. A point at kCx - 5 = 19 gets its twin at 29.
constexpr float kCx = 24.0f;
constexpr int kSize = 96;

// Colours of a character by part: robe or body, skin, accents, cloak or hood, metal and trim.
struct Look {
    // These three have no default, so every painter gives them in braces and then overrides other
    // fields by name where needed.
    float robeHue, robeSat, robeVal;
    float skinHue = 28, skinSat = 0.35f, skinVal = 0.95f;
    float accentHue = 35, accentSat = 0.3f, accentVal = 0.8f;
    float cloakHue = 230, cloakSat = 0.3f, cloakVal = 0.45f;
    float metalHue = 44, metalSat = 0.6f, metalVal = 0.95f;
    float glowHue = 50;
};

// Puts a person's colours into the slots of a creature palette, which is why the parts have
// creature names: Body is the robe, Belly the skin, Spot the accent, Wing the cloak, Horn the
// metal. Eye white, pupil, mouth and tooth are the same for everyone; the outline is a near-black
// shade of the robe's hue.
CreaturePalette PaletteOf(const Look& l) {
    CreaturePalette p{};
    Ramp(l.robeHue, l.robeSat, l.robeVal, p.body);
    Ramp(l.skinHue, l.skinSat, l.skinVal, p.belly);
    Ramp(l.accentHue, l.accentSat, l.accentVal, p.spot);
    Ramp(l.cloakHue, l.cloakSat, l.cloakVal, p.wing);
    Ramp(l.metalHue, l.metalSat, l.metalVal, p.horn);
    p.eyeWhite = Hsv(220, 0.04f, 1.0f);
    p.pupil = Hsv(255, 0.55f, 0.12f);
    p.glow = Hsv(l.glowHue, 0.8f, 1.0f);
    p.mouth = Hsv(350, 0.6f, 0.22f);
    p.tooth = Hsv(45, 0.08f, 1.0f);
    p.outline = Hsv(l.robeHue, 0.5f, 0.1f);
    return p;
}

// Each painter passes a fixed seed, so a picture does not change from run to run. The two knights
// share seed 1; the other pictures have a number each.
CreatureCanvas Canvas(std::uint32_t seed) {
    return CreatureCanvas(kSize, 2.0f, 0.0f, 0.0f, seed);
}

// Must be the last step, because the right half is made from what the canvas holds when Mirror
// runs.
Image Finish(CreatureCanvas& c, const Look& look) {
    c.Mirror();
    return c.Render(PaletteOf(look));
}

// Two legs from `top` down to the ground and a pair of shoes, and the shadow the figure casts:
// a standing person, not a torso floating before the backdrop.
void Legs(CreatureCanvas& c, float top, float gap, Part trousers) {
    c.Limb(kCx - gap - 2.0f, top, kCx - gap - 2.2f, 44.0f, 2.1f, 1.8f, trousers, Paint::Under);
    // Part::Mouth is borrowed for its fixed dark colour, which no Look changes; boots, a beard and
    // a hood opening use it too.
    c.Ellipse(kCx - gap - 2.8f, 45.0f, 3.0f, 1.7f, Part::Mouth);
    c.Ellipse(kCx, 46.8f, 13.0f, 1.3f, Part::Pupil, Paint::Under);
}

// A person in a knee-long robe over trousers, arms folded before them: the base of most
// characters. A statue's robe falls to its plinth instead.
void Robed(CreatureCanvas& c, float shoulders, float hem, bool legs = true) {
    // Jitter is still 0 after the call, so a caller that wants rough edges must set it again.
    c.SetJitter(0);
    // With legs the robe ends at 37.5, two units below the leg tops at 35.5, so no gap shows.
    // Without them it falls to 46, in front of the plinth Statue has drawn from 42 to 47.
    const float bottom = legs ? 37.5f : 46.0f;
    if (legs) {
        Legs(c, 35.5f, 1.0f, Part::Wing);
    }
    c.Polygon({kCx - shoulders, 20, kCx, 19, kCx, bottom, kCx - hem, bottom}, Part::Body);
    c.Limb(kCx - shoulders + 1, 22, kCx - 4, 31, 2.4f, 2.2f, Part::Limb);
    c.Ellipse(kCx - 2.5f, 31.5f, 2.4f, 2.0f, Part::Belly);
    c.Rect(kCx - shoulders + 1.5f, 33, kCx, 35, Part::Horn);
    c.Limb(kCx - 2, 36, kCx - 3, bottom - 1, 0.4f, 0.4f, Part::Spot, Paint::Inside);
}

// Draws the head and one eye; the mirror supplies the other. For y = 13 and r = 5 the eye spans x
// 21.25 to 22.75 and y 12.6 to 13.8, a patch that hair and beards added later have to leave free.
void Face(CreatureCanvas& c, float y, float r, bool eyesGlow) {
    c.Ellipse(kCx, y, r, r * 1.1f, Part::Belly);
    if (eyesGlow) {
        c.Ellipse(kCx - r * 0.42f, y, 0.8f, 0.6f, Part::EyeGlow);
    } else {
        c.Rect(kCx - r * 0.55f, y - 0.4f, kCx - r * 0.25f, y + 0.8f, Part::Pupil);
    }
}

// Both knights share armour, sword and pose; the flag changes only the head and the colours. The
// hand is drawn after the blade so that it closes over it.
Image Knight(bool ending) {
    CreatureCanvas c = Canvas(1);
    c.Polygon({kCx - 10, 19, kCx, 19, kCx, 46, kCx - 16, 46}, Part::Wing, Paint::Under);
    c.Rect(kCx - 7.5f, 33, kCx - 2.5f, 44, Part::Limb);
    c.Ellipse(kCx - 5.5f, 45, 3.2f, 1.8f, Part::Horn);  // sabatons
    c.Ellipse(kCx, 46.8f, 14.0f, 1.3f, Part::Pupil, Paint::Under);
    c.Polygon({kCx - 9.5f, 19, kCx, 19, kCx, 35, kCx - 7, 35}, Part::Body);
    c.Ellipse(kCx - 9.5f, 20.5f, 4.5f, 3.6f, Part::Horn);
    c.Limb(kCx - 10.5f, 23, kCx - 5, 30, 2.1f, 2.0f, Part::Limb);
    c.Rect(kCx - 1.5f, 27, kCx, 46, Part::Horn);
    c.Rect(kCx - 5.5f, 25.5f, kCx, 27.5f, Part::Horn);
    c.Ellipse(kCx - 3, 29, 2.3f, 2.0f, Part::Limb);
    c.Ellipse(kCx - 5, 24, 2.2f, 2.2f, Part::Spot, Paint::Inside);
    if (ending) {
        // Bare-headed at the end of the climb.
        Face(c, 13, 5, false);
        c.Ellipse(kCx, 9.5f, 5.6f, 3.5f, Part::Spot, Paint::Over);
        c.Ellipse(kCx - 4.5f, 13, 1.4f, 3.5f, Part::Spot);
    } else {
        c.Ellipse(kCx, 12.5f, 6, 7, Part::Body);
        c.Rect(kCx - 4.6f, 12, kCx, 13.6f, Part::Mouth);
        c.Rect(kCx - 0.8f, 13.6f, kCx, 17.5f, Part::Mouth, Paint::Inside);
        c.Curve(kCx, 6, kCx - 3, 2, kCx - 8, 7, 1.6f, 0.7f, Part::Spot, Paint::Under);
        c.Limb(kCx, 6.5f, kCx, 4, 1.8f, 1.4f, Part::Spot);
    }
    Look look{215, 0.12f, 0.88f};
    look.cloakHue = ending ? 45 : 222;
    look.cloakSat = ending ? 0.55f : 0.6f;
    look.cloakVal = ending ? 0.85f : 0.55f;
    // Spot colours the chest emblem as well as the plume or the hair, so these three values change
    // both at once.
    look.accentHue = ending ? 40 : 352;
    look.accentSat = ending ? 0.45f : 0.7f;
    look.accentVal = ending ? 0.85f : 0.7f;
    return Finish(c, look);
}

Image Innkeeper() {
    CreatureCanvas c = Canvas(2);
    Robed(c, 9, 12);
    Face(c, 13, 5, false);
    c.Polygon({kCx - 4.5f, 15, kCx, 15, kCx, 22, kCx - 2, 20}, Part::Spot);  // a long beard
    c.Ellipse(kCx, 8.8f, 5.4f, 2.8f, Part::Spot);
    // A lantern held before the chest.
    c.Limb(kCx, 28, kCx, 31, 0.4f, 0.4f, Part::Horn);
    c.Rect(kCx - 2.6f, 31, kCx, 36, Part::Horn);
    c.Rect(kCx - 1.8f, 32, kCx, 35, Part::EyeGlow);
    Look look{30, 0.35f, 0.45f};
    look.skinHue = 200, look.skinSat = 0.08f, look.skinVal = 0.85f;  // the pallor of the dead
    look.accentHue = 0, look.accentSat = 0.0f, look.accentVal = 0.85f;
    look.glowHue = 40;
    return Finish(c, look);
}

Image Statue(bool goddess) {
    CreatureCanvas c = Canvas(goddess ? 3 : 4);
    c.SetJitter(0);
    c.Rect(kCx - 13, 42, kCx, 47, Part::Horn);
    if (goddess) {
        c.Curve(kCx - 6, 20, kCx - 20, 6, kCx - 22, 26, 2.5f, 1.0f, Part::Wing, Paint::Under);
        c.Polygon({kCx - 6, 18, kCx - 21, 8, kCx - 20, 30, kCx - 8, 30}, Part::Wing, Paint::Under);
        Robed(c, 7.5f, 11, false);
        Face(c, 13, 4.5f, false);
        c.Ellipse(kCx, 11.5f, 5.5f, 5.2f, Part::Spot, Paint::Under);
        c.Limb(kCx - 5, 14, kCx - 6.5f, 24, 1.4f, 1.0f, Part::Spot, Paint::Under);
        c.Ellipse(kCx, 4, 6, 1.6f, Part::EyeGlow);
        // Cuts the middle out of the glowing disc to leave a halo. The hole spans y 3.3 to 4.7 and
        // the hair starts at 6.3; a lower halo would cut into the head.
        c.Ellipse(kCx, 4, 4.2f, 0.7f, Part::None, Paint::Cut);
    } else {
        c.Polygon({kCx - 7, 18, kCx - 22, 4, kCx - 21, 16, kCx - 23, 28, kCx - 9, 30}, Part::Wing,
                  Paint::Under);
        c.Ellipse(kCx, 31, 10, 11, Part::Body);
        c.Limb(kCx - 8, 34, kCx - 10, 42, 3, 2.6f, Part::Limb);
        c.Limb(kCx - 8, 24, kCx - 13, 34, 2.2f, 1.8f, Part::Limb);
        c.Ellipse(kCx, 15, 7, 6.5f, Part::Body);
        c.Curve(kCx - 4, 10, kCx - 10, 6, kCx - 9, 0.5f, 2.0f, 0.5f, Part::Horn, Paint::Under);
        c.Ellipse(kCx - 3, 14.5f, 1.4f, 1.0f, Part::EyeGlow);
        c.Ellipse(kCx, 19, 3.5f, 1.4f, Part::Mouth, Paint::Inside);
        c.Polygon({kCx - 2.6f, 18, kCx - 1.4f, 18, kCx - 2, 20.5f}, Part::Tooth);
    }
    Look look{goddess ? 45.0f : 265.0f, goddess ? 0.06f : 0.15f, goddess ? 0.92f : 0.45f};
    // Skin, accent and cloak are shades of the robe, so the figure looks like one block of stone.
    // For the goddess, 0.92 gives 0.966, 0.736 and 0.828. A robe value above about 0.95 would push
    // the skin past 1.
    look.skinHue = look.robeHue, look.skinSat = look.robeSat, look.skinVal = look.robeVal * 1.05f;
    look.accentHue = look.robeHue, look.accentSat = look.robeSat,
    look.accentVal = look.robeVal * 0.8f;
    look.cloakHue = look.robeHue, look.cloakSat = look.robeSat, look.cloakVal = look.robeVal * 0.9f;
    look.metalHue = 30, look.metalSat = 0.1f, look.metalVal = 0.55f;
    look.glowHue = goddess ? 50.0f : 0.0f;
    return Finish(c, look);
}

// Jitter roughens the body and arms and is switched off for the hollow face and the eyes. The
// zigzag hem and the missing legs make the figure float.
Image BloodShadow() {
    CreatureCanvas c = Canvas(5);
    c.SetJitter(0.5f);
    c.Polygon({kCx - 9, 17, kCx, 17, kCx, 41, kCx - 6, 45, kCx - 10, 40, kCx - 14, 44}, Part::Body);
    c.Ellipse(kCx, 14, 8, 8.5f, Part::Body);
    c.Limb(kCx - 8, 24, kCx - 14, 31, 2.0f, 1.2f, Part::Limb, Paint::Under);
    c.SetJitter(0);
    c.Ellipse(kCx, 15.5f, 4.6f, 5, Part::Mouth, Paint::Inside);
    c.Ellipse(kCx - 2, 15, 1.0f, 1.2f, Part::EyeGlow);
    Look look{355, 0.7f, 0.45f};
    look.glowHue = 0;
    return Finish(c, look);
}

// Pack, robe, purse and face are common to both; only the headgear, the merchant's beard and some
// colours differ. The pack reaches x = 10 while the robe's edge is near 14 there, so it shows past
// the body.
Image Trader(bool peddler) {
    CreatureCanvas c = Canvas(peddler ? 6 : 7);
    c.SetJitter(0.3f);
    c.Ellipse(kCx, 25, 14, 11, Part::Wing, Paint::Under);  // the pack on the back
    c.SetJitter(0);
    Robed(c, 9, 11);
    c.Ellipse(kCx - 7, 37, 3.2f, 3.5f, Part::Spot);  // a purse at the belt
    Face(c, 13.5f, 4.8f, false);
    if (peddler) {
        c.Ellipse(kCx, 9, 12, 2.4f, Part::Horn);
        c.Ellipse(kCx, 6.5f, 5.2f, 3.6f, Part::Horn);
    } else {
        c.Ellipse(kCx, 12.5f, 7, 7.5f, Part::Wing, Paint::Under);
        c.Polygon({kCx - 7, 12, kCx, 3, kCx, 12}, Part::Wing, Paint::Under);
        c.Ellipse(kCx, 18, 3.2f, 1.4f, Part::Spot);
    }
    Look look{peddler ? 100.0f : 28.0f, 0.4f, 0.6f};
    look.cloakHue = 30, look.cloakSat = 0.45f, look.cloakVal = 0.5f;
    // The peddler's hat is drawn in the metal slot, so that slot gets a duller colour for him, and
    // his belt takes it too.
    look.metalHue = peddler ? 35.0f : 44.0f;
    look.metalSat = peddler ? 0.4f : 0.6f;
    look.metalVal = peddler ? 0.7f : 0.95f;
    return Finish(c, look);
}

// Uses no Face: the hood comes first, then its dark opening, then the mask and the eye, each over
// the last. The opening would hide the eye if it came later.
Image Hunter() {
    CreatureCanvas c = Canvas(8);
    c.SetJitter(0);
    c.Limb(kCx - 15, 8, kCx - 3, 40, 0.8f, 0.8f, Part::Horn, Paint::Under);  // crossed bows
    c.Polygon({kCx - 9, 19, kCx, 19, kCx, 41, kCx - 13, 41}, Part::Wing, Paint::Under);
    Robed(c, 8.5f, 9);
    c.Ellipse(kCx, 12.5f, 6.8f, 7.5f, Part::Wing);
    c.Polygon({kCx - 6.8f, 12, kCx, 2.5f, kCx, 12}, Part::Wing);
    c.Ellipse(kCx, 14, 4.2f, 4.2f, Part::Mouth);
    c.Rect(kCx - 4, 15.5f, kCx, 18.5f, Part::Spot);  // a mask over the mouth
    c.Ellipse(kCx - 1.8f, 13.3f, 0.9f, 0.6f, Part::EyeGlow);
    Look look{100, 0.3f, 0.35f};
    look.cloakHue = 110, look.cloakSat = 0.35f, look.cloakVal = 0.35f;
    look.accentHue = 20, look.accentSat = 0.4f, look.accentVal = 0.5f;
    look.metalHue = 28, look.metalSat = 0.5f, look.metalVal = 0.6f;
    look.glowHue = 55;
    return Finish(c, look);
}

// One large eye replaces the face. It is centred on the axis, so mirroring does not double it, and
// the 0.6-wide pupil becomes a slit of 1.2.
Image Observer() {
    CreatureCanvas c = Canvas(9);
    c.SetJitter(0);
    Robed(c, 8, 13);
    c.Ellipse(kCx, 13, 7.5f, 7.5f, Part::Wing);
    c.Ellipse(kCx, 13.5f, 5.5f, 4.5f, Part::EyeWhite);
    c.Ellipse(kCx, 13.5f, 2.8f, 2.8f, Part::EyeGlow);
    c.Rect(kCx - 0.6f, 11, kCx, 16, Part::Pupil);
    for (int i = 0; i < 4; ++i) {
        // Gives lights at (14, 10), (13.5, 17), (13, 24) and (12.5, 31), eight after mirroring.
        // The lowest is partly hidden behind the widening robe.
        c.Ellipse(kCx - 10 - i * 0.5f, 10 + i * 7, 1.6f, 1.6f, Part::EyeGlow, Paint::Under);
    }
    Look look{275, 0.35f, 0.4f};
    look.cloakHue = 280, look.cloakSat = 0.4f, look.cloakVal = 0.3f;
    look.glowHue = 300;
    return Finish(c, look);
}

// Both smiths share one body, and its half width w also places the arms: the shoulder is at x = 12
// for the cyclops and 15 for the blacksmith. Jitter is on for legs, body and arms only, and each
// setting lasts until the next.
Image Smith(bool cyclops) {
    CreatureCanvas c = Canvas(cyclops ? 10 : 11);
    c.SetJitter(0.3f);
    const float w = cyclops ? 14.0f : 11.0f;
    // Sturdy legs in boots, set wide.
    c.Limb(kCx - 6.5f, 33, kCx - 7.5f, 43.5f, 3.0f, 2.6f, Part::Wing);
    c.SetJitter(0);
    c.Ellipse(kCx - 8.3f, 45, 3.8f, 1.9f, Part::Mouth);
    c.Ellipse(kCx, 46.8f, 15.0f, 1.3f, Part::Pupil, Paint::Under);
    c.SetJitter(0.3f);
    c.Ellipse(kCx, 27, w, 9.5f, Part::Body);
    c.SetJitter(0);
    c.Polygon({kCx - 7, 23, kCx, 23, kCx, 38, kCx - 6, 36.5f}, Part::Spot);  // a leather apron
    // The great hammer stands head down between his boots; both hands rest on its handle.
    c.Rect(kCx - 1.0f, 27, kCx, 41, Part::Limb);
    c.Rect(kCx - 3.8f, 40.5f, kCx, 46.5f, Part::Horn);
    c.SetJitter(0.3f);
    c.Limb(kCx - w + 2, 22, kCx - w + 1, 29, 3.2f, 2.9f, Part::Limb);
    c.Limb(kCx - w + 1, 29, kCx - 3.0f, 30.5f, 2.9f, 2.4f, Part::Limb);
    c.SetJitter(0);
    c.Ellipse(kCx - 2.2f, 30.0f, 2.6f, 2.4f, Part::Belly);
    if (cyclops) {
        c.Ellipse(kCx, 13, 9, 8.5f, Part::Belly);
        c.Ellipse(kCx, 12.5f, 3.6f, 3.2f, Part::EyeWhite);
        c.Ellipse(kCx, 12.8f, 1.8f, 1.9f, Part::Pupil);
        c.Curve(kCx - 3, 6, kCx - 6, 2, kCx - 3, 0.5f, 1.5f, 0.4f, Part::Horn, Paint::Under);
        c.Ellipse(kCx, 18, 4, 1.4f, Part::Mouth, Paint::Inside);
        c.Polygon({kCx - 2.8f, 17.4f, kCx - 1.6f, 17.4f, kCx - 2.2f, 19.6f}, Part::Tooth);
    } else {
        Face(c, 12.5f, 5.2f, false);
        c.Polygon({kCx - 5.5f, 14, kCx, 14, kCx, 24, kCx - 3, 21}, Part::Mouth);  // a dark beard
        c.Ellipse(kCx, 8.2f, 5.5f, 2.6f, Part::Mouth);
    }
    Look look{cyclops ? 10.0f : 20.0f, cyclops ? 0.35f : 0.45f, cyclops ? 0.6f : 0.55f};
    if (cyclops) {
        look.skinHue = 95, look.skinSat = 0.3f, look.skinVal = 0.7f;
    }
    look.accentHue = 25, look.accentSat = 0.55f, look.accentVal = 0.45f;
    look.metalHue = 215, look.metalSat = 0.1f, look.metalVal = 0.7f;
    return Finish(c, look);
}

// The two plinth steps overlap between y 41 and 41.5 so that no line opens between them. The
// lights at y 16, 23 and 30 sit beside the axis and become three pairs.
Image WarpStone() {
    CreatureCanvas c = Canvas(12);
    c.SetJitter(0);
    c.Rect(kCx - 14, 41, kCx, 47, Part::Horn);
    c.Rect(kCx - 11, 37, kCx, 41.5f, Part::Horn);
    c.Polygon({kCx - 8, 37, kCx - 6, 10, kCx, 2, kCx, 37}, Part::Body);
    c.Polygon({kCx - 4, 34, kCx - 3, 14, kCx, 9, kCx, 34}, Part::Belly);
    for (int i = 0; i < 3; ++i) {
        c.Ellipse(kCx - 2, 16 + i * 7, 1.4f, 1.4f, Part::EyeGlow);
    }
    Look look{200, 0.55f, 0.85f};
    look.skinHue = 190, look.skinSat = 0.25f, look.skinVal = 1.0f;
    look.metalHue = 30, look.metalSat = 0.1f, look.metalVal = 0.5f;
    look.glowHue = 180;
    return Finish(c, look);
}

// Layered like the knight, with wings and cloak behind and the hand over the blade. Wings and
// cloak are both Part::Wing and so share one colour.
Image LastBoss() {
    CreatureCanvas c = Canvas(13);
    c.SetJitter(0);
    c.Polygon({kCx - 8, 20, kCx - 23, 2, kCx - 20, 18, kCx - 23, 34, kCx - 10, 30}, Part::Wing,
              Paint::Under);
    c.Polygon({kCx - 11, 19, kCx, 19, kCx, 46, kCx - 17, 46}, Part::Wing, Paint::Under);
    c.Rect(kCx - 8, 34, kCx - 3, 46, Part::Limb);
    c.Polygon({kCx - 11, 19, kCx, 19, kCx, 36, kCx - 8, 36}, Part::Body);
    c.Ellipse(kCx - 11, 20, 5.5f, 4.5f, Part::Horn);
    c.Limb(kCx - 12, 16, kCx - 15, 9, 1.5f, 0.3f, Part::Horn);
    c.Limb(kCx - 12, 23, kCx - 6, 31, 2.3f, 2.0f, Part::Limb);
    c.Rect(kCx - 1.8f, 26, kCx, 47, Part::Spot);
    c.Rect(kCx - 6.5f, 24.5f, kCx, 26.8f, Part::Horn);
    c.Ellipse(kCx - 3.2f, 28, 2.4f, 2.1f, Part::Limb);
    c.Ellipse(kCx, 12, 6.5f, 7.5f, Part::Body);
    c.Curve(kCx - 4.5f, 8, kCx - 11, 4, kCx - 10, -2, 2.0f, 0.5f, Part::Horn, Paint::Under);
    c.Rect(kCx - 5, 11.5f, kCx, 13.2f, Part::Mouth);
    c.Ellipse(kCx - 2.6f, 12.3f, 1.1f, 0.8f, Part::EyeGlow);
    c.Ellipse(kCx - 5, 24, 2.6f, 2.6f, Part::EyeGlow, Paint::Inside);
    Look look{350, 0.6f, 0.35f};
    look.cloakHue = 355, look.cloakSat = 0.75f, look.cloakVal = 0.5f;
    look.accentHue = 0, look.accentSat = 0.85f, look.accentVal = 0.8f;
    look.metalHue = 40, look.metalSat = 0.55f, look.metalVal = 0.75f;
    look.glowHue = 0;
    return Finish(c, look);
}

// The ledger goes on last so that it covers the folded hands. Its page is one unit smaller than
// the cover, which leaves a border.
Image WarehouseKeeper() {
    CreatureCanvas c = Canvas(14);
    Robed(c, 9, 10);
    Face(c, 13, 5, false);
    c.Ellipse(kCx, 9, 5.6f, 3, Part::Spot);
    c.Rect(kCx - 4.8f, 12.3f, kCx - 1, 13.8f, Part::Horn);  // spectacles
    // A ledger held in both hands.
    c.Rect(kCx - 6, 27, kCx, 34, Part::Wing);
    c.Rect(kCx - 5, 28, kCx, 33, Part::EyeWhite);
    Look look{215, 0.4f, 0.5f};
    look.accentHue = 0, look.accentSat = 0.0f, look.accentVal = 0.75f;
    look.cloakHue = 10, look.cloakSat = 0.55f, look.cloakVal = 0.45f;
    return Finish(c, look);
}

}  // namespace

void WriteCharacters(AssetSink& sink) {
    sink.WritePng("Images/NPC/Knight", Knight(false));
    sink.WritePng("Images/NPC/EndingKnight", Knight(true));
    sink.WritePng("Images/NPC/WarehouseKeeper", WarehouseKeeper());
    sink.WritePng("Images/NPC/Innkeeper", Innkeeper());
    sink.WritePng("Images/NPC/GoddessStatue", Statue(true));
    sink.WritePng("Images/NPC/EvilStatue", Statue(false));
    sink.WritePng("Images/NPC/BloodShadow", BloodShadow());
    sink.WritePng("Images/NPC/Merchant", Trader(false));
    sink.WritePng("Images/NPC/Peddler", Trader(true));
    sink.WritePng("Images/NPC/Hunter", Hunter());
    sink.WritePng("Images/NPC/Observer", Observer());
    sink.WritePng("Images/NPC/Cyclops", Smith(true));
    sink.WritePng("Images/NPC/Blacksmith", Smith(false));
    sink.WritePng("Images/NPC/WarpStone", WarpStone());
    sink.WritePng("Images/NPC/LastBoss", LastBoss());
}

}  // namespace bs::assets
