/*
 * Draws the fifteen lower body plans, one function for each, and hands the six upper ones on to
 * their own drawing code. Coordinates are in a 48-unit grid with the centre line at x = 24; plans
 * fill the left half, and shapes touching the centre line are completed when the painter mirrors
 * the canvas. Order is layering: later shapes cover earlier ones, while those painted Under go
 * behind. Jitter is canvas state that lasts until it is set again, and the shared helpers change
 * it, so a plan sets its own value after calling one. Proportions come from the creature's
 * generator, so a new random draw alters the choices after it.
 */
#include "monster_shapes.h"

#include <cmath>

#include "monster_shape_parts.h"
#include "monster_shapes_upper.h"

namespace bs::assets {
namespace shape_parts {

// For attribute 2 the split is 60 to 40 between Glow and Hollow. Otherwise rolls 0 to 3 give
// Round, 4 to 6 Glow and 7 to 9 Slit; Hollow is not among these.
EyeStyle PickEyes(ShapeContext& ctx) {
    if (ctx.attribute == 2) {
        return ctx.rng.Chance(0.6f) ? EyeStyle::Glow : EyeStyle::Hollow;
    }
    const int r = ctx.rng.Int(0, 9);
    if (r < 4) {
        return EyeStyle::Round;
    }
    return r < 7 ? EyeStyle::Glow : EyeStyle::Slit;
}

// Draws the left eye and leaves the right one to the mirroring, with jitter left at 0. All styles
// but Slit's pupil scale with `size`, and the dark parts come after the light ones where they must
// lie on top.
void Eyes(ShapeContext& ctx, EyeStyle style, float off, float y, float size) {
    CreatureCanvas& c = ctx.canvas;
    const float x = kCx - off;
    c.SetJitter(0);
    switch (style) {
        case EyeStyle::Round:
            c.Ellipse(x, y, size, size * 1.15f, Part::EyeWhite);
            // The pupil is shifted towards the centre line and down, so after mirroring both eyes
            // look inwards at the same point. For size 2 the shift is 0.6 across and 0.4 down.
            c.Ellipse(x + size * 0.3f, y + size * 0.2f, size * 0.55f, size * 0.7f, Part::Pupil);
            break;
        case EyeStyle::Glow:
            c.Ellipse(x, y, size * 0.9f, size * 0.65f, Part::EyeGlow);
            // A brow slanting down towards the centre makes the stare angry.
            c.Limb(x - size * 1.1f, y - size * 1.2f, x + size * 1.1f, y - size * 0.55f, 0.55f,
                   0.55f, Part::Mouth, Paint::Inside);
            break;
        case EyeStyle::Slit:
            c.Ellipse(x, y, size, size * 0.85f, Part::EyeGlow);
            // The slit has a fixed width of 0.9, so it stays visible in small eyes.
            c.Rect(x - 0.45f, y - size * 0.85f, x + 0.45f, y + size * 0.85f, Part::Pupil);
            break;
        case EyeStyle::Hollow:
            // The dark socket is larger than the nominal size, and the small glow must follow it
            // to show inside.
            c.Ellipse(x, y, size * 1.25f, size * 1.1f, Part::Mouth);
            c.Ellipse(x + 0.2f, y + 0.2f, size * 0.5f, size * 0.45f, Part::EyeGlow);
            break;
    }
}

// `width` is half the mouth, measured from the centre line. Takes one random number for the kind
// and leaves jitter at 0.
void Mouth(ShapeContext& ctx, float y, float width) {
    CreatureCanvas& c = ctx.canvas;
    c.SetJitter(0);
    const int kind = ctx.rng.Int(0, 2);
    if (kind == 0) {
        c.Ellipse(kCx, y, width, width * 0.45f, Part::Mouth, Paint::Inside);
        // Teeth hang from the upper edge every 2 units. A width of 4 puts them at 21 and 23, which
        // makes four after mirroring.
        for (float t = kCx - width + 1.0f; t < kCx; t += 2.0f) {
            c.Polygon({t - 0.6f, y - width * 0.45f, t + 0.6f, y - width * 0.45f, t, y + 0.4f},
                      Part::Tooth);
        }
    } else if (kind == 1) {
        c.Limb(kCx - width, y, kCx, y + 0.6f, 0.55f, 0.55f, Part::Mouth, Paint::Inside);
        // One fang at 60 percent of the half width, reaching 2.6 below the lip; its twin comes
        // from the mirroring.
        c.Polygon({kCx - width * 0.6f - 0.7f, y, kCx - width * 0.6f + 0.7f, y, kCx - width * 0.6f,
                   y + 2.6f},
                  Part::Tooth);
    } else {
        c.Curve(kCx - width * 0.8f, y - 0.6f, kCx - width * 0.4f, y + 0.8f, kCx, y + 0.8f, 0.55f,
                0.55f, Part::Mouth, Paint::Inside);
    }
}

// (x, y) is the root. The tip ends `length` above it and 1.2 times `spread` outwards: root (21,
// 10), length 5 and spread 2 give a tip at (18.6, 5). Painted Under, the root hides behind a head
// already drawn, and jitter stays at 0 afterwards.
void Horns(ShapeContext& ctx, float x, float y, float length, float spread) {
    ctx.canvas.SetJitter(0);
    ctx.canvas.Curve(x, y, x - spread, y - length * 0.4f, x - spread * 1.2f, y - length, 1.9f,
                     0.45f, Part::Horn, Paint::Under);
}

// One kind in three draws nothing, so some creatures stay plain. `halfWidth` has to exceed 1 for
// the spot range to make sense. Jitter is left at 0.4, which callers must reset before drawing
// fine shapes.
void Markings(ShapeContext& ctx, float top, float bottom, float halfWidth) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    c.SetJitter(0.4f);
    const int kind = rng.Int(0, 2);
    if (kind == 0) {
        // Counting down lets the random count be drawn once; as a loop condition it would be drawn
        // again on each pass.
        for (int i = rng.Int(2, 4); i > 0; --i) {
            c.Ellipse(kCx - rng.Range(1.0f, halfWidth), rng.Range(top, bottom),
                      rng.Range(1.0f, 2.2f), rng.Range(1.0f, 2.0f), Part::Spot, Paint::Inside);
        }
    } else if (kind == 1) {
        for (float y = top; y < bottom; y += rng.Range(2.8f, 4.0f)) {
            // Stripes start 2 units beyond the given half width and are painted Inside, so they
            // run to the body's edge without a gap. For a half width of 7 they go from x = 15 to
            // 21.55.
            c.Limb(kCx - halfWidth - 2, y + 1.2f, kCx - halfWidth * 0.35f, y, 0.8f, 0.5f,
                   Part::Spot, Paint::Inside);
        }
    }
}

}  // namespace shape_parts

namespace {

using namespace shape_parts;

// Grid rows count downwards, so in the loops below an angle of 0.5 pi points down, pi points left
// and 1.5 pi points up. The left half lies between the first and the last of these.
constexpr float kPi = 3.14159265f;

// Builds a dome that rests on the ground line: the centre is placed at 45 - ry, so a flat slime
// and a tall one both end at row 45.
void Slime(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    const float rx = rng.Range(13, 19), ry = rng.Range(9, 13);
    const float cy = 45 - ry;
    c.SetJitter(1.0f);
    c.Ellipse(kCx, cy, rx, ry, Part::Body);
    if (rng.Chance(0.5f)) {
        // A tapering peak that starts 3 units inside the dome, so that the two join without a
        // notch.
        c.Limb(kCx, cy - ry + 3, kCx, cy - ry - rng.Range(3, 6), 4.5f, 0.8f, Part::Body);
    }
    // Jitter of 1 lets the body's lower edge bulge past the ground; this cut flattens it. It spans
    // the full width, so anything meant to reach lower has to be drawn later.
    c.Rect(0, 45.2f, 48, 48, Part::None, Paint::Cut);
    if (rng.Chance(0.5f)) {
        c.Ellipse(kCx, cy + ry * 0.35f, rx * 0.6f, ry * 0.45f, Part::Belly, Paint::Inside);
    }
    c.SetJitter(0);
    for (int i = rng.Int(1, 3); i > 0; --i) {
        c.Ellipse(kCx - rng.Range(2, rx - 3), cy + rng.Range(-ry * 0.2f, ry * 0.6f),
                  rng.Range(0.9f, 1.6f), rng.Range(0.9f, 1.6f), Part::Spot, Paint::Inside);
    }
    // A small highlight high on the side of the dome, painted after the spots so that it covers
    // them.
    c.Ellipse(kCx - rx * 0.55f, cy - ry * 0.55f, 1.6f, 1.0f, Part::Belly, Paint::Inside);
    if (rng.Chance(0.3f)) {
        c.Curve(kCx - 3, cy - ry + 1, kCx - 5, cy - ry - 5, kCx - 8, cy - ry - 6, 0.8f, 0.6f,
                Part::Limb, Paint::Under);
        c.Ellipse(kCx - 8.5f, cy - ry - 6.5f, 1.6f, 1.6f, Part::EyeGlow);
    }
    const EyeStyle eyes = ctx.attribute == 2 ? EyeStyle::Glow : EyeStyle::Round;
    Eyes(ctx, eyes, rng.Range(3.8f, 6.0f), cy - ry * 0.15f, rng.Range(2.0f, 2.8f));
    Mouth(ctx, cy + ry * 0.3f, rng.Range(2.5f, 4.5f));
}

// Works from back to front: body, legs and claws, an optional mane, then the head with ears or
// horns, and the face last. `hw`, `hh` and `hy` give the head's half width, half height and centre
// row, and the facial parts are fractions of them, so the face scales with the head.
void Beast(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    const float bw = rng.Range(10, 14), bh = rng.Range(8, 11);
    const float hw = rng.Range(8.5f, 11.5f), hh = rng.Range(7.5f, 9.5f);
    const float hy = rng.Range(16, 20);
    c.SetJitter(0.9f);
    c.Ellipse(kCx, 34, bw, bh, Part::Body);
    const float lx = kCx - bw * 0.6f;
    c.Limb(lx, 36, lx - rng.Range(0, 3), 44, 3.1f, 2.6f, Part::Limb);
    c.Ellipse(lx - 1.5f, 44.5f, 3.4f, 1.9f, Part::Limb);
    c.SetJitter(0);
    for (int i = 0; i < 2; ++i) {
        c.Limb(lx - 3.5f + i * 1.6f, 45, lx - 3.8f + i * 1.6f, 46.5f, 0.5f, 0.4f, Part::Horn);
    }
    if (rng.Chance(0.45f)) {
        c.SetJitter(1.2f);
        // Fifteen strands sweep from just past straight down, round the left side, to just past
        // straight up. They start at the head's centre and go behind the body, and the head drawn
        // next covers their inner ends.
        for (float a = 0.55f * kPi; a <= 1.55f * kPi; a += 0.22f) {
            c.Limb(kCx, hy, kCx + std::cos(a) * (hw + 5), hy + std::sin(a) * (hh + 4), 4.5f, 1.0f,
                   Part::Spot, Paint::Under);
        }
    }
    c.SetJitter(0.7f);
    c.Ellipse(kCx, hy, hw, hh, Part::Body);
    c.SetJitter(0);
    if (rng.Chance(0.55f)) {
        const float tip = rng.Range(5, 8);
        // The outer ear goes behind the head; the inner one is drawn on top in the belly colour,
        // with its tip 3 units lower so that a rim of body colour remains.
        c.Polygon({kCx - hw * 0.95f, hy - hh * 0.2f, kCx - hw * 0.3f, hy - hh * 0.85f,
                   kCx - hw * 1.15f, hy - hh - tip},
                  Part::Body, Paint::Under);
        c.Polygon({kCx - hw * 0.85f, hy - hh * 0.45f, kCx - hw * 0.5f, hy - hh * 0.8f,
                   kCx - hw * 1.0f, hy - hh - tip + 3},
                  Part::Belly);
    } else {
        Horns(ctx, kCx - hw * 0.5f, hy - hh * 0.7f, rng.Range(6, 10), rng.Range(4, 7));
    }
    c.Ellipse(kCx, hy + hh * 0.45f, hw * 0.5f, hh * 0.38f, Part::Belly, Paint::Inside);
    c.Ellipse(kCx, hy + hh * 0.2f, 1.7f, 1.0f, Part::Mouth);
    c.Limb(kCx - hw * 0.38f, hy + hh * 0.66f, kCx, hy + hh * 0.74f, 0.5f, 0.5f, Part::Mouth,
           Paint::Inside);
    c.Polygon({kCx - hw * 0.32f, hy + hh * 0.62f, kCx - hw * 0.32f + 1.3f, hy + hh * 0.62f,
               kCx - hw * 0.32f + 0.6f, hy + hh * 0.62f + 2.6f},
              Part::Tooth);
    if (rng.Chance(0.5f)) {
        Markings(ctx, 29, 40, bw * 0.8f);
    }
    // Comes after the markings so that the belly patch covers spots or stripes crossing it.
    c.Ellipse(kCx, 36, bw * 0.45f, bh * 0.55f, Part::Belly, Paint::Inside);
    Eyes(ctx, PickEyes(ctx), hw * 0.45f, hy - hh * 0.15f, rng.Range(1.7f, 2.3f));
}

// Draws one wing from a shoulder at x = 20 to the given tip, for both the Winged and the Dragon
// plan. Callers use it before their body, which then covers the wing's root. Jitter is left at 0.
void Wings(ShapeContext& ctx, float shoulderY, float tipX, float tipY, float bottomY,
           bool feathered) {
    CreatureCanvas& c = ctx.canvas;
    const float sx = kCx - 4;
    c.SetJitter(0);
    if (feathered) {
        c.Polygon({sx, shoulderY - 2, (sx + tipX) * 0.5f, tipY + 1, tipX, tipY, tipX + 2, tipY + 6,
                   sx, shoulderY + 6},
                  Part::Wing, Paint::Under);
        // Five feathers hang along a line from the wing's tip to the shoulder. Their ends rise by
        // 5 units from the tip to the body and turn from slanting outwards to slightly inwards.
        for (int i = 0; i < 5; ++i) {
            const float t = i / 4.0f;
            const float x0 = tipX + 1 + (sx - tipX - 1) * t;
            const float y0 = tipY + 4 + (shoulderY + 3 - tipY - 4) * t;
            c.Limb(x0, y0, x0 - 1.5f + t * 2, bottomY - t * 5, 2.2f, 0.8f, Part::Wing,
                   Paint::Under);
        }
        return;
    }
    std::vector<float> points = {sx, shoulderY - 1, (sx + tipX) * 0.5f + 1, tipY + 1, tipX, tipY};
    const float endX = sx, endY = shoulderY + 8;
    // The membrane's lower edge runs from this outer point back to (endX, endY) below the
    // shoulder.
    const float lowX = tipX + 1, lowY = bottomY;
    points.insert(points.end(), {lowX, lowY});
    constexpr int kScallops = 3;
    // Each pass adds a point raised by 3.5 and then one on the edge line. With tipX 2, bottomY 33
    // and shoulderY 24 the line goes from (3, 33) to (20, 32), and the first pass adds about (5.8,
    // 29.3) and (8.7, 32.7). The last pass ends exactly at (endX, endY).
    for (int i = 1; i <= kScallops; ++i) {
        const float t0 = (i - 0.5f) / kScallops, t1 = static_cast<float>(i) / kScallops;
        points.insert(points.end(), {lowX + (endX - lowX) * t0, lowY + (endY - lowY) * t0 - 3.5f,
                                     lowX + (endX - lowX) * t1, lowY + (endY - lowY) * t1});
    }
    c.Polygon(points, Part::Wing, Paint::Under);
    c.Limb(sx, shoulderY, tipX, tipY, 1.0f, 0.6f, Part::Limb, Paint::Over);
    // Four finger bones fan out from the middle of the arm to the low points of the edge, using
    // the same thirds as the loop above; changing one division without the other would leave bones
    // ending in mid-membrane.
    for (int i = 0; i <= kScallops; ++i) {
        const float t = static_cast<float>(i) / kScallops;
        const float bx = (sx + tipX) * 0.5f + 1, by = (shoulderY + tipY) * 0.5f;
        c.Limb(bx, by, lowX + (endX - lowX) * t, lowY + (endY - lowY) * t, 0.6f, 0.4f, Part::Limb,
               Paint::Over);
    }
}

// One early choice between bird and bat settles the kind of wing and later the face. Attribute 6
// makes birds 70 percent of the time, the others 30 percent.
void Winged(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    const bool bird = ctx.attribute == 6 ? rng.Chance(0.7f) : rng.Chance(0.3f);
    Wings(ctx, 22, rng.Range(1.5f, 5), rng.Range(5, 13), rng.Range(30, 36), bird);
    c.SetJitter(0.6f);
    c.Ellipse(kCx, 28, rng.Range(6, 8), rng.Range(8, 10), Part::Body);
    const float hr = rng.Range(5.5f, 7.0f);
    c.Ellipse(kCx, 16, hr, hr * 0.9f, Part::Body);
    c.SetJitter(0);
    c.Ellipse(kCx, 30, 3.8f, 6, Part::Belly, Paint::Inside);
    c.Limb(kCx - 3, 36, kCx - 3.5f, 42, 1.2f, 1.0f, Part::Horn);
    c.Limb(kCx - 3.5f, 42, kCx - 5.5f, 43.5f, 0.6f, 0.5f, Part::Horn);
    c.Limb(kCx - 3.5f, 42, kCx - 2.5f, 44, 0.6f, 0.5f, Part::Horn);
    if (bird) {
        // Half a beak: its long side lies on the centre line and the mirroring adds the other
        // half.
        c.Polygon({kCx - 2.6f, 17, kCx, 17, kCx, 22.5f}, Part::Horn);
        for (int i = 0; i < 3; ++i) {
            c.Limb(kCx - 1 - i * 1.5f, 11, kCx - 2 - i * 2.5f, 4 + i * 1.5f, 1.1f, 0.4f,
                   Part::Belly, Paint::Under);
        }
        Eyes(ctx, EyeStyle::Round, 2.8f, 15, 1.7f);
    } else {
        c.Polygon({kCx - hr * 0.85f, 14, kCx - hr * 0.2f, 12, kCx - hr * 0.95f, 3.5f}, Part::Body,
                  Paint::Under);
        c.Polygon({kCx - hr * 0.75f, 12.5f, kCx - hr * 0.4f, 12, kCx - hr * 0.85f, 6.5f},
                  Part::Belly);
        Eyes(ctx, ctx.rng.Chance(0.5f) ? EyeStyle::Glow : EyeStyle::Round, 2.6f, 15.5f, 1.5f);
        Mouth(ctx, 19.5f, 2.5f);
    }
}

// Draws legs, torso, arms and belt before the head, so that the head overlaps the shoulders. `sw`
// and `ww` are the half widths of shoulders and waist; the hand hangs 1 to 4 units outside the
// shoulder and its claws follow from hx.
void Humanoid(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    const float hy = rng.Range(11, 14), hr = rng.Range(5.5f, 7.5f);
    const float sw = rng.Range(8, 11), ww = rng.Range(5, 7);
    c.SetJitter(0.3f);
    c.Limb(kCx - 3.5f, 33, kCx - rng.Range(4, 6), 43.5f, 2.6f, 2.2f, Part::Limb);
    c.Ellipse(kCx - 5.5f, 44.5f, 3.1f, 1.6f, Part::Limb);
    c.Polygon({kCx - sw, 19.5f, kCx, 19.5f, kCx, 34, kCx - ww, 34}, Part::Body);
    const float hx = kCx - sw - rng.Range(1, 4);
    c.Limb(kCx - sw + 1, 21.5f, hx, 32.5f, 2.3f, 1.8f, Part::Limb);
    c.Ellipse(kCx - sw + 1, 21.5f, 3.3f, 3.0f, Part::Limb);
    c.Ellipse(hx, 34, 2.2f, 2.2f, Part::Limb);
    c.SetJitter(0);
    c.Limb(hx - 1, 35.5f, hx - 1.5f, 37.5f, 0.5f, 0.4f, Part::Horn);
    c.Limb(hx + 1, 35.5f, hx + 1.2f, 37.5f, 0.5f, 0.4f, Part::Horn);
    c.Rect(kCx - ww - 0.6f, 30.5f, kCx, 32.3f, Part::Horn, Paint::Inside);
    c.Ellipse(kCx, 25, sw * 0.45f, 4, Part::Belly, Paint::Inside);
    c.SetJitter(0.3f);
    c.Ellipse(kCx, hy, hr, hr * 1.05f, Part::Body);
    c.SetJitter(0);
    // Four heads: pointed ears, horns, a helmet or a hood. The ears, horns and hood go behind the
    // head, while the helmet lies over it.
    const int head = rng.Int(0, 3);
    if (head == 0) {
        c.Polygon({kCx - hr * 0.8f, hy - 1, kCx - hr * 0.8f, hy + 1.5f, kCx - hr - 6, hy - 3.5f},
                  Part::Body, Paint::Under);
    } else if (head == 1) {
        Horns(ctx, kCx - hr * 0.45f, hy - hr * 0.75f, rng.Range(5, 9), rng.Range(2, 5));
    } else if (head == 2) {
        c.Ellipse(kCx, hy - 1.2f, hr + 1, hr * 0.95f, Part::Horn);
        // The helmet has just covered the whole upper head, so the face is painted back in as an
        // opening, ahead of the eyes and mouth.
        c.Ellipse(kCx, hy + 1.8f, hr * 0.7f, hr * 0.55f, Part::Body);
        c.Limb(kCx, hy - hr - 0.2f, kCx, hy - hr - 4, 1.2f, 0.5f, Part::Belly);
    } else {
        c.Ellipse(kCx, hy - 0.5f, hr + 1.6f, hr * 1.2f, Part::Wing, Paint::Under);
        c.Polygon({kCx - hr - 1.6f, hy, kCx, hy - hr - 5, kCx, hy}, Part::Wing, Paint::Under);
    }
    // The hooded head has fixed hollow eyes and skips PickEyes, so it also takes fewer random
    // numbers than the others.
    Eyes(ctx, head == 3 ? EyeStyle::Hollow : PickEyes(ctx), hr * 0.42f, hy + 0.3f, 1.45f);
    Mouth(ctx, hy + hr * 0.55f, hr * 0.45f);
}

// A ball centred on row 22, with tentacles and spikes behind it. Seven times in ten it has one
// great eye on the centre line, otherwise a pair of glowing eyes above a wide toothed mouth.
void Floater(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    const float rx = rng.Range(11, 14), ry = rng.Range(10, 13);
    const float cy = 22;
    c.SetJitter(0);
    // Counted for one side: 2 or 3 here become 4 or 6 in the picture.
    const int tentacles = rng.Int(2, 3);
    for (int k = 0; k < tentacles; ++k) {
        const float x0 = kCx - 2 - k * 3.5f;
        c.Curve(x0, cy + ry * 0.6f, x0 - 4 - k * 2, cy + ry + 6, x0 + rng.Range(-3, 2),
                rng.Range(42, 46), 2.1f, 0.6f, Part::Limb, Paint::Under);
    }
    // Ten spikes cover the upper left quarter, from just above level to just short of upright.
    // They begin at 80 percent of the radius, so the jittered body edge leaves no gap at their
    // base.
    for (float a = 1.05f * kPi; a <= 1.45f * kPi; a += 0.13f) {
        c.Limb(kCx + std::cos(a) * rx * 0.8f, cy + std::sin(a) * ry * 0.8f,
               kCx + std::cos(a) * (rx + 5), cy + std::sin(a) * (ry + 5), 1.8f, 0.3f, Part::Horn,
               Paint::Under);
    }
    c.SetJitter(0.8f);
    c.Ellipse(kCx, cy, rx, ry, Part::Body);
    c.SetJitter(0);
    if (rng.Chance(0.7f)) {
        c.Ellipse(kCx, cy - 1, rx * 0.6f, ry * 0.52f, Part::EyeWhite);
        c.Ellipse(kCx, cy - 1, 3.6f, 3.8f, Part::EyeGlow);
        c.Rect(kCx - 0.8f, cy - 4.2f, kCx, cy + 2.2f, Part::Pupil);
        // An eyelid in the body's colour along the eye's upper edge: with ry 12 the eye's top is
        // at 14.76 and the lid meets the centre line at 14.56.
        c.Curve(kCx - rx * 0.65f, cy - 1, kCx - rx * 0.3f, cy - ry * 0.75f, kCx, cy - ry * 0.62f,
                0.6f, 0.6f, Part::Body);
        Mouth(ctx, cy + ry * 0.62f, rx * 0.35f);
    } else {
        Eyes(ctx, EyeStyle::Glow, 4.5f, cy - 2, 2.2f);
        c.Ellipse(kCx, cy + 4, rx * 0.55f, ry * 0.28f, Part::Mouth, Paint::Inside);
        for (float t = kCx - rx * 0.5f + 0.8f; t < kCx; t += 1.8f) {
            c.Polygon({t - 0.6f, cy + 4 - ry * 0.28f, t + 0.6f, cy + 4 - ry * 0.28f, t, cy + 5.5f},
                      Part::Tooth);
        }
    }
}

// Stacks hard-edged blocks. `shoulder` is the arm's distance from the centre line at the fist; at
// its largest, 18, the fist begins at 24 - 18 - 3.5 = 2.5, still inside the grid.
void Golem(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    c.SetJitter(0.5f);
    const float shoulder = rng.Range(15, 18);
    c.Rect(kCx - 10, 36, kCx - 4, 45, Part::Limb);
    c.Polygon({kCx - 13, 16, kCx, 15, kCx, 38, kCx - 9, 38}, Part::Body);
    c.Limb(kCx - 14, 22, kCx - shoulder, 34, 3.6f, 3.6f, Part::Limb);
    c.Rect(kCx - shoulder - 3.5f, 33, kCx - shoulder + 3.5f, 40, Part::Limb);
    // Drawn after the arm so that the shoulder block covers the arm's rounded upper end.
    c.Rect(kCx - 17.5f, 14, kCx - 9, 23, Part::Horn);
    c.Rect(kCx - 5.5f, 8.5f, kCx, 16, Part::Body);
    c.SetJitter(0);
    c.Rect(kCx - 4.5f, 11.5f, kCx - 1.3f, 13, Part::EyeGlow);
    c.Ellipse(kCx, 25, 2.8f, 2.8f, Part::EyeGlow);
    for (int i = rng.Int(1, 3); i > 0; --i) {
        const float y = rng.Range(19, 35), x = kCx - rng.Range(3, 10);
        c.Limb(x, y, x + rng.Range(-2, 2), y + rng.Range(2, 4), 0.45f, 0.45f, Part::Mouth,
               Paint::Inside);
    }
    if (rng.Chance(0.5f)) {
        // Its base sits at row 14, the top edge of the shoulder block, so the shard seems to grow
        // out of it.
        c.Polygon({kCx - 15, 14, kCx - 13, 7, kCx - 11, 14}, Part::Spot, Paint::Under);
    }
}

// Legs first, then the abdomen, then the head over it. The three eyes at the end become six after
// mirroring, so the shared Eyes helper is not used.
void Spider(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    c.SetJitter(0);
    // Each leg is two limbs that share the knee (kx, ky), so the joint stays closed whatever is
    // rolled. The front knee sits at row 13, ten above its root, and the last at 28, giving legs
    // that arch less and reach lower towards the back, with feet from row 30 to 43.5.
    for (int i = 0; i < 4; ++i) {
        const float by = 23 + i * 2.6f;
        const float kx = rng.Range(6, 9) - i, ky = 13 + i * 5.0f;
        const float fx = rng.Range(2, 5) + i * 0.5f, fy = 30 + i * 4.5f;
        c.Limb(kCx - 5, by, kx, ky, 1.5f, 1.2f, Part::Limb, Paint::Under);
        c.Limb(kx, ky, fx, fy, 1.2f, 0.6f, Part::Limb, Paint::Under);
    }
    c.SetJitter(0.6f);
    c.Ellipse(kCx, 34, rng.Range(9, 12), rng.Range(8, 10), Part::Body);
    c.Ellipse(kCx, 22, rng.Range(6.5f, 8), rng.Range(5.5f, 6.5f), Part::Body);
    c.SetJitter(0);
    if (rng.Chance(0.5f)) {
        // Half an hourglass: 3.5 units wide at rows 30 and 40, narrowing to 1 at row 35.
        c.Polygon({kCx - 3.5f, 30, kCx, 30, kCx, 40, kCx - 3.5f, 40, kCx - 1, 35}, Part::Spot,
                  Paint::Inside);
    } else {
        Markings(ctx, 29, 40, 7);
    }
    c.Curve(kCx - 2, 26, kCx - 4.5f, 29, kCx - 1.4f, 31, 1.2f, 0.5f, Part::Horn);
    c.Ellipse(kCx - 1.8f, 21, 1.2f, 1.2f, Part::EyeGlow);
    c.Ellipse(kCx - 4.2f, 20, 1.0f, 1.0f, Part::EyeGlow);
    c.Ellipse(kCx - 2.8f, 18.2f, 0.8f, 0.8f, Part::EyeGlow);
}

// Builds the robe as one polygon, then the arms behind it and the head over its top edge. The
// painter fades the lower third of the finished ghost.
void Ghost(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    const float hw = rng.Range(8.5f, 11);
    c.SetJitter(0.4f);
    std::vector<float> robe = {kCx - hw + 0.5f, 17, kCx, 17};
    robe.insert(robe.end(), {kCx, 41});
    const float left = kCx - hw - rng.Range(4, 7);
    // The hem walks outwards from the centre line in five points, alternating low and high: rows
    // 44, 39.5, 43.5, 39.5 and 43. Even points make the tatters and odd ones the gaps between
    // them.
    for (int i = 0; i <= 4; ++i) {
        const float t = i / 4.0f;
        robe.insert(robe.end(), {kCx - (kCx - left) * t, i % 2 == 0 ? 44.0f - t : 39.5f});
    }
    c.Polygon(robe, Part::Body);
    c.Limb(kCx - hw + 1, 24, kCx - hw - 6, 29, 2.0f, 1.2f, Part::Limb, Paint::Under);
    c.SetJitter(0);
    for (int i = 0; i < 3; ++i) {
        c.Limb(kCx - hw - 6, 29, kCx - hw - 8 + i * 1.3f, 32.5f, 0.5f, 0.4f, Part::Horn);
    }
    c.SetJitter(0.5f);
    c.Ellipse(kCx, 15, hw, hw * rng.Range(1.0f, 1.15f), Part::Body);
    c.SetJitter(0);
    c.Polygon({kCx - 1.5f, 6, kCx, 2, kCx, 8}, Part::Body, Paint::Under);
    // A dark hollow stands in for the face, and the glowing eye has to follow it to be seen.
    c.Ellipse(kCx, 17, hw * 0.55f, hw * 0.62f, Part::Mouth, Paint::Inside);
    c.Ellipse(kCx - 2.3f, 16.5f, 1.2f, 1.4f, Part::EyeGlow);
    c.Limb(kCx - hw * 0.8f, 28, kCx, 30, 0.6f, 0.6f, Part::Spot, Paint::Inside);
}

// Coils at the bottom, then the hood behind them, then the neck over the hood, and the head last.
// The neck ends at row 17, inside the head's lower ellipse, so no seam shows.
void Serpent(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    c.SetJitter(0.4f);
    c.Ellipse(kCx, 41, rng.Range(13, 16), rng.Range(4.5f, 6), Part::Body);
    c.Ellipse(kCx, 36.5f, 10, 4, Part::Body);
    c.SetJitter(0);
    const float hood = rng.Range(8, 12);
    c.Ellipse(kCx, 19, hood, rng.Range(9, 11), Part::Wing, Paint::Under);
    c.Ellipse(kCx - hood * 0.55f, 18, 1.6f, 2.2f, Part::Spot, Paint::Over);
    c.Limb(kCx, 38, kCx, 17, 4.5f, 4.0f, Part::Body);
    c.Rect(kCx - 1.8f, 20, kCx, 38, Part::Belly, Paint::Inside);
    // Seven thin bands, from row 22 to 37, mark the scales on the belly strip just drawn.
    for (float y = 22; y < 38; y += 2.5f) {
        c.Rect(kCx - 1.8f, y, kCx, y + 0.5f, Part::Spot, Paint::Inside);
    }
    c.SetJitter(0.3f);
    c.Ellipse(kCx, 13, 5.5f, 4.5f, Part::Body);
    c.Ellipse(kCx, 15.5f, 4, 3, Part::Body);
    c.SetJitter(0);
    Eyes(ctx, EyeStyle::Slit, 3.0f, 12, 1.3f);
    c.Polygon({kCx - 2.4f, 17.3f, kCx - 1.2f, 17.3f, kCx - 1.8f, 19.8f}, Part::Tooth);
    c.Limb(kCx, 18.2f, kCx, 21, 0.45f, 0.45f, Part::Mouth);
    // One prong of the forked tongue; the mirroring supplies the other from the same point on the
    // centre line.
    c.Limb(kCx, 21, kCx - 1.2f, 22.5f, 0.4f, 0.4f, Part::Mouth);
    if (rng.Chance(0.5f)) {
        Horns(ctx, kCx - 3, 10, 5, 2);
    }
}

// Two limbs meet at the midpoint, swelling from 0.5 to `width` and shrinking to 0.4, which gives a
// leaf pointed at both ends. It uses whatever jitter the caller has set.
void Leaf(CreatureCanvas& c, float x0, float y0, float x1, float y1, float width, Paint paint) {
    const float mx = (x0 + x1) * 0.5f, my = (y0 + y1) * 0.5f;
    c.Limb(x0, y0, mx, my, 0.5f, width, Part::Wing, paint);
    c.Limb(mx, my, x1, y1, width, 0.4f, Part::Wing, paint);
}

// Leaves and stem come first, petals go behind them, and the head covers the petals' inner ends.
// The head is mostly mouth, so markings and eyes are kept to its upper part.
void Plant(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    const float hy = rng.Range(16, 20), hw = rng.Range(10, 12.5f), hh = rng.Range(8.5f, 10.5f);
    c.SetJitter(0);
    Leaf(c, kCx - 2, 43, kCx - 16, rng.Range(36, 42), 3.2f, Paint::Under);
    Leaf(c, kCx - 1, 40, kCx - 11, rng.Range(30, 34), 2.6f, Paint::Under);
    c.Limb(kCx, 45, kCx, hy + 4, 2.6f, 2.0f, Part::Limb);
    const int petals = rng.Int(4, 6);
    for (int i = 0; i < petals; ++i) {
        // Spreads the petals evenly over the left half circle, both ends included: four petals
        // stand at 90, 150, 210 and 270 degrees. The first and last lie on the centre line, so
        // four here show as six. The count must stay above 1, or the division fails.
        const float a = kPi * (0.5f + static_cast<float>(i) / (petals - 1));
        Leaf(c, kCx, hy, kCx + std::cos(a) * (hw + 6), hy + std::sin(a) * (hh + 6), 3.0f,
             Paint::Under);
    }
    c.SetJitter(0.6f);
    c.Ellipse(kCx, hy, hw, hh, Part::Body);
    c.SetJitter(0);
    c.Ellipse(kCx, hy + 2, hw * 0.72f, hh * 0.42f, Part::Mouth, Paint::Inside);
    // Upper and lower teeth are offset by 0.9 and their tips pass each other, at hy + 3.2 and hy +
    // 1.2, so the jaws interlock.
    for (float t = kCx - hw * 0.65f + 0.8f; t < kCx; t += 1.9f) {
        c.Polygon({t - 0.7f, hy + 2 - hh * 0.42f, t + 0.7f, hy + 2 - hh * 0.42f, t, hy + 3.2f},
                  Part::Tooth);
        c.Polygon(
            {t + 0.2f, hy + 2 + hh * 0.42f, t + 1.6f, hy + 2 + hh * 0.42f, t + 0.9f, hy + 1.2f},
            Part::Tooth);
    }
    Markings(ctx, hy - hh * 0.8f, hy - 2, hw * 0.7f);
    c.SetJitter(0);
    Eyes(ctx, EyeStyle::Glow, hw * 0.42f, hy - hh * 0.45f, 1.3f);
}

// The wings are drawn first so that legs, body and neck cover their roots. The neck runs from
// inside the body at row 31 to row 18, where the snout drawn later hides its end.
void Dragon(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    Wings(ctx, 24, rng.Range(0.5f, 3), rng.Range(4, 10), rng.Range(30, 36), false);
    c.SetJitter(0.5f);
    c.Limb(kCx - 8, 37, kCx - 10, 44, 3.2f, 2.6f, Part::Limb);
    c.Ellipse(kCx - 10.5f, 44.5f, 3.3f, 1.8f, Part::Limb);
    c.Ellipse(kCx, 33, rng.Range(9, 11), rng.Range(9, 11), Part::Body);
    c.Limb(kCx - 8, 27, kCx - 12, 33, 2.1f, 1.6f, Part::Limb);
    c.Limb(kCx, 31, kCx, 18, 4.0f, 3.5f, Part::Body);
    c.SetJitter(0);
    c.Ellipse(kCx, 34, 5, 8, Part::Belly, Paint::Inside);
    for (float y = 28; y < 42; y += 2.6f) {
        c.Rect(kCx - 5, y, kCx, y + 0.55f, Part::Spot, Paint::Inside);
    }
    for (int i = 0; i < 3; ++i) {
        c.Limb(kCx - 12.5f + i * 1.3f, 45, kCx - 13 + i * 1.3f, 46.8f, 0.55f, 0.4f, Part::Horn);
    }
    Horns(ctx, kCx - 3.8f, 10.5f, rng.Range(7, 10), rng.Range(3, 6));
    // Horns has set jitter to 0, so the head needs it turned on again.
    c.SetJitter(0.3f);
    c.Ellipse(kCx, 14, 6, 5, Part::Body);
    c.Ellipse(kCx, 18, 4.2f, 3, Part::Body);
    c.SetJitter(0);
    c.Ellipse(kCx - 1.6f, 18, 0.7f, 0.6f, Part::Mouth);
    c.Polygon({kCx - 3.4f, 20.2f, kCx - 2.2f, 20.2f, kCx - 2.8f, 22.3f}, Part::Tooth);
    Eyes(ctx, rng.Chance(0.5f) ? EyeStyle::Slit : EyeStyle::Glow, 3.2f, 13.2f, 1.4f);
}

// A round core whose surroundings depend on the attribute: 4 gets shards, 5 floating rocks, and
// the rest flames, with 6 adding swirls behind. Core, inner glow and face are then the same for
// all.
void Elemental(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    const float cy = 33, r = rng.Range(8, 10);
    if (ctx.attribute == 4) {
        c.SetJitter(0);
        for (int i = 0; i < 4; ++i) {
            // Shards stand at 108, 162, 216 and 270 degrees, the last straight up. (nx, ny) is at
            // right angles to the shard and gives half its base: at 270 degrees it is (2.4, 0), so
            // the base spans x from 21.6 to 26.4. Starting at 60 percent of the radius hides the
            // base behind the core.
            const float a = kPi * (0.6f + i * 0.3f);
            const float len = rng.Range(8, 14);
            const float bx = kCx + std::cos(a) * r * 0.6f, by = cy + std::sin(a) * r * 0.6f;
            const float tx = kCx + std::cos(a) * (r + len), ty = cy + std::sin(a) * (r + len);
            const float nx = -std::sin(a) * 2.4f, ny = std::cos(a) * 2.4f;
            c.Polygon({bx + nx, by + ny, tx, ty, bx - nx, by - ny}, Part::Horn, Paint::Under);
        }
    } else if (ctx.attribute == 5) {
        c.SetJitter(0.5f);
        for (int i = 0; i < 3; ++i) {
            c.Ellipse(kCx - r - rng.Range(2, 5), cy - 8 + i * 8, rng.Range(2.5f, 3.5f),
                      rng.Range(2.2f, 3), Part::Horn);
        }
    } else if (ctx.attribute == 6) {
        c.SetJitter(0);
        for (int i = 0; i < 3; ++i) {
            c.Curve(kCx - 2, cy - r - 2 + i * 7, kCx - r - 8, cy - r + i * 6, kCx - r - 3,
                    cy + 4 + i * 5, 1.4f, 0.4f, Part::Wing, Paint::Under);
        }
    }
    if (ctx.attribute != 4 && ctx.attribute != 5) {
        // Tongues of flame, tallest in the middle, licking upwards and outwards.
        c.SetJitter(0.5f);
        const float lean = rng.Range(1.0f, 3.0f);
        // The tongue on the centre line peaks between rows 2 and 7, and each one further out is 5
        // units lower, thinner and more slanted. All start at the core's centre, which the core
        // then covers.
        for (int k = 0; k < 4; ++k) {
            const float x = kCx - k * rng.Range(3.0f, 3.8f);
            c.Curve(x, cy, x - lean * k * 0.5f, cy - 10, x - lean * k,
                    cy - rng.Range(26, 31) + k * 5.0f, 4.2f - k * 0.5f, 0.3f, Part::Body);
        }
    }
    c.SetJitter(0.8f);
    c.Ellipse(kCx, cy, r, r * 1.05f, Part::Body);
    // Draws the core out to a point at row 45, so that it seems to hover above the ground.
    c.Limb(kCx, cy + r * 0.5f, kCx, 45, r * 0.55f, 0.5f, Part::Body);
    c.SetJitter(0.5f);
    c.Ellipse(kCx, cy + 1, r * 0.55f, r * 0.6f, Part::Belly, Paint::Inside);
    c.SetJitter(0);
    for (int i = rng.Int(2, 3); i > 0; --i) {
        c.Ellipse(kCx - r - rng.Range(2, 6), cy + rng.Range(-10, 8), 0.9f, 0.9f, Part::Spot);
    }
    Eyes(ctx, EyeStyle::Glow, 3.2f, cy - 2, 1.6f);
    Mouth(ctx, cy + 3.5f, 2.2f);
}

// Layers cloak, legs, breastplate, pauldrons and belt, then weapon and arm, and last the helm.
// Most positions are measured from `sw` and `hip`, so the armour stays joined when the build
// varies.
void Knight(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    c.SetJitter(0);
    const float sw = rng.Range(8.5f, 11.5f);  // half the shoulders' width
    const float hip = rng.Range(33, 36);
    if (rng.Chance(0.6f)) {
        c.Polygon({kCx - sw + 1, 18, kCx, 18, kCx, 44, kCx - sw - rng.Range(2, 6), 44}, Part::Wing,
                  Paint::Under);
    }
    c.Rect(kCx - 7.5f, hip - 2, kCx - 2.5f, 45, Part::Limb);
    c.Polygon({kCx - sw, 18, kCx, 18, kCx, hip, kCx - sw * 0.72f, hip}, Part::Body);
    const float pr = rng.Range(3.8f, 5.5f);
    c.Ellipse(kCx - sw, 19.5f, pr, pr * 0.8f, Part::Horn);
    if (rng.Chance(0.35f)) {
        c.Limb(kCx - sw - 1, 17, kCx - sw - 3, 12, 1.3f, 0.3f, Part::Horn);
    }
    c.Rect(kCx - sw * 0.75f, hip - 3, kCx, hip - 1, Part::Horn, Paint::Over);
    // Every case draws its own arm, starting from the same shoulder point, because the pose
    // depends on what is held. Items at the centre line are halves of one object; the spear stands
    // off it and so becomes two.
    switch (rng.Int(0, 3)) {
        case 0:  // a sword planted before it
            c.Limb(kCx - sw - 1, 22, kCx - 6, 29, 2.2f, 2.0f, Part::Limb);
            // The blade is 1.6 wide here and 3.2 after mirroring; the hand drawn below it on the
            // hilt becomes two hands.
            c.Rect(kCx - 1.6f, 27, kCx, 46, Part::Horn);
            c.Rect(kCx - 5.5f, 25.2f, kCx, 27.2f, Part::Horn);
            c.Ellipse(kCx - 3.2f, 28.5f, 2.3f, 2.0f, Part::Limb);
            break;
        case 1:  // a great shield held in front
            c.Limb(kCx - sw - 1, 22, kCx - 8, 30, 2.2f, 2.0f, Part::Limb);
            c.Polygon({kCx - 8.5f, 24, kCx, 24, kCx, 42, kCx - 8.5f, 34}, Part::Horn);
            c.Polygon({kCx - 6.5f, 26, kCx, 26, kCx, 39, kCx - 6.5f, 33}, Part::Spot);
            break;
        case 2:  // a spear upright in each hand
            c.Limb(kCx - sw - 1, 22, kCx - sw - 2, 31, 2.1f, 1.9f, Part::Limb);
            c.Rect(kCx - sw - 2.8f, 4, kCx - sw - 1.6f, 45, Part::Horn, Paint::Under);
            c.Polygon({kCx - sw - 4.2f, 5, kCx - sw - 2.2f, 0.5f, kCx - sw - 0.2f, 5}, Part::Horn);
            c.Ellipse(kCx - sw - 2.2f, 31.5f, 2.1f, 2.0f, Part::Limb);
            break;
        default:  // bare gauntlets, clawed
            c.Limb(kCx - sw - 1, 22, kCx - sw - 3, 33, 2.4f, 2.2f, Part::Limb);
            c.Ellipse(kCx - sw - 3, 34.5f, 2.6f, 2.4f, Part::Limb);
            c.Limb(kCx - sw - 4, 36, kCx - sw - 5, 39, 0.6f, 0.4f, Part::Horn);
            c.Limb(kCx - sw - 2, 36.5f, kCx - sw - 2, 39.5f, 0.6f, 0.4f, Part::Horn);
            c.Ellipse(kCx, 26, sw * 0.4f, 3, Part::Belly, Paint::Inside);
            break;
    }
    // Style 2 comes before the helm's dome, which blends the point into it; style 3 goes behind;
    // the plume and horns wait until the visor is done.
    const int helm = rng.Int(0, 3);
    if (helm == 2) {
        c.Polygon({kCx - 6.5f, 13, kCx, 0.5f, kCx, 13}, Part::Body);  // a pointed sallet
    }
    c.Ellipse(kCx, 11.5f, 6, 7, Part::Body);
    if (helm == 3) {
        c.Ellipse(kCx, 11, 7.5f, 8, Part::Wing, Paint::Under);  // a hood over the helm
        c.Polygon({kCx - 7.5f, 11, kCx, 1, kCx, 11}, Part::Wing, Paint::Under);
    }
    c.Rect(kCx - 4.6f, 11, kCx, 12.6f, Part::Mouth);
    // Has to follow the dark visor slit, inside which it glows.
    c.Ellipse(kCx - 2.4f, 11.8f, 0.9f, 0.7f, Part::EyeGlow);
    c.Rect(kCx - 0.8f, 12.6f, kCx, 16.5f, Part::Mouth, Paint::Inside);
    if (helm == 0) {
        c.Curve(kCx, 5, kCx - 3, 1, kCx - 8, 6, 1.6f, 0.7f, Part::Belly, Paint::Under);
        c.Limb(kCx, 5.5f, kCx, 3, 1.8f, 1.4f, Part::Belly);
    } else if (helm == 1) {
        Horns(ctx, kCx - 4, 8, rng.Range(6, 9), rng.Range(3, 6));
    }
    c.Ellipse(kCx - 5, 24, 2.5f, 2.5f, Part::Spot, Paint::Inside);
}

// Cap first, then the stem behind it, so the stem's top is hidden under the rim.
void Mushroom(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    const float rx = rng.Range(14, 18), ry = rng.Range(9, 12);
    c.SetJitter(0.6f);
    c.Ellipse(kCx, 22, rx, ry, Part::Body);
    // Turns the full ellipse into a dome. It clears everything below row 22.5 over the whole
    // width, so the stem, feet and arms must be drawn after it.
    c.Rect(0, 22.5f, 48, 48, Part::None, Paint::Cut);
    c.SetJitter(0);
    c.Ellipse(kCx, 22.5f, rx - 1, 2.2f, Part::Spot);
    for (int i = rng.Int(2, 4); i > 0; --i) {
        // The rows stay valid for every cap height: ry 9 gives 16 to 19 and ry 12 gives 13 to 19.
        c.Ellipse(kCx - rng.Range(2, rx - 4), rng.Range(22 - ry + 3, 19), rng.Range(1.4f, 2.4f),
                  rng.Range(1.2f, 2.0f), Part::Belly, Paint::Inside);
    }
    const float sw = rng.Range(6, 8);
    c.Ellipse(kCx, 33, sw, 10, Part::Limb, Paint::Under);
    c.Ellipse(kCx - 4.5f, 43.5f, 3.2f, 2, Part::Limb);
    c.Limb(kCx - sw + 0.5f, 31, kCx - sw - 3.5f, 35, 1.2f, 1.0f, Part::Limb);
    Eyes(ctx, ctx.attribute == 2 ? EyeStyle::Glow : EyeStyle::Round, 3.0f, 29, 1.6f);
    c.Curve(kCx - 2, 34, kCx - 1, 35, kCx, 35, 0.5f, 0.5f, Part::Mouth);
}

// Legs and claw arms go behind the shell, and the eyes stand on stalks above it. The claw's
// position (px, py) is rolled once and shared by arm, pincer and notch, so they move together.
void Crab(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    c.SetJitter(0);
    for (int i = 0; i < 3; ++i) {
        c.Limb(kCx - 8, 32 + i * 2.5f, kCx - 15 - i, 38 + i * 2, 1.4f, 1.1f, Part::Limb,
               Paint::Under);
        c.Limb(kCx - 15 - i, 38 + i * 2, kCx - 16 - i * 1.5f, 44 + i, 1.1f, 0.5f, Part::Limb,
               Paint::Under);
    }
    const float px = kCx - rng.Range(15, 18), py = rng.Range(11, 15);
    c.Curve(kCx - 10, 29, kCx - 19, 26, px, py + 4, 2.2f, 1.8f, Part::Limb, Paint::Under);
    c.SetJitter(0.3f);
    c.Ellipse(px, py, 4.8f, 4.3f, Part::Horn);
    c.SetJitter(0);
    // Cuts a wedge that opens upwards out of the round claw, making two pincers. It must follow
    // the ellipse, or there would be nothing to cut.
    c.Polygon({px + 0.3f, py + 0.5f, px + 3.2f, py - 5, px - 1.8f, py - 5}, Part::None, Paint::Cut);
    // The stalk starts at row 24, inside the shell drawn next, and reaches up to the eye placed at
    // row 16.5.
    c.Limb(kCx - 3, 24, kCx - 4, 18, 0.8f, 0.8f, Part::Body);
    c.SetJitter(0.5f);
    c.Ellipse(kCx, 30, rng.Range(12, 15), rng.Range(8, 10), Part::Body);
    c.SetJitter(0);
    c.Ellipse(kCx, 27, 9, 4, Part::Belly, Paint::Inside);
    Markings(ctx, 26, 34, 8);
    // Markings may leave jitter at 0.4, and these eyes are drawn directly instead of through Eyes,
    // which would have reset it.
    c.SetJitter(0);
    c.Ellipse(kCx - 4, 16.5f, 1.8f, 1.8f, Part::EyeWhite);
    c.Ellipse(kCx - 3.6f, 16.8f, 0.9f, 1.0f, Part::Pupil);
    Mouth(ctx, 33, 3);
    if (rng.Chance(0.4f)) {
        c.Curve(kCx, 22, kCx, 14, kCx - 0.5f, 8, 1.8f, 0.5f, Part::Horn);
    }
}

}  // namespace

// The single way in from the painter. There is no default case, so a value without a case draws
// nothing, and compilers that check enum switches can point out a newly added plan.
void DrawBodyPlan(BodyPlan plan, ShapeContext& ctx) {
    switch (plan) {
        case BodyPlan::Slime:
            Slime(ctx);
            break;
        case BodyPlan::Beast:
            Beast(ctx);
            break;
        case BodyPlan::Winged:
            Winged(ctx);
            break;
        case BodyPlan::Humanoid:
            Humanoid(ctx);
            break;
        case BodyPlan::Floater:
            Floater(ctx);
            break;
        case BodyPlan::Golem:
            Golem(ctx);
            break;
        case BodyPlan::Spider:
            Spider(ctx);
            break;
        case BodyPlan::Ghost:
            Ghost(ctx);
            break;
        case BodyPlan::Serpent:
            Serpent(ctx);
            break;
        case BodyPlan::Plant:
            Plant(ctx);
            break;
        case BodyPlan::Dragon:
            Dragon(ctx);
            break;
        case BodyPlan::Elemental:
            Elemental(ctx);
            break;
        case BodyPlan::Knight:
            Knight(ctx);
            break;
        case BodyPlan::Mushroom:
            Mushroom(ctx);
            break;
        case BodyPlan::Crab:
            Crab(ctx);
            break;
        case BodyPlan::Mantis:
        case BodyPlan::Treant:
        case BodyPlan::Jelly:
        case BodyPlan::Hydra:
        case BodyPlan::Seraph:
        case BodyPlan::Swarm:
            DrawUpperBodyPlan(plan, ctx);
            break;
    }
}

}  // namespace bs::assets
