/*
 * Paints short animations of strokes, flames, lightning and the like, and hands each frame to the
 * sink as a PNG. WriteEffects picks a definition by effect number and calls DrawEffect once for
 * each frame with a time t that ends at 1. DrawEffect derives three tones from the hue, branches
 * on the kind, then thins the picture towards the end and outlines it. Frames share no state: each
 * starts its random numbers from the same seed, so a particle keeps its place as long as the same
 * number of draws comes before it.
 */
#include "effect_painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "image.h"
#include "rng.h"

namespace bs::assets {
namespace {

constexpr float kPi = 3.14159265f;
// The middle of the picture. Many positions below are plain pixel numbers instead, so another
// kEffectSize would move just the parts built on kC.
constexpr float kC = kEffectSize * 0.5f;

// The three tones of an effect: a near-white core, its colour, and a darker rim.
struct Tones {
    Rgba core, mid, rim;
};

Tones TonesOf(float hue, float sat) {
    // The core leans 15 degrees one way and the rim 10 the other. The hues may leave the range of
    // 0 to 360: 355 gives a core hue of 370.
    return {Hsv(hue + 15, sat * 0.25f, 1.0f), Hsv(hue, sat, 1.0f), Hsv(hue - 10, sat, 0.6f)};
}

// Many kinds share a branch of DrawEffect in pairs. Fog is not in the list of forty; WriteEffects
// draws it separately.
enum class Kind {
    Slash,
    CrossSlash,
    Blow,
    Stab,
    Arrow,
    ArrowRain,
    Fire,
    FirePillar,
    Ice,
    IceSpikes,
    Thunder,
    Wind,
    Tornado,
    Rocks,
    RockSpikes,
    DarkOrb,
    Tendrils,
    LightBurst,
    LightPillar,
    Heal,
    Cast,
    WarCry,
    Guard,
    Water,
    Explosion,
    Fog,
};

struct EffectDef {
    Kind kind;
    float hue, sat;
    // Kinds with a fixed number of pieces, such as Fire and ArrowRain, ignore this.
    int strength;  // 1 to 3: how many strokes, bolts, rocks...
    // Read by the slash and wind branches: it flips the stroke left to right or reverses the
    // turning.
    bool mirrored;
};

// The forty effects in list order: physical strokes first, then the elements, then support.
constexpr EffectDef kEffects[40] = {
    {Kind::Slash, 200, 0.1f, 1, false},       {Kind::Slash, 200, 0.1f, 1, true},
    {Kind::CrossSlash, 200, 0.15f, 2, false}, {Kind::Slash, 355, 0.8f, 3, false},
    {Kind::Blow, 40, 0.5f, 1, false},         {Kind::Blow, 30, 0.7f, 2, false},
    {Kind::Blow, 15, 0.8f, 3, false},         {Kind::Stab, 200, 0.15f, 1, false},
    {Kind::Stab, 190, 0.3f, 3, false},        {Kind::Arrow, 40, 0.3f, 1, false},
    {Kind::ArrowRain, 40, 0.3f, 3, false},    {Kind::Arrow, 15, 0.9f, 2, false},
    {Kind::Fire, 15, 0.9f, 1, false},         {Kind::FirePillar, 10, 0.9f, 2, false},
    {Kind::Explosion, 20, 0.9f, 3, false},    {Kind::Ice, 195, 0.6f, 1, false},
    {Kind::IceSpikes, 190, 0.6f, 2, false},   {Kind::Ice, 205, 0.5f, 3, false},
    {Kind::Thunder, 55, 0.8f, 1, false},      {Kind::Thunder, 50, 0.8f, 2, false},
    {Kind::Thunder, 270, 0.5f, 3, false},     {Kind::Wind, 120, 0.5f, 1, false},
    {Kind::Tornado, 140, 0.45f, 2, false},    {Kind::Wind, 160, 0.4f, 3, true},
    {Kind::Rocks, 30, 0.5f, 1, false},        {Kind::RockSpikes, 35, 0.5f, 2, false},
    {Kind::Rocks, 25, 0.55f, 3, false},       {Kind::DarkOrb, 280, 0.7f, 1, false},
    {Kind::Tendrils, 290, 0.7f, 2, false},    {Kind::DarkOrb, 300, 0.8f, 3, false},
    {Kind::LightBurst, 50, 0.5f, 1, false},   {Kind::LightPillar, 48, 0.4f, 2, false},
    {Kind::LightBurst, 45, 0.7f, 3, false},   {Kind::Heal, 120, 0.6f, 1, false},
    {Kind::Heal, 110, 0.7f, 3, false},        {Kind::Cast, 270, 0.6f, 2, false},
    {Kind::WarCry, 5, 0.85f, 2, false},       {Kind::Guard, 210, 0.4f, 1, false},
    {Kind::Water, 205, 0.75f, 2, false},      {Kind::Explosion, 30, 0.85f, 2, false},
};

float Ease(float t) {
    // Starts fast and slows towards the end: 0.5 gives 0.75. It expects t between 0 and 1, beyond
    // which the curve falls again.
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// Drops pixels in a growing checker pattern: pixel art's way of fading out.
void DitherOut(Image& image, float amount) {
    if (amount <= 0) {
        return;
    }
    // The order in which the pixels of each 4x4 tile disappear, spread so that neighbours do not
    // go together. A pixel cleared at one amount is also cleared at any larger one, so the gaps
    // only grow as an effect fades.
    static constexpr int kOrder[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // An amount of 0.5 clears the entries below 8, half of the pixels; 0.8 clears 13 of
            // 16.
            if (kOrder[(y % 4) * 4 + x % 4] < amount * 16) {
                image.Set(x, y, Rgba{});
            }
        }
    }
}

void ArcStroke(Image& image, float cx, float cy, float r, float a0, float a1, float width,
               const Tones& tones) {
    constexpr int kSteps = 24;
    // The first pass lays the whole rim. Drawn together with the other tones, each disc's rim
    // would cover the bright middle of the disc before it.
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float a = a0 + (a1 - a0) * t;
        // The sine makes the stroke thin at both ends and full in the middle. At the ends w is
        // about 0, and the constants added to the radii keep a fine point there.
        const float w = width * std::sin(t * kPi);
        const float x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        image.FillEllipse(x, y, w + 1.2f, w + 1.2f, tones.rim);
    }
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float a = a0 + (a1 - a0) * t;
        const float w = width * std::sin(t * kPi);
        const float x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        image.FillEllipse(x, y, w + 0.4f, w + 0.4f, tones.mid);
        image.FillEllipse(x, y, w * 0.45f, w * 0.45f, tones.core);
    }
}

void Star(Image& image, float cx, float cy, float r, int points, const Tones& tones) {
    std::vector<float> outer, inner;
    for (int i = 0; i < points * 2; ++i) {
        const float a = i * kPi / points;
        // Even corners are the tips and odd ones the notches at 0.42 of the radius, so 8 points
        // make 16 corners. The core is the same star at 0.6 of the size.
        const float rr = (i % 2 == 0) ? r : r * 0.42f;
        outer.insert(outer.end(), {cx + std::cos(a) * rr, cy + std::sin(a) * rr});
        inner.insert(inner.end(), {cx + std::cos(a) * rr * 0.6f, cy + std::sin(a) * rr * 0.6f});
    }
    image.FillPolygon(outer, tones.mid);
    image.FillPolygon(inner, tones.core);
}

void Ring(Image& image, float cx, float cy, float r, float thickness, Rgba colour) {
    for (int y = static_cast<int>(cy - r - thickness); y <= static_cast<int>(cy + r + thickness);
         ++y) {
        for (int x = static_cast<int>(cx - r - thickness);
             x <= static_cast<int>(cx + r + thickness); ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // The thickness lies half on each side of r: radius 10 and thickness 2 cover distances
            // from 9 to 11.
            if (std::fabs(d - r) <= thickness * 0.5f) {
                image.Set(x, y, colour);
            }
        }
    }
}

void Bolt(Image& image, float x0, float y0, float x1, float y1, Rng& rng, const Tones& tones,
          float width) {
    constexpr int kSegments = 7;
    float px = x0, py = y0;
    std::vector<float> points = {x0, y0};
    for (int i = 1; i <= kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments;
        // The last point gets no jitter, so the bolt ends exactly at its target. The others move
        // sideways only.
        const float jitter = i == kSegments ? 0.0f : rng.Range(-6, 6);
        points.insert(points.end(), {x0 + (x1 - x0) * t + jitter, y0 + (y1 - y0) * t});
    }
    // The rim is drawn along the whole bolt first; piece by piece, its round overlaps would darken
    // the bright lines at the bends.
    for (std::size_t i = 2; i < points.size(); i += 2) {
        image.Line(px, py, points[i], points[i + 1], width + 2, tones.rim);
        px = points[i];
        py = points[i + 1];
    }
    // Back to the start for the second pass, as the first one left the position at the end of the
    // bolt.
    px = x0;
    py = y0;
    for (std::size_t i = 2; i < points.size(); i += 2) {
        image.Line(px, py, points[i], points[i + 1], width, tones.mid);
        image.Line(px, py, points[i], points[i + 1], std::max(1.0f, width * 0.4f), tones.core);
        px = points[i];
        py = points[i + 1];
    }
}

void Sparkle(Image& image, float x, float y, float size, const Tones& tones) {
    image.Line(x - size, y, x + size, y, 1.0f, tones.mid);
    image.Line(x, y - size, x, y + size, 1.0f, tones.mid);
    image.Set(static_cast<int>(x), static_cast<int>(y), tones.core);
}

void DrawEffect(Image& image, const EffectDef& def, float t, std::uint64_t seed) {
    Rng rng(seed);  // the same particles in every frame; only t moves them
    const Tones tones = TonesOf(def.hue, def.sat);
    // Fading starts at t = 0.6: t = 0.8 gives 0.5 and the last frame gives 1. The call to
    // DitherOut scales this by 0.8, so a few pixels remain even at the end.
    const float fade = std::clamp((t - 0.6f) / 0.4f, 0.0f, 1.0f);
    switch (def.kind) {
        case Kind::Slash:
        case Kind::CrossSlash: {
            // A stroke from the top left to the bottom right, bulging to the upper right; its
            // bright head runs along the arc with a short trail.
            for (int k = 0; k < def.strength; ++k) {
                // Stroke k starts 0.16 later than the one before and lasts 0.5, so the third runs
                // from t = 0.32 to 0.82. The value stays at 1 after that, which keeps the finished
                // stroke in view until the fade.
                const float local = std::clamp((t - k * 0.16f) / 0.5f, 0.0f, 1.0f);
                if (local <= 0) {
                    continue;
                }
                // The inequality acts as an exclusive or: a cross slash turns every second stroke
                // round, and the mirrored flag reverses the result.
                const bool flip = def.mirrored != (def.kind == Kind::CrossSlash && k % 2 == 1);
                // Parallel strokes lie 8 pixels apart, at -8, 0 and 8 for three of them. The
                // strokes of a cross get no shift, so that they meet in the middle.
                const float shift = def.kind == Kind::CrossSlash ? 0.0f : (k - 1.0f) * 8.0f;
                const float a0 = -1.52f, a1 = -0.09f;
                // The factor 1.35 lets the head arrive early, at a local time of about 0.49, where
                // the minimum holds it at the end of the arc.
                const float head = std::min(a1, a0 + (a1 - a0) * 1.35f * Ease(local));
                // The trail is at most 1.1 radians long. Once the head has stopped the tail stops
                // too, so a bright piece of the arc remains.
                const float tail = std::max(a0, head - 1.1f);
                const float sx = flip ? -1.0f : 1.0f;
                const float cx = kC - sx * 24 + sx * shift, cy = kC + 24 - shift;
                if (flip) {
                    // Taking the angles from kPi mirrors the arc left to right; the centre was
                    // moved to the other side above to match.
                    ArcStroke(image, cx, cy, 45, kPi - head, kPi - tail, 3.5f, tones);
                } else {
                    ArcStroke(image, cx, cy, 45, tail, head, 3.5f, tones);
                }
            }
            break;
        }
        case Kind::Blow: {
            for (int k = 0; k < def.strength; ++k) {
                const float local = std::clamp((t - k * 0.2f) / 0.5f, 0.0f, 1.0f);
                if (local <= 0 || local >= 1) {
                    continue;
                }
                const float x = kC + (k == 0 ? 0.0f : rng.Range(-14, 14));
                const float y = kC + (k == 0 ? 0.0f : rng.Range(-14, 14));
                // As the hit goes on, the ring grows from radius 6 to 28 and thins from 4 to 1,
                // while the star shrinks from 18 to about 7.
                Ring(image, x, y, 6 + 22 * Ease(local), 3 * (1 - local) + 1, tones.rim);
                Star(image, x, y, 18 * (1 - local * 0.6f), 8, tones);
            }
            for (int i = 0; i < 10; ++i) {
                const float a = rng.Range(0, 2 * kPi), speed = rng.Range(14, 28);
                // The speed is really the distance reached at t = 1. The splinters use the time of
                // the whole effect, not that of a single hit.
                const float d = speed * Ease(t);
                image.FillRect(static_cast<int>(kC + std::cos(a) * d),
                               static_cast<int>(kC + std::sin(a) * d), 2, 2, tones.mid);
            }
            break;
        }
        case Kind::Stab: {
            for (int k = 0; k < def.strength; ++k) {
                const float local = std::clamp((t - k * 0.15f) / 0.4f, 0.0f, 1.0f);
                if (local <= 0) {
                    continue;
                }
                // Centres the thrusts as a group: three of them lie at -12, 0 and 12 before the
                // random shift.
                const float y = kC + (k - (def.strength - 1) * 0.5f) * 12 + rng.Range(-3, 3);
                // The point moves from 10 to 54 pixels, quickly at first. The shaft keeps its
                // fixed start at the left edge.
                const float tip = 10 + 44 * Ease(local);
                if (local < 1) {
                    image.Line(4, y + 6, tip, y, 5, tones.rim);
                    image.Line(4, y + 6, tip, y, 3, tones.mid);
                    image.Line(10, y + 5, tip, y, 1, tones.core);
                }
                // The spark at the point lingers after the thrust and fades with the effect.
                Star(image, tip, y, 7 * (1 - local) + 3, 4, tones);
            }
            break;
        }
        case Kind::Arrow:
        case Kind::ArrowRain: {
            const int count = def.kind == Kind::ArrowRain ? 6 : def.strength;
            for (int k = 0; k < count; ++k) {
                const float delay = k * 0.08f;
                const float local = std::clamp((t - delay) / 0.45f, 0.0f, 1.0f);
                // A lone arrow hits the middle and several scatter round it. The target is drawn
                // before the test of the time, so flight and impact share the same place.
                const float tx = kC + (count > 1 ? rng.Range(-16, 16) : 0.0f);
                const float ty = kC + (count > 1 ? rng.Range(-12, 12) : 0.0f);
                if (local < 1) {
                    // The arrow comes in from the upper left at an even pace: halfway through the
                    // flight it is 13 pixels short in both directions.
                    const float sx = tx - 26 * (1 - local), sy = ty - 26 * (1 - local);
                    image.Line(sx - 12, sy - 12, sx, sy, 1.5f, Hsv(30, 0.5f, 0.6f));
                    image.FillPolygon({sx + 3, sy + 3, sx - 3, sy + 1, sx + 1, sy - 3},
                                      Hsv(210, 0.1f, 0.9f));
                } else {
                    Star(image, tx, ty, 7, 5, tones);
                }
            }
            break;
        }
        case Kind::Fire:
        case Kind::FirePillar: {
            const int n = def.kind == Kind::FirePillar ? 26 : 16;
            for (int i = 0; i < n; ++i) {
                const float x0 =
                    kC + rng.Range(-14, 14) * (def.kind == Kind::FirePillar ? 0.7f : 1);
                const float phase = rng.Range(0, 1);
                // Each flame has its own phase and starts again at the bottom when its life runs
                // out: with t = 0.5 and phase 0.6, 1.3 wraps to 0.3. This keeps the fire burning
                // at all heights.
                const float life = std::fmod(t * 1.4f + phase, 1.0f);
                // Life 0 is at row 56; a flame of the pillar climbs to the top edge, an ordinary
                // one to row 18.
                const float y = 56 - life * (def.kind == Kind::FirePillar ? 56 : 38);
                // Flames shrink to nothing as they rise, which also hides the jump back to the
                // bottom. Near the end all of them are halved so that the fire dies down.
                const float r = (1 - life) * rng.Range(4, 7) * (t < 0.85f ? 1 : 0.5f);
                const float x = x0 + std::sin(life * 6 + phase * 10) * 3;
                image.FillEllipse(x, y, r + 1, r + 1.5f, tones.rim);
                // The age picks the tone: a bright core below 0.3, the plain colour up to 0.5,
                // then the dark rim tone.
                image.FillEllipse(x, y, r, r * 1.3f, life < 0.5f ? tones.mid : tones.rim);
                if (life < 0.3f) {
                    image.FillEllipse(x, y, r * 0.5f, r * 0.6f, tones.core);
                }
            }
            break;
        }
        case Kind::Ice:
        case Kind::IceSpikes: {
            const int n = 4 + def.strength * 2;
            for (int i = 0; i < n; ++i) {
                const float a = rng.Range(0, 2 * kPi);
                const float len = rng.Range(8, 16);
                float x = kC, y = kC;
                if (def.kind == Kind::Ice) {
                    // Shards close in from 36 to 6 pixels from the centre and arrive at t = 0.625.
                    const float d = 30 * (1 - Ease(std::min(1.0f, t * 1.6f)));
                    x = kC + std::cos(a) * (d + 6);
                    y = kC + std::sin(a) * (d + 6);
                } else {
                    x = kC + (i - n * 0.5f) * 5;
                    y = 60;
                }
                // Spikes shoot up to full length by t = 0.5, while shards have their full length
                // from the start and just move.
                const float grow = def.kind == Kind::IceSpikes ? Ease(std::min(1.0f, t * 2)) : 1;
                // A direction of length 1: shards point at the centre, spikes straight up.
                const float dx = def.kind == Kind::IceSpikes ? 0 : -std::cos(a);
                const float dy = def.kind == Kind::IceSpikes ? -1 : -std::sin(a);
                const float ex = x + dx * len * grow * 1.8f, ey = y + dy * len * grow * 1.8f;
                // A triangle whose base lies across the direction, 3 pixels to each side, with its
                // tip at the far end.
                image.FillPolygon({x - dy * 3, y + dx * 3, ex, ey, x + dy * 3, y - dx * 3},
                                  tones.mid);
                image.Line(x, y, ex, ey, 1, tones.core);
            }
            if (t > 0.5f) {
                Sparkle(image, kC + rng.Range(-10, 10), kC + rng.Range(-10, 10), 4, tones);
            }
            break;
        }
        case Kind::Thunder: {
            // A second generator seeded with the time gives the bolts a new shape in each frame,
            // which makes them flicker. The shared one would freeze them.
            Rng frameRng(seed + static_cast<std::uint64_t>(t * 1000));
            const int bolts = def.strength;
            if (t < 0.75f) {
                for (int k = 0; k < bolts; ++k) {
                    const float x = kC + (k - (bolts - 1) * 0.5f) * 14;
                    // The tops lie 14 pixels apart, but the lower ends only 4, so several bolts
                    // run together at the star drawn below.
                    Bolt(image, x + frameRng.Range(-6, 6), 0, kC + (k - 1) * 4, kC + 10, frameRng,
                         tones, 3);
                }
            }
            if (t > 0.2f) {
                // The star shrinks at the same moment the bolts stop and stays as an afterglow.
                Star(image, kC, kC + 10, t < 0.75f ? 12.0f : 7.0f, 6, tones);
            }
            break;
        }
        case Kind::Wind:
        case Kind::Tornado: {
            const int strokes = def.kind == Kind::Tornado ? 6 : 2 + def.strength;
            for (int k = 0; k < strokes; ++k) {
                const float phase = rng.Range(0, 2 * kPi);
                // The tornado is a funnel: the lowest ring has radius 6 at row 56, the sixth 23.5
                // at row 16. Plain wind scatters its radii and heights instead.
                const float r = def.kind == Kind::Tornado ? 6 + k * 3.5f : rng.Range(12, 26);
                const float cy = def.kind == Kind::Tornado ? 56 - k * 8 : kC + rng.Range(-8, 8);
                // Seven radians over the effect is a little more than one full turn.
                const float a0 = phase + t * 7 * (def.mirrored ? -1 : 1);
                ArcStroke(image, kC, cy, r, a0, a0 + 2.2f, 2.0f, tones);
            }
            for (int i = 0; i < 6; ++i) {
                const float a = rng.Range(0, 2 * kPi) + t * 6;
                const float d = rng.Range(8, 26);
                image.FillRect(static_cast<int>(kC + std::cos(a) * d),
                               static_cast<int>(kC + std::sin(a) * d * 0.6f), 2, 1,
                               Hsv(100, 0.6f, 0.7f));
            }
            break;
        }
        case Kind::Rocks:
        case Kind::RockSpikes: {
            const int n = 3 + def.strength * 2;
            for (int i = 0; i < n; ++i) {
                const float x = kC + rng.Range(-22, 22);
                const float r = rng.Range(3, 7);
                // With the longest delay of 0.3, a piece is done at t = 0.8, before the fade is
                // complete.
                const float delay = rng.Range(0, 0.3f);
                const float local = std::clamp((t - delay) / 0.5f, 0.0f, 1.0f);
                if (def.kind == Kind::Rocks) {
                    // The square makes the fall speed up: halfway through its time a rock has
                    // covered a quarter of the way. The landing row varies by up to 16 pixels
                    // below the middle.
                    const float y = 4 + (kC + rng.Range(0, 16) - 4) * local * local;
                    image.FillEllipse(x, y, r + 1, r, Hsv(def.hue, def.sat, 0.3f));
                    image.FillEllipse(x - 1, y - 1, r, r * 0.8f, Hsv(def.hue, def.sat, 0.6f));
                    image.FillEllipse(x - 2, y - 2, r * 0.4f, r * 0.3f,
                                      Hsv(def.hue, def.sat * 0.5f, 0.85f));
                } else {
                    // Full heights lie between about 20 and 34 pixels. The factor comes from the
                    // shared generator, so a spike keeps its own height in every frame.
                    const float h = 34 * Ease(local) * rng.Range(0.6f, 1.0f);
                    image.FillPolygon({x - r, 62, x, 62 - h, x + r, 62},
                                      Hsv(def.hue, def.sat, 0.5f));
                    image.FillPolygon({x - r * 0.3f, 62, x, 62 - h, x + r * 0.3f, 62},
                                      Hsv(def.hue, def.sat * 0.6f, 0.8f));
                }
            }
            break;
        }
        case Kind::DarkOrb:
        case Kind::Tendrils: {
            // The orb swells until t = 0.5 and then shrinks. Stopping the time at 0.9 leaves about
            // 0.31 of its size, so it does not vanish before the fade: at strength 3 the radius
            // goes from 32 to about 10.
            const float grow = def.kind == Kind::DarkOrb ? std::sin(std::min(t, 0.9f) * kPi) : 1;
            if (def.kind == Kind::Tendrils) {
                for (int k = 0; k < 6; ++k) {
                    const float a = k * kPi / 3 + rng.Range(-0.3f, 0.3f);
                    const float reach = 30 * Ease(std::min(1.0f, t * 1.5f));
                    // Adding k puts the arms out of step. The arms are straight lines, so the bend
                    // swings a whole arm by up to half a radian.
                    const float bend = std::sin(t * 6 + k) * 0.5f;
                    image.Line(kC, kC, kC + std::cos(a + bend) * reach,
                               kC + std::sin(a + bend) * reach, 3, tones.rim);
                    image.Line(kC, kC, kC + std::cos(a + bend) * reach * 0.8f,
                               kC + std::sin(a + bend) * reach * 0.8f, 1.5f, tones.mid);
                }
            }
            const float r = (def.kind == Kind::DarkOrb ? 8 + 8 * def.strength : 8) * grow;
            image.FillEllipse(kC, kC, r + 2, r + 2, tones.mid);
            image.FillEllipse(kC, kC, r, r, Hsv(def.hue, 0.6f, 0.12f));
            // The thin ring closes in from 6 pixels outside the orb and reaches its edge at t = 1.
            Ring(image, kC, kC, r + 6 * (1 - t), 1, tones.core);
            break;
        }
        case Kind::LightBurst:
        case Kind::LightPillar: {
            if (def.kind == Kind::LightPillar) {
                // Half the width of the beam. It is widest at about t = 0.42 and closed from about
                // t = 0.83 on, after which only the sparkles remain.
                const float w = 14 * std::sin(std::min(1.0f, t * 1.2f) * kPi);
                image.FillRect(static_cast<int>(kC - w), 0, static_cast<int>(w * 2), 64, tones.mid);
                image.FillRect(static_cast<int>(kC - w * 0.45f), 0, static_cast<int>(w * 0.9f), 64,
                               tones.core);
            } else {
                const int rays = 6 + def.strength * 2;
                for (int k = 0; k < rays; ++k) {
                    // The rays are spread evenly, 45 degrees apart for 8 of them, and the whole
                    // wheel turns by 0.6 radians.
                    const float a = k * 2 * kPi / rays + t * 0.6f;
                    const float len = 10 + 24 * Ease(t);
                    image.Line(kC, kC, kC + std::cos(a) * len, kC + std::sin(a) * len, 3,
                               tones.mid);
                }
                Star(image, kC, kC, 10 + 6 * std::sin(t * kPi), 4, tones);
            }
            for (int i = 0; i < 8; ++i) {
                Sparkle(image, rng.Range(8, 56), rng.Range(8, 56) - t * 10, 2 + rng.Range(0, 2),
                        tones);
            }
            break;
        }
        case Kind::Heal: {
            for (int i = 0; i < 6 + def.strength * 3; ++i) {
                const float x = rng.Range(10, 54);
                // Each sign begins at a random height and returns to the bottom at the end of its
                // rise, from row 60 to row 10.
                const float life = std::fmod(t + rng.Range(0, 1), 1.0f);
                const float y = 60 - life * 50;
                // Every third piece is a plus sign made of two crossed bars, 7 by 3 pixels; the
                // offsets centre both on the same pixel.
                if (i % 3 == 0) {
                    image.FillRect(static_cast<int>(x) - 3, static_cast<int>(y) - 1, 7, 3,
                                   tones.mid);
                    image.FillRect(static_cast<int>(x) - 1, static_cast<int>(y) - 3, 3, 7,
                                   tones.mid);
                    image.Set(static_cast<int>(x), static_cast<int>(y), tones.core);
                } else {
                    Sparkle(image, x, y, 2, tones);
                }
            }
            Ring(image, kC, 54, 20 * Ease(t), 2, tones.rim);
            break;
        }
        case Kind::Cast:
        case Kind::WarCry: {
            for (int k = 0; k < 3; ++k) {
                // Three copies run a third of a cycle apart: at t = 0.5 they stand at 0.5, 0.83
                // and 0.17, which gives a steady stream.
                const float local = std::fmod(t + k / 3.0f, 1.0f);
                if (def.kind == Kind::Cast) {
                    // Rings rise from row 56 to row 12 and narrow from radius 22 to 11 on the way.
                    Ring(image, kC, 56 - local * 44, 22 * (1 - local * 0.5f), 2, tones.mid);
                } else {
                    const float y = 58 - local * 50;
                    // The fourth corner lies above the two lower ones and notches the base, which
                    // turns the triangle into an arrowhead.
                    image.FillPolygon({kC - 10, y + 6, kC, y - 6, kC + 10, y + 6, kC, y + 1},
                                      tones.mid);
                }
            }
            if (def.kind == Kind::Cast) {
                Star(image, kC, kC, 6 + 4 * std::sin(t * kPi * 2), 5, tones);
            } else {
                Ring(image, kC, kC, 8 + 24 * Ease(t), 3 * (1 - t) + 1, tones.rim);
            }
            break;
        }
        case Kind::Guard: {
            // The shield springs from 0.7 of its size to the full size by t = 0.5 and then holds.
            const float s = 0.7f + 0.3f * Ease(std::min(1.0f, t * 2));
            image.FillPolygon({kC - 18 * s, kC - 20 * s, kC + 18 * s, kC - 20 * s, kC + 18 * s,
                               kC + 2 * s, kC, kC + 22 * s, kC - 18 * s, kC + 2 * s},
                              WithAlpha(tones.mid, 170));
            Ring(image, kC, kC, 26 * s, 2, tones.core);
            break;
        }
        case Kind::Water: {
            for (int i = 0; i < 18; ++i) {
                // Rows count downwards, so angles between -kPi and 0 send all drops upwards.
                const float a = rng.Range(-kPi, 0);
                const float speed = rng.Range(20, 34);
                const float x = kC + std::cos(a) * speed * t;
                // The squared term pulls the drops back down. One thrown straight up at speed 30
                // turns at t = 0.375 and ends 10 pixels below its start.
                const float y = 48 + std::sin(a) * speed * t + 40 * t * t;
                image.FillEllipse(x, y, 2.2f, 2.8f, tones.mid);
                image.Set(static_cast<int>(x), static_cast<int>(y) - 1, tones.core);
            }
            const float w = 10 + 20 * Ease(t);
            // The puddle spreads from 10 to 30 pixels to each side while it flattens from 5 to 1.
            image.FillEllipse(kC, 52, w, 4 * (1 - t) + 1, tones.rim);
            break;
        }
        case Kind::Explosion:
        case Kind::Fog: {
            const bool fog = def.kind == Kind::Fog;
            for (int i = 0; i < 14; ++i) {
                const float a = rng.Range(0, 2 * kPi);
                const float d = rng.Range(2, 22) * Ease(t);
                // Puffs of fog swell from 0.6 to 1.6 times their size, while those of a blast
                // shrink from 1.2 to 0.4.
                const float r = rng.Range(5, 10) * (fog ? 0.6f + t : 1.2f - t * 0.8f);
                // Fog also drifts up by 8 pixels; a blast stays centred.
                const float x = kC + std::cos(a) * d, y = kC + std::sin(a) * d - (fog ? t * 8 : 0);
                image.FillEllipse(x, y, r + 1, r + 1, tones.rim);
                // A blast is white-hot up to t = 0.35 and then takes its own colour. Fog has no
                // hot stage.
                image.FillEllipse(x, y, r, r, fog || t > 0.35f ? tones.mid : tones.core);
            }
            if (!fog && t < 0.3f) {
                Star(image, kC, kC, 20, 8, tones);
            }
            break;
        }
    }
    // The outline comes after the dither, so it works on the pixels that are left and is not
    // thinned itself.
    DitherOut(image, fade * 0.8f);
    image.Outline(Rgba{20, 10, 20, 160});
}

}  // namespace

void WriteEffects(AssetSink& sink, int count) {
    // All forty effects are written even when the caller asks for fewer.
    const int total = std::max(40, count);
    for (int n = 1; n <= total; ++n) {
        // Beyond the forty drawn effects the list repeats in another colour.
        EffectDef def = kEffects[(n - 1) % 40];
        // Effect 41 repeats the first definition with the hue moved by 60 degrees, effect 81 by
        // 120. Only the copy is changed, so the table keeps its colours.
        def.hue += 60.0f * static_cast<float>((n - 1) / 40);
        // The seed below is made from the effect number and not from the frame, which is what
        // holds the particles together from frame to frame. Repeated effects get a seed of their
        // own.
        for (int f = 0; f < kEffectFrames; ++f) {
            Image frame(kEffectSize, kEffectSize);
            // Frames sample the motion from just after its start to its end, so that no frame of
            // the animation is empty.
            DrawEffect(frame, def, static_cast<float>(f + 1) / kEffectFrames,
                       MixSeed(0xEFFEC7, static_cast<std::uint64_t>(n)));
            sink.WritePng("Images/Effect/" + std::to_string(n) + "/" + std::to_string(f), frame);
        }
    }
    const EffectDef fog{Kind::Fog, 110, 0.5f, 2, false};
    const EffectDef explosion{Kind::Explosion, 25, 0.9f, 3, false};
    // Both pictures are drawn in one loop, each with its own fixed seed, and go into folders with
    // names instead of numbers.
    for (int f = 0; f < kEffectFrames; ++f) {
        const float t = static_cast<float>(f + 1) / kEffectFrames;
        Image fogFrame(kEffectSize, kEffectSize);
        DrawEffect(fogFrame, fog, t, 0xF06);
        sink.WritePng("Images/Effect/Fog/" + std::to_string(f), fogFrame);
        Image blast(kEffectSize, kEffectSize);
        DrawEffect(blast, explosion, t, 0xB0B);
        sink.WritePng("Images/Effect/Explosion/" + std::to_string(f), blast);
        // The trap game shows one still picture of each, at the height of the blast.
        if (f == kEffectFrames / 2) {
            sink.WritePng("Images/Effect/PoisonFog", fogFrame);
            sink.WritePng("Images/Effect/Explosion", blast);
        }
    }
}

}  // namespace bs::assets
