#include "monster_shapes_upper.h"

#include <cmath>

#include "monster_shape_parts.h"

namespace bs::assets {
namespace {

using namespace shape_parts;

// A praying mantis standing tall: a segmented abdomen, a thin thorax, a triangular head with
// great eyes, scythes raised, folded wings and four thin legs.
void Mantis(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    c.SetJitter(0);
    c.Polygon({kCx - 1, 19, kCx - rng.Range(10, 13), 38, kCx - 3, 41, kCx, 30}, Part::Wing,
              Paint::Under);
    for (const float y : {30.0f, 34.0f}) {
        const float knee = rng.Range(11, 14);
        c.Limb(kCx - 3, y, knee, y + 3, 0.9f, 0.7f, Part::Limb, Paint::Under);
        c.Limb(knee, y + 3, knee - rng.Range(0.0f, 3.0f), 45, 0.7f, 0.5f, Part::Limb, Paint::Under);
    }
    c.SetJitter(0.3f);
    c.Ellipse(kCx, 36, rng.Range(4.0f, 5.5f), rng.Range(7.5f, 9.0f), Part::Body);
    c.Limb(kCx, 30, kCx, 17, 2.6f, 2.0f, Part::Body);
    c.SetJitter(0);
    for (float y = 31; y < 44; y += 3.0f) {
        c.Rect(kCx - 6, y, kCx, y + 0.6f, Part::Spot, Paint::Inside);
    }
    c.Polygon({kCx - rng.Range(6.5f, 8.0f), 10.5f, kCx, 8, kCx, 17}, Part::Body);
    c.Ellipse(kCx - 5.2f, 11.5f, 2.2f, 2.4f, Part::EyeGlow);
    c.Curve(kCx - 1.5f, 9, kCx - 4, 3, kCx - rng.Range(8, 11), 2, 0.5f, 0.3f, Part::Limb,
            Paint::Under);
    // The raised scythes, toothed along their inner edge.
    const float elbowX = rng.Range(11, 14), elbowY = rng.Range(12, 15);
    c.Limb(kCx - 2, 19, elbowX, elbowY, 1.5f, 1.2f, Part::Limb);
    c.Limb(elbowX, elbowY, elbowX + 3, 27, 1.3f, 0.5f, Part::Horn);
    for (int i = 0; i < 3; ++i) {
        const float t = 0.25f + i * 0.25f;
        const float x = elbowX + 3 * t + 1, y = elbowY + (27 - elbowY) * t;
        c.Polygon({x - 0.3f, y, x + 1.6f, y + 0.6f, x - 0.1f, y + 1.2f}, Part::Tooth);
    }
}

// A walking tree: a split trunk on roots, branch arms ending in leaves, a leafy crown and a
// hollow face in the bark.
void Treant(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    c.SetJitter(0.6f);
    c.Ellipse(kCx - 6, 9, rng.Range(8, 10), rng.Range(6, 7.5f), Part::Wing, Paint::Under);
    c.Ellipse(kCx, 5.5f, 7, 5, Part::Wing, Paint::Under);
    c.SetJitter(0.3f);
    const float hw = rng.Range(6.0f, 7.5f);
    c.Polygon({kCx - hw - 1.5f, 44, kCx - hw + 0.5f, 16, kCx, 14, kCx, 44}, Part::Body);
    c.SetJitter(0);
    for (int i = 0; i < 3; ++i) {
        const float x = kCx - 1.5f - i * 2.2f;
        c.Limb(x, 17 + i * 3, x - 0.5f, 42, 0.4f, 0.4f, Part::Spot, Paint::Inside);
    }
    for (int i = 0; i < 3; ++i) {
        c.Limb(kCx - hw + 1, 41, kCx - hw - 4 - i * 2.5f, 45 - (i % 2), 1.6f, 0.6f, Part::Limb,
               Paint::Under);
    }
    // Branch arms with twigs and leaves.
    const float handX = rng.Range(3.5f, 6.0f), handY = rng.Range(16, 22);
    c.Limb(kCx - hw + 1, 24, handX + 3, handY + 2, 2.0f, 1.1f, Part::Limb);
    c.Limb(handX + 3, handY + 2, handX, handY - 4, 0.9f, 0.4f, Part::Limb);
    c.Limb(handX + 3, handY + 2, handX - 1, handY + 5, 0.8f, 0.4f, Part::Limb);
    c.SetJitter(0.5f);
    c.Ellipse(handX, handY - 5, 2.6f, 2.2f, Part::Wing, Paint::Under);
    c.Ellipse(handX - 1.5f, handY + 6, 2.2f, 2.0f, Part::Wing, Paint::Under);
    c.SetJitter(0);
    Eyes(ctx, EyeStyle::Hollow, 3.2f, 24, 1.6f);
    c.Ellipse(kCx, 31, 2.6f, 1.8f, Part::Mouth, Paint::Inside);
}

// A floating jelly: a domed bell with a frilled hem, lights inside it and long trailing
// tentacles around ribbon-like arms.
void Jelly(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    const float bell = rng.Range(10.5f, 13.0f);
    c.SetJitter(0);
    for (int i = 0; i < 4; ++i) {
        const float x = kCx - 2 - i * (bell - 2) / 3.5f;
        const float sway = rng.Range(-3.0f, 3.0f);
        c.Curve(x, 20, x - 2 + sway, 32, x + sway * 0.5f, rng.Range(40, 45), 0.8f, 0.35f,
                Part::Limb, Paint::Under);
    }
    c.Curve(kCx - 2, 20, kCx - 6, 29, kCx - 3, 38, 2.0f, 0.8f, Part::Wing, Paint::Under);
    c.SetJitter(0.2f);
    c.Ellipse(kCx, 18, bell, bell * 0.8f, Part::Body);
    c.SetJitter(0);
    c.Rect(kCx - bell - 2, 20, kCx + 1, 30, Part::None, Paint::Cut);
    for (float x = kCx - bell + 1; x <= kCx; x += 2.4f) {
        c.Ellipse(x, 20, 1.4f, 1.3f, Part::Belly);
    }
    c.Ellipse(kCx - bell * 0.45f, 13, 1.6f, 1.6f, Part::Spot, Paint::Inside);
    c.Ellipse(kCx - bell * 0.2f, 9, 1.1f, 1.1f, Part::Spot, Paint::Inside);
    Eyes(ctx, EyeStyle::Glow, 4.0f, 16.5f, 1.3f);
}

// A many-headed serpent: a heavy body on short legs, a tall middle neck and a neck curling out
// to each side, each with a head of its own.
void Hydra(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    c.SetJitter(0.4f);
    c.Ellipse(kCx, 37, rng.Range(10, 12), rng.Range(6.5f, 8), Part::Body);
    c.Limb(kCx - 8, 39, kCx - 9.5f, 45, 2.2f, 1.8f, Part::Limb, Paint::Under);
    c.SetJitter(0);
    c.Ellipse(kCx, 39, 5, 4, Part::Belly, Paint::Inside);
    const float sideX = rng.Range(8, 11), sideY = rng.Range(14, 19);
    c.Curve(kCx - 5, 33, kCx - 15, 29, sideX, sideY, 2.8f, 2.0f, Part::Body);
    c.Limb(kCx, 33, kCx, 14, 3.0f, 2.3f, Part::Body);
    c.SetJitter(0.2f);
    c.Ellipse(sideX - 0.5f, sideY - 2, 3.6f, 2.8f, Part::Body);
    c.Ellipse(kCx, 11, 4.0f, 3.2f, Part::Body);
    c.SetJitter(0);
    c.Ellipse(sideX - 1.5f, sideY - 3, 0.9f, 0.9f, Part::EyeGlow);
    c.Limb(sideX - 3.5f, sideY - 1, sideX + 1.5f, sideY - 1, 0.35f, 0.35f, Part::Mouth,
           Paint::Inside);
    c.Polygon({sideX - 3, sideY - 1, sideX - 2, sideY - 1, sideX - 2.5f, sideY + 0.8f},
              Part::Tooth);
    Eyes(ctx, EyeStyle::Slit, 2.0f, 10.5f, 1.0f);
    c.Limb(kCx - 2.5f, 13.2f, kCx, 13.2f, 0.35f, 0.35f, Part::Mouth, Paint::Inside);
    for (float y = 17; y < 32; y += 3.0f) {
        c.Rect(kCx - 1.2f, y, kCx, y + 0.6f, Part::Spot, Paint::Inside);
    }
}

// A six-winged watcher: two pairs of wings with eyes on their feathers, a robed body that
// tapers into a point instead of legs, a masked head with a slit of light.
void Seraph(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    c.SetJitter(0);
    const float upperTip = rng.Range(2.0f, 4.5f), lowerTip = rng.Range(3.0f, 6.0f);
    c.Polygon({kCx - 4, 16, upperTip + 4, 6, upperTip, 2, upperTip + 2, 14, kCx - 4, 22},
              Part::Wing, Paint::Under);
    c.Polygon({kCx - 4, 24, lowerTip, 28, lowerTip + 1, 37, kCx - 5, 31}, Part::Wing, Paint::Under);
    for (int i = 0; i < 3; ++i) {
        c.Limb(kCx - 6 - i * 4.5f, 17 - i * 3.0f, kCx - 6 - i * 4.5f, 20 - i * 2.0f, 0.3f, 0.3f,
               Part::Limb);
    }
    c.Ellipse(upperTip + 5, 9, 1.0f, 1.0f, Part::EyeGlow);
    c.Ellipse(lowerTip + 4, 31, 0.9f, 0.9f, Part::EyeGlow);
    c.SetJitter(0.3f);
    c.Polygon({kCx - 6, 20, kCx, 19, kCx, 45, kCx - 2, 42, kCx - 4.5f, 34}, Part::Body);
    c.Ellipse(kCx, 22, 5.5f, 4.5f, Part::Body);
    c.Ellipse(kCx, 13, 4.0f, 4.6f, Part::Body);
    c.SetJitter(0);
    c.Ellipse(kCx, 14, 3.0f, 3.4f, Part::Belly, Paint::Inside);
    c.Rect(kCx - 2.6f, 13.4f, kCx, 14.6f, Part::EyeGlow);
    c.Limb(kCx - 5, 22, kCx - 8, 29, 1.2f, 0.9f, Part::Limb);
    c.Rect(kCx - 2, 26, kCx, 40, Part::Spot, Paint::Inside);
}

// A swarm: a knot of small winged things around a larger one, each with its eye.
void Swarm(ShapeContext& ctx) {
    CreatureCanvas& c = ctx.canvas;
    Rng& rng = ctx.rng;
    struct Mite {
        float x, y, r;
    };
    const Mite mites[] = {
        {kCx, 24, rng.Range(4.5f, 5.5f)},
        {kCx - rng.Range(8, 11), 14, rng.Range(2.6f, 3.4f)},
        {kCx - rng.Range(3, 5), 9, rng.Range(2.2f, 2.8f)},
        {kCx - rng.Range(12, 15), 27, rng.Range(2.4f, 3.2f)},
        {kCx - rng.Range(6, 9), 35, rng.Range(2.8f, 3.6f)},
        {kCx - rng.Range(13, 16), 40, rng.Range(2.0f, 2.6f)},
        {kCx, 41, rng.Range(2.4f, 3.0f)},
    };
    for (const Mite& m : mites) {
        c.SetJitter(0);
        c.Ellipse(m.x - m.r * 0.9f, m.y - m.r * 0.8f, m.r * 0.8f, m.r * 0.45f, Part::Wing,
                  Paint::Under);
        if (m.x < kCx) {
            c.Ellipse(m.x + m.r * 0.9f, m.y - m.r * 0.8f, m.r * 0.8f, m.r * 0.45f, Part::Wing,
                      Paint::Under);
        }
        c.SetJitter(0.2f);
        c.Ellipse(m.x, m.y, m.r, m.r * 0.85f, Part::Body);
        c.SetJitter(0);
        c.Ellipse(m.x - (m.x < kCx ? 0.0f : m.r * 0.4f), m.y - m.r * 0.1f, m.r * 0.3f, m.r * 0.3f,
                  Part::EyeGlow);
    }
    // The big one has a mouth.
    c.Limb(kCx - 2.5f, 26.5f, kCx, 27, 0.4f, 0.4f, Part::Mouth, Paint::Inside);
}

}  // namespace

void DrawUpperBodyPlan(BodyPlan plan, ShapeContext& ctx) {
    switch (plan) {
        case BodyPlan::Mantis:
            Mantis(ctx);
            break;
        case BodyPlan::Treant:
            Treant(ctx);
            break;
        case BodyPlan::Jelly:
            Jelly(ctx);
            break;
        case BodyPlan::Hydra:
            Hydra(ctx);
            break;
        case BodyPlan::Seraph:
            Seraph(ctx);
            break;
        case BodyPlan::Swarm:
            Swarm(ctx);
            break;
        default:
            break;
    }
}

}  // namespace bs::assets
