#include "forge_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "rng.h"
#include "stone_scene.h"

namespace bs::assets {
namespace {

constexpr int kScale = 4;

// The forge room: a short, warm hall whose light comes mostly from the hearth in the far left
// corner. The smith stands a little left of the picture's middle and the side column covers its
// right edge, so the hearth, the tools and the anvil stand where the place's screen shows them.
constexpr float kDepth = 4.5f;
constexpr float kHalfWidth = 2.8f;
constexpr float kHearthLeft = -2.72f, kHearthRight = -1.5f;
constexpr float kHearthTop = 1.35f, kMouthTop = 0.85f;

StoneScene ForgeHall() {
    StoneScene s;
    s.seed = 23;
    s.halfWidth = kHalfWidth;
    s.depth = kDepth;
    s.ceiling = 3.6f;
    s.focal = 120;
    s.horizon = 160;
    s.farWall = FarWall::Plain;
    s.stoneHue = 18;
    s.stoneSat = 0.22f;
    s.stoneVal = 0.42f;
    s.floorHue = 24;
    s.floorSat = 0.2f;
    s.floorVal = 0.32f;
    s.ambient = {0.11f, 0.08f, 0.07f};
    s.fog = {0.05f, 0.02f, 0.01f};
    s.fogDensity = 0.05f;
    const float hearthX = (kHearthLeft + kHearthRight) * 0.5f;
    s.lights.push_back({hearthX, 0.5f, kDepth - 0.35f, {1.0f, 0.42f, 0.12f}, 5.0f, false});
    s.lights.push_back({hearthX + 0.8f, 1.2f, kDepth - 1.2f, {1.0f, 0.55f, 0.2f}, 2.2f, false});
    s.lights.push_back({kHalfWidth - 0.08f, 1.9f, 3.2f, {1.0f, 0.62f, 0.32f}, 1.5f});
    return s;
}

struct ScreenPoint {
    float x = 0, y = 0;
};

ScreenPoint On(const StoneScene& s, float x, float y, float z) {
    ScreenPoint p;
    ProjectPoint(s, x, y, z, p.x, p.y);
    return p;
}

// Brick surround, a glowing mouth of coals and flame, and a hood narrowing up to the ceiling.
void Hearth(Image& image, const StoneScene& s, Rng& rng) {
    const float z = kDepth - 0.02f;
    const ScreenPoint a = On(s, kHearthLeft, 0.0f, z), b = On(s, kHearthRight, kHearthTop, z);
    const int x0 = static_cast<int>(a.x), x1 = static_cast<int>(b.x);
    const int yTop = static_cast<int>(b.y), yFloor = static_cast<int>(a.y);
    // The hood: soot-dark stone, a lit lintel at its foot.
    const ScreenPoint hoodTop = On(s, (kHearthLeft + kHearthRight) * 0.5f, s.ceiling, z);
    const float half = (x1 - x0) * 0.5f + 2.0f, mid = (x0 + x1) * 0.5f;
    image.FillPolygon({mid - half, static_cast<float>(yTop), mid + half, static_cast<float>(yTop),
                       mid + half * 0.45f, hoodTop.y, mid - half * 0.45f, hoodTop.y},
                      Rgba{46, 34, 32, 255});
    image.FillPolygon({mid - half * 0.2f, static_cast<float>(yTop), mid + half * 0.25f,
                       static_cast<float>(yTop), mid + half * 0.2f, hoodTop.y, mid, hoodTop.y},
                      Rgba{58, 44, 40, 255});
    image.FillRect(static_cast<int>(mid - half) - 1, yTop - 2, static_cast<int>(half * 2) + 3, 3,
                   Rgba{120, 70, 44, 255});
    // The surround: rough red bricks lit from inside.
    for (int y = yTop; y < yFloor; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const int row = (y - yTop) / 3;
            const bool mortar = (y - yTop) % 3 == 0 || (x + (row % 2) * 2) % 5 == 0;
            const float lit = 0.55f + 0.45f * static_cast<float>(y - yTop) / (yFloor - yTop);
            image.Set(x, y, mortar ? Rgba{40, 26, 22, 255} : Shade(Hsv(10, 0.55f, 0.5f), lit));
        }
    }
    // The mouth: an arch of coals, yellow at their heart, deep red at the edges.
    const ScreenPoint mouthL = On(s, kHearthLeft + 0.25f, 0.05f, z);
    const ScreenPoint mouthR = On(s, kHearthRight - 0.25f, kMouthTop, z);
    const float mx = (mouthL.x + mouthR.x) * 0.5f, rx = (mouthR.x - mouthL.x) * 0.5f;
    const float bottom = mouthL.y, top = mouthR.y;
    for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y) {
        for (int x = static_cast<int>(mx - rx); x <= static_cast<int>(mx + rx); ++x) {
            const float nx = (x - mx) / rx;
            const float archTop = top + (bottom - top) * 0.35f * (1.0f - std::sqrt(1 - nx * nx));
            if (y < archTop) {
                continue;
            }
            const float heat = std::clamp(
                1.0f - std::fabs(nx) * 0.8f - (bottom - y) / (bottom - top) * 0.6f, 0.0f, 1.0f);
            const float flicker = rng.Range(-0.08f, 0.08f);
            image.Set(x, y,
                      Hsv(4 + 48 * heat, 0.95f - 0.45f * heat * heat,
                          std::clamp(0.45f + 0.6f * heat + flicker, 0.0f, 1.0f)));
        }
    }
    // Tongues of flame licking up from the coals.
    for (int i = 0; i < 4; ++i) {
        const float fx = mx - rx * 0.6f + i * rx * 0.4f;
        const float h = (bottom - top) * rng.Range(0.45f, 0.8f);
        image.FillPolygon(
            {fx - 2.0f, bottom - 2, fx + rng.Range(-1.0f, 1.0f), bottom - h, fx + 2.0f, bottom - 2},
            Hsv(44, 0.55f, 1.0f));
    }
    // The glow spilling out of the mouth over the bricks and the floor before it.
    for (int ring = 3; ring >= 1; --ring) {
        image.BlendEllipse(mx, bottom, rx + ring * 3.0f, (bottom - top) * 0.3f + ring * 2.0f,
                           WithAlpha(Hsv(24, 0.9f, 1.0f), static_cast<std::uint8_t>(18 * ring)));
    }
    // A bed of coals along the foot.
    for (int x = static_cast<int>(mx - rx); x <= static_cast<int>(mx + rx); ++x) {
        image.Set(x, static_cast<int>(bottom) - 1,
                  rng.Chance(0.5f) ? Hsv(20, 0.9f, 1.0f) : Hsv(2, 0.85f, 0.55f));
    }
}

void Hammer(Image& image, float x, float y, float length, Rgba wood, Rgba iron) {
    image.Line(x, y, x, y + length, 1.0f, wood);
    image.FillRect(static_cast<int>(x) - 3, static_cast<int>(y + length) - 1, 7, 3, iron);
    image.Set(static_cast<int>(x) - 3, static_cast<int>(y + length) - 1, Shade(iron, 1.35f));
}

void Tongs(Image& image, float x, float y, float length, Rgba iron) {
    image.Line(x - 1, y, x - 1.5f, y + length, 0.7f, iron);
    image.Line(x + 1, y, x + 1.5f, y + length, 0.7f, iron);
    image.Line(x - 1.5f, y + length, x, y + length + 3, 0.7f, iron);
    image.Line(x + 1.5f, y + length, x, y + length + 3, 0.7f, iron);
    image.Set(static_cast<int>(x), static_cast<int>(y + length * 0.3f), Shade(iron, 1.4f));
}

// A wooden rack on the far wall right of the smith, hung with hammers, tongs and a file, and a
// horseshoe and a blade blank on the pegs above.
void ToolRack(Image& image, const StoneScene& s) {
    const float z = kDepth - 0.02f;
    const ScreenPoint left = On(s, 0.8f, 2.25f, z), right = On(s, 2.05f, 2.25f, z);
    const Rgba wood{96, 60, 36, 255}, woodDark{62, 38, 24, 255};
    const Rgba iron{150, 150, 160, 255}, ironDark{92, 92, 104, 255};
    const int y = static_cast<int>(left.y);
    image.FillRect(static_cast<int>(left.x), y, static_cast<int>(right.x - left.x), 3, wood);
    image.FillRect(static_cast<int>(left.x), y + 2, static_cast<int>(right.x - left.x), 1,
                   woodDark);
    const float span = right.x - left.x;
    Hammer(image, left.x + span * 0.12f, y + 3, 15, wood, iron);
    Tongs(image, left.x + span * 0.32f, y + 3, 14, ironDark);
    Hammer(image, left.x + span * 0.52f, y + 3, 11, wood, ironDark);
    // A file and a chisel.
    image.Line(left.x + span * 0.68f, y + 3, left.x + span * 0.68f, y + 16, 0.8f, ironDark);
    image.Line(left.x + span * 0.82f, y + 3, left.x + span * 0.82f, y + 13, 0.9f, iron);
    image.FillRect(static_cast<int>(left.x + span * 0.82f) - 1, y + 3, 3, 4, wood);
    // Above the rack: a horseshoe and a long blade blank.
    const float hx = left.x + span * 0.25f, hy = y - 8.0f;
    for (int i = 0; i <= 8; ++i) {
        const float a = 3.14159f * (0.1f + 0.8f * i / 8.0f);
        image.Set(static_cast<int>(hx + std::cos(a) * 4), static_cast<int>(hy - std::sin(a) * 4),
                  iron);
    }
    image.Line(left.x + span * 0.45f, hy - 3, left.x + span * 0.9f, hy - 5, 1.3f, iron);
    image.Line(left.x + span * 0.45f, hy - 3, left.x + span * 0.9f, hy - 5, 0.4f,
               Shade(iron, 1.4f));
}

// The anvil on its stump in the right foreground, its face lit by the hearth, and a hammer left
// leaning on the stump.
void Anvil(Image& image, const StoneScene& s) {
    const float z = 3.6f;
    const ScreenPoint foot = On(s, 0.85f, 0.0f, z), top = On(s, 0.85f, 0.72f, z);
    const float unit = 120.0f / z * 0.1f;  // one tenth of a world unit in pixels
    const float cx = foot.x, fy = foot.y, ty = top.y;
    // The stump.
    image.FillRect(static_cast<int>(cx - unit * 2.6f), static_cast<int>(ty + unit * 3.2f),
                   static_cast<int>(unit * 5.2f), static_cast<int>(fy - ty - unit * 3.2f),
                   Rgba{84, 54, 34, 255});
    image.FillRect(static_cast<int>(cx - unit * 2.6f), static_cast<int>(ty + unit * 3.2f),
                   static_cast<int>(unit * 1.2f), static_cast<int>(fy - ty - unit * 3.2f),
                   Rgba{60, 38, 24, 255});
    image.FillEllipse(cx, ty + unit * 3.2f, unit * 2.6f, unit * 0.6f, Rgba{120, 84, 54, 255});
    // The iron: waist, body, face and horn pointing left towards the hearth.
    const Rgba iron{58, 58, 68, 255}, ironLit{104, 96, 100, 255}, glint{236, 170, 120, 255};
    image.FillPolygon({cx - unit * 1.2f, ty + unit * 3.2f, cx - unit * 0.7f, ty + unit * 1.4f,
                       cx + unit * 0.7f, ty + unit * 1.4f, cx + unit * 1.2f, ty + unit * 3.2f},
                      iron);
    image.FillRect(static_cast<int>(cx - unit * 2.0f), static_cast<int>(ty),
                   static_cast<int>(unit * 4.0f), static_cast<int>(unit * 1.5f), iron);
    image.FillPolygon({cx - unit * 2.0f, ty, cx - unit * 4.2f, ty + unit * 0.3f, cx - unit * 2.0f,
                       ty + unit * 1.1f},
                      iron);
    image.FillRect(static_cast<int>(cx - unit * 2.0f), static_cast<int>(ty),
                   static_cast<int>(unit * 4.0f), 1, ironLit);
    image.Line(cx - unit * 4.0f, ty + unit * 0.3f, cx - unit * 2.0f, ty, 0.5f, glint);
    // A glowing bar laid on the face.
    image.Line(cx - unit * 1.2f, ty - 1, cx + unit * 1.0f, ty - 1, 0.8f, Hsv(28, 0.9f, 1.0f));
    // The hammer leaning on the stump.
    image.Line(cx + unit * 3.0f, fy - 1, cx + unit * 3.8f, ty + unit * 1.0f, 0.9f,
               Rgba{110, 72, 42, 255});
    image.FillRect(static_cast<int>(cx + unit * 3.0f), static_cast<int>(ty + unit * 0.2f),
                   static_cast<int>(unit * 1.8f), static_cast<int>(unit * 1.1f), iron);
}

// Sparks rising from the hearth.
void Sparks(Image& image, const StoneScene& s, Rng& rng) {
    const ScreenPoint mouth = On(s, (kHearthLeft + kHearthRight) * 0.5f, kMouthTop, kDepth);
    for (int i = 0; i < 40; ++i) {
        const float x = mouth.x + rng.Range(-22.0f, 26.0f);
        const float y = mouth.y - rng.Range(0.0f, 70.0f);
        image.Set(static_cast<int>(x), static_cast<int>(y),
                  rng.Chance(0.5f) ? Hsv(36, 0.85f, 1.0f) : Hsv(14, 0.9f, 0.9f));
    }
}

}  // namespace

void WriteForge(AssetSink& sink) {
    const StoneScene forge = ForgeHall();
    Image image = RenderStoneScene(forge);
    Rng rng(0xF0F6E);
    Hearth(image, forge, rng);
    ToolRack(image, forge);
    Anvil(image, forge);
    Sparks(image, forge, rng);
    sink.WritePng("Images/BG/Forge", image.Scaled(kScale));
}

}  // namespace bs::assets
