/*
 * Draws small interface symbols from a few kinds of shape and turns them into finished pictures.
 * DrawSymbol wraps the caller's canvas in a Frame, which maps unit coordinates to pixels, and
 * issues the shapes of one symbol in a fixed order, with details after the bodies they lie on.
 * Shapes carry slot numbers, not colours; the colours come in when PaintSymbol fills a ramp for
 * each slot and renders. A caller with its own canvas can use DrawSymbol alone and give the slots
 * other ramps.
 */
#include "symbol_painter.h"

#include <cmath>
#include <initializer_list>

namespace bs::assets {
namespace {

constexpr float kPi = 3.14159265f;

// Shapes in a unit frame: x and y from -0.5 to 0.5 across the symbol.
class Frame {
  public:
    // The canvas is held by reference, so it must outlive the Frame. Radii and widths are
    // multiplied by the same size as the coordinates, which keeps a symbol's proportions at any
    // scale.
    Frame(IconCanvas& c, float cx, float cy, float size) : c_(c), cx_(cx), cy_(cy), s_(size) {}

    void Ellipse(float x, float y, float rx, float ry, int slot) {
        c_.Ellipse(X(x), Y(y), rx * s_, ry * s_, slot);
    }
    void Limb(float x0, float y0, float x1, float y1, float r0, float r1, int slot) {
        c_.Limb(X(x0), Y(y0), X(x1), Y(y1), r0 * s_, r1 * s_, slot);
    }
    void Bar(float x0, float y0, float x1, float y1, float w0, float w1, int slot) {
        c_.Bar(X(x0), Y(y0), X(x1), Y(y1), w0 * s_, w1 * s_, slot);
    }
    // The list is read as x, y, x, y and so on, so it needs an even number of values; one left out
    // would swap the axes of those after it.
    void Poly(std::initializer_list<float> xy, int slot) {
        std::vector<float> points;
        bool isX = true;
        for (const float v : xy) {
            points.push_back(isX ? X(v) : Y(v));
            isX = !isX;
        }
        c_.Polygon(points, slot);
    }
    void Cut(float x, float y, float rx, float ry) { c_.CutEllipse(X(x), Y(y), rx * s_, ry * s_); }

  private:
    float X(float x) const { return cx_ + x * s_; }
    // The sign is kept, so y grows downward as in the image and negative values lie towards the
    // top of a symbol.
    float Y(float y) const { return cy_ + y * s_; }

    IconCanvas& c_;
    float cx_, cy_, s_;
};

// Approximates a curve with ten straight limbs. Angles are in radians, and because y grows
// downward a rising angle runs clockwise. Each piece ends at the angle and thickness where the
// next begins, so the stroke has no gaps or steps; a taper from 0.02 to 0.08 is 0.05 halfway
// along.
void Arc(Frame& f, float cx, float cy, float r, float a0, float a1, float w0, float w1, int slot) {
    constexpr int kSteps = 10;
    for (int i = 0; i < kSteps; ++i) {
        const float t0 = static_cast<float>(i) / kSteps, t1 = static_cast<float>(i + 1) / kSteps;
        const float b0 = a0 + (a1 - a0) * t0, b1 = a0 + (a1 - a0) * t1;
        f.Limb(cx + std::cos(b0) * r, cy + std::sin(b0) * r, cx + std::cos(b1) * r,
               cy + std::sin(b1) * r, w0 + (w1 - w0) * t0, w0 + (w1 - w0) * t1, slot);
    }
}

}  // namespace

// The switch has no default, so a symbol without a case leaves the canvas untouched; a new enum
// value needs its own case here.
void DrawSymbol(IconCanvas& canvas, Symbol symbol, float cx, float cy, float size) {
    Frame f(canvas, cx, cy, size);
    switch (symbol) {
        case Symbol::Sword:
            f.Bar(-0.22f, 0.22f, 0.36f, -0.36f, 0.13f, 0.1f, kSymMain);
            f.Poly({0.3f, -0.42f, 0.46f, -0.46f, 0.42f, -0.3f}, kSymMain);
            // The guard is centred on (-0.22, 0.22), the lower end of the blade, and runs at right
            // angles to it. Moving the blade means moving the guard and grip too.
            f.Bar(-0.34f, 0.1f, -0.1f, 0.34f, 0.09f, 0.09f, kSymSecond);
            f.Limb(-0.25f, 0.25f, -0.42f, 0.42f, 0.05f, 0.05f, kSymDark);
            f.Bar(-0.15f, 0.13f, 0.3f, -0.32f, 0.03f, 0.03f, kSymGlint);
            break;
        case Symbol::Slash:
            // The centre lies at the lower left, so the sweep goes from almost straight above it
            // to almost level on its right, thickening as it travels.
            Arc(f, -0.35f, 0.35f, 0.7f, -1.45f, -0.15f, 0.015f, 0.09f, kSymMain);
            Arc(f, -0.35f, 0.35f, 0.55f, -1.35f, -0.25f, 0.01f, 0.05f, kSymGlint);
            break;
        case Symbol::Fist:
            f.Ellipse(0, -0.05f, 0.3f, 0.26f, kSymMain);
            for (int i = 0; i < 4; ++i) {
                // Knuckles 0.13 apart, at x = -0.2, -0.07, 0.06 and 0.19; with a radius of 0.075
                // neighbours overlap and form one row.
                f.Ellipse(-0.2f + i * 0.13f, -0.24f, 0.075f, 0.09f, kSymMain);
            }
            f.Poly({-0.22f, 0.12f, 0.2f, 0.12f, 0.15f, 0.45f, -0.17f, 0.45f}, kSymSecond);
            f.Limb(-0.3f, 0.0f, -0.1f, -0.05f, 0.07f, 0.06f, kSymMain);
            break;
        case Symbol::Spear:
            f.Limb(-0.42f, 0.42f, 0.15f, -0.15f, 0.045f, 0.045f, kSymSecond);
            f.Poly({0.08f, -0.12f, 0.46f, -0.46f, 0.12f, -0.08f, 0.1f, 0.0f, 0.0f, -0.1f},
                   kSymMain);
            f.Limb(0.14f, -0.16f, 0.36f, -0.38f, 0.015f, 0.015f, kSymGlint);
            break;
        case Symbol::Arrow:
            f.Limb(-0.4f, 0.4f, 0.3f, -0.3f, 0.035f, 0.035f, kSymSecond);
            f.Poly({0.2f, -0.34f, 0.46f, -0.46f, 0.34f, -0.2f}, kSymMain);
            // The two vanes mirror each other across the shaft's diagonal: swapping x and y and
            // negating both turns (-0.44, 0.18) into (-0.18, 0.44).
            f.Poly({-0.4f, 0.4f, -0.44f, 0.18f, -0.3f, 0.3f}, kSymMain);
            f.Poly({-0.4f, 0.4f, -0.18f, 0.44f, -0.3f, 0.3f}, kSymMain);
            break;
        case Symbol::Shield:
            f.Poly({-0.38f, -0.4f, 0.38f, -0.4f, 0.38f, 0.02f, 0.0f, 0.46f, -0.38f, 0.02f},
                   kSymSecond);
            // The inner plate is smaller than the outer one, which leaves a rim of the second
            // colour 0.1 wide at the sides and 0.09 at the top.
            f.Poly({-0.28f, -0.31f, 0.28f, -0.31f, 0.28f, 0.0f, 0.0f, 0.34f, -0.28f, 0.0f},
                   kSymMain);
            f.Limb(-0.2f, -0.24f, -0.2f, -0.05f, 0.025f, 0.025f, kSymGlint);
            break;
        case Symbol::Flame:
            f.Ellipse(0, 0.2f, 0.3f, 0.26f, kSymMain);
            f.Poly({-0.3f, 0.16f, -0.05f, -0.48f, 0.12f, -0.1f, 0.22f, -0.3f, 0.3f, 0.16f},
                   kSymMain);
            f.Ellipse(0, 0.25f, 0.16f, 0.16f, kSymSecond);
            f.Poly({-0.15f, 0.22f, 0.0f, -0.12f, 0.15f, 0.22f}, kSymSecond);
            f.Ellipse(0, 0.3f, 0.06f, 0.08f, kSymGlint);
            break;
        case Symbol::Crystal:
            for (int i = 0; i < 3; ++i) {
                // Three bars through the centre at 0, 60 and 120 degrees make six arms.
                const float a = i * kPi / 3;
                f.Bar(-std::cos(a) * 0.45f, -std::sin(a) * 0.45f, std::cos(a) * 0.45f,
                      std::sin(a) * 0.45f, 0.08f, 0.08f, kSymMain);
            }
            f.Poly({0, -0.2f, 0.14f, 0, 0, 0.2f, -0.14f, 0}, kSymSecond);
            f.Ellipse(0, 0, 0.05f, 0.05f, kSymGlint);
            break;
        case Symbol::Bolt:
            f.Poly({0.08f, -0.48f, -0.28f, 0.06f, -0.02f, 0.06f, -0.12f, 0.48f, 0.28f, -0.1f, 0.02f,
                    -0.1f, 0.18f, -0.48f},
                   kSymMain);
            f.Limb(0.05f, -0.38f, -0.14f, -0.02f, 0.02f, 0.02f, kSymGlint);
            break;
        case Symbol::Cross:
            f.Bar(0, -0.42f, 0, 0.42f, 0.26f, 0.26f, kSymMain);
            f.Bar(-0.42f, 0, 0.42f, 0, 0.26f, 0.26f, kSymMain);
            f.Limb(-0.06f, -0.34f, -0.06f, -0.16f, 0.03f, 0.03f, kSymGlint);
            break;
        case Symbol::Rune:
            f.Ellipse(0, 0, 0.45f, 0.45f, kSymMain);
            // Cutting 0.36 out of the 0.45 disc leaves a ring 0.09 wide. The cut must come before
            // the star, or it would take the star away as well.
            f.Cut(0, 0, 0.36f, 0.36f);
            for (int i = 0; i < 5; ++i) {
                // Each stroke turns 144 degrees, from one of five points on the circle to the next
                // but one. Five strokes make 720 degrees, two full turns, so the star closes where
                // it began, at the top.
                const float a0 = -kPi / 2 + i * 4 * kPi / 5, a1 = a0 + 4 * kPi / 5;
                f.Limb(std::cos(a0) * 0.34f, std::sin(a0) * 0.34f, std::cos(a1) * 0.34f,
                       std::sin(a1) * 0.34f, 0.035f, 0.035f, kSymSecond);
            }
            break;
        case Symbol::UpArrow:
            f.Poly({0, -0.46f, 0.4f, 0.0f, 0.15f, 0.0f, 0.15f, 0.44f, -0.15f, 0.44f, -0.15f, 0.0f,
                    -0.4f, 0.0f},
                   kSymMain);
            break;
        case Symbol::DownArrow:
            // These are the points of UpArrow with y negated; keep the two in step so that they
            // remain a matching pair.
            f.Poly({0, 0.46f, 0.4f, 0.0f, 0.15f, 0.0f, 0.15f, -0.44f, -0.15f, -0.44f, -0.15f, 0.0f,
                    -0.4f, 0.0f},
                   kSymMain);
            break;
        case Symbol::Swirl:
            // The outer arc covers 270 degrees and the inner one 288, both widening in the same
            // clockwise direction.
            Arc(f, 0, 0, 0.36f, -kPi * 0.2f, kPi * 1.3f, 0.02f, 0.08f, kSymMain);
            Arc(f, 0.05f, 0.02f, 0.2f, kPi * 0.6f, kPi * 2.2f, 0.02f, 0.06f, kSymSecond);
            f.Limb(-0.45f, 0.3f, 0.1f, 0.3f, 0.02f, 0.04f, kSymMain);
            break;
        case Symbol::Rock:
            f.Poly({-0.44f, 0.36f, -0.3f, -0.1f, -0.05f, -0.38f, 0.25f, -0.25f, 0.44f, 0.36f},
                   kSymMain);
            // The darker or lighter face reuses three corners of the rock's outline, so those
            // corners must be changed in both polygons.
            f.Poly({-0.05f, -0.38f, 0.25f, -0.25f, 0.44f, 0.36f, 0.12f, 0.36f}, kSymSecond);
            f.Limb(-0.2f, 0.0f, 0.0f, 0.15f, 0.02f, 0.02f, kSymDark);
            break;
        case Symbol::DarkOrb:
            f.Ellipse(0, 0, 0.42f, 0.42f, kSymMain);
            f.Ellipse(0.05f, 0.05f, 0.24f, 0.24f, kSymDark);
            f.Ellipse(-0.18f, -0.2f, 0.06f, 0.05f, kSymGlint);
            break;
        case Symbol::Sun:
            for (int i = 0; i < 8; ++i) {
                const float a = i * kPi / 4;
                // Rays start at 0.25, just inside the disc of radius 0.26 drawn afterwards, so no
                // gap shows between them and the disc.
                f.Limb(std::cos(a) * 0.25f, std::sin(a) * 0.25f, std::cos(a) * 0.46f,
                       std::sin(a) * 0.46f, 0.07f, 0.02f, kSymSecond);
            }
            f.Ellipse(0, 0, 0.26f, 0.26f, kSymMain);
            f.Ellipse(-0.08f, -0.08f, 0.07f, 0.07f, kSymGlint);
            break;
        case Symbol::Moon:
            f.Ellipse(0, 0, 0.42f, 0.42f, kSymMain);
            // The cut is shifted right and up and reaches past the disc's rim, which opens the
            // crescent on that side and leaves it thickest at the lower left.
            f.Cut(0.2f, -0.12f, 0.34f, 0.34f);
            break;
        case Symbol::Drop:
            f.Ellipse(0, 0.14f, 0.3f, 0.3f, kSymMain);
            // The base corners lie just inside the round part, whose half-width at y = 0.05 is
            // about 0.286, so the tip joins it without a step.
            f.Poly({-0.27f, 0.05f, 0, -0.46f, 0.27f, 0.05f}, kSymMain);
            f.Ellipse(-0.1f, 0.1f, 0.07f, 0.1f, kSymGlint);
            break;
        case Symbol::Skull:
            f.Ellipse(0, -0.08f, 0.38f, 0.34f, kSymMain);
            f.Poly({-0.2f, 0.15f, 0.2f, 0.15f, 0.16f, 0.42f, -0.16f, 0.42f}, kSymMain);
            f.Ellipse(-0.15f, -0.05f, 0.1f, 0.11f, kSymDark);
            f.Ellipse(0.15f, -0.05f, 0.1f, 0.11f, kSymDark);
            f.Poly({0, 0.08f, 0.05f, 0.18f, -0.05f, 0.18f}, kSymDark);
            break;
        case Symbol::Zigzag:
            f.Poly({-0.1f, -0.46f, 0.3f, -0.46f, 0.05f, -0.1f, 0.32f, -0.1f, -0.2f, 0.46f, -0.05f,
                    0.05f, -0.32f, 0.05f},
                   kSymMain);
            break;
        case Symbol::Feather:
            for (int i = 0; i < 6; ++i) {
                const float t = i / 5.0f;
                // Six overlapping strokes climb along the quill. Their radius follows a sine,
                // about 0.04 at the ends and 0.14 in the middle; the angle peaks at 0.9 * pi + 0.3
                // = 3.13, just under pi, so the sine stays positive and the radius above 0.02.
                f.Limb(-0.35f + t * 0.6f, 0.35f - t * 0.7f, -0.3f + t * 0.6f + 0.05f,
                       0.3f - t * 0.7f, 0.12f * std::sin(t * kPi * 0.9f + 0.2f) + 0.02f,
                       0.12f * std::sin(t * kPi * 0.9f + 0.3f) + 0.02f, kSymMain);
            }
            f.Limb(-0.44f, 0.44f, 0.3f, -0.4f, 0.02f, 0.015f, kSymSecond);
            break;
        case Symbol::Chalice:
            f.Poly({-0.34f, -0.42f, 0.34f, -0.42f, 0.2f, -0.02f, -0.2f, -0.02f}, kSymMain);
            f.Bar(0, -0.02f, 0, 0.3f, 0.1f, 0.1f, kSymMain);
            f.Ellipse(0, 0.36f, 0.24f, 0.08f, kSymMain);
            f.Ellipse(0, -0.38f, 0.3f, 0.06f, kSymSecond);
            break;
        case Symbol::Hourglass:
            f.Bar(-0.3f, -0.42f, 0.3f, -0.42f, 0.08f, 0.08f, kSymSecond);
            f.Bar(-0.3f, 0.42f, 0.3f, 0.42f, 0.08f, 0.08f, kSymSecond);
            f.Poly(
                {-0.24f, -0.38f, 0.24f, -0.38f, 0.04f, 0, 0.24f, 0.38f, -0.24f, 0.38f, -0.04f, 0},
                kSymMain);
            f.Poly({-0.14f, 0.36f, 0.14f, 0.36f, 0, 0.18f}, kSymDark);
            break;
        case Symbol::Boot:
            f.Poly({-0.22f, -0.44f, 0.1f, -0.44f, 0.1f, 0.12f, 0.42f, 0.22f, 0.42f, 0.42f, -0.22f,
                    0.42f},
                   kSymMain);
            f.Bar(-0.22f, 0.38f, 0.42f, 0.38f, 0.08f, 0.08f, kSymDark);
            f.Limb(-0.46f, -0.2f, -0.3f, -0.2f, 0.02f, 0.02f, kSymSecond);
            f.Limb(-0.46f, 0.0f, -0.3f, 0.0f, 0.02f, 0.02f, kSymSecond);
            break;
        case Symbol::Circle:
            f.Ellipse(0, 0, 0.36f, 0.36f, kSymMain);
            f.Ellipse(-0.1f, -0.1f, 0.1f, 0.1f, kSymGlint);
            break;
    }
}

Image PaintSymbol(Symbol symbol, int pixels, float hue, float saturation, float value) {
    IconCanvas c(pixels, pixels);
    // Taking 4 off the size leaves two pixels around the unit frame for the outline: with 32
    // pixels the frame is 28 wide and runs from 2 to 30.
    DrawSymbol(c, symbol, pixels * 0.5f, pixels * 0.5f, pixels - 4.0f);
    // Slots start at 1, so index 0 is a placeholder and five entries are needed to reach kSymDark.
    std::vector<ColourRamp> ramps(5);
    ramps[kSymMain] = MakeRamp(hue, saturation, value);
    ramps[kSymSecond] = MakeRamp(hue + 25, saturation * 0.8f, std::min(1.0f, value * 1.1f));
    ramps[kSymGlint] = MakeRamp(55, 0.05f, 1.0f);
    ramps[kSymDark] = MakeRamp(250, 0.3f, 0.2f);
    return c.Render(ramps, Hsv(250, 0.45f, 0.08f), {kSymGlint});
}

}  // namespace bs::assets
