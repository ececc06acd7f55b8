/*
 * Draws the inside of a stone box with one ray per pixel: Cast finds the nearest surface, Albedo
 * colours the hit from procedural patterns, and RenderStoneScene adds light and fog into a float
 * buffer. Torch halos go into that same buffer, then a vignette and a dithered cut to 16 levels
 * per channel make the image, and flames are drawn last. ProjectPoint inverts the ray set-up in
 * RenderStoneScene, so the two must change together.
 */
#include "stone_scene.h"

#include <algorithm>
#include <cmath>

#include "rng.h"

namespace bs::assets {
namespace {

// A 4 by 4 ordered dither pattern holding 0 to 15 once each. Divided by 16 it gives thresholds
// below 1, so a value exactly on a colour level is not lifted to the next.
constexpr float kBayer4[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

enum class Surface { LeftWall, RightWall, Floor, Ceiling, Far, Sky };

// Rays have the direction (u, v, 1), so t is the depth along z and not the length of the ray; z
// equals t in every hit.
struct Hit {
    Surface surface;
    float t;
    float x, y, z;
};

// Gives a repeatable value from 0 to 1, both included. Unsigned arithmetic lets the products wrap
// and accepts negative cells; the 24 bits kept fit a float exactly.
float Hash(int a, int b, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(a) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(b) * 0xC2B2AE35u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFFF) / 16777215.0f;
}

Light3 FromHsv(float h, float s, float v) {
    const Rgba c = Hsv(h, s, v);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
}

Light3 Scale(Light3 c, float k) {
    return {c.r * k, c.g * k, c.b * k};
}
Light3 Add(Light3 a, Light3 b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Light3 Mul(Light3 a, Light3 b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
Light3 Lerp(Light3 a, Light3 b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Bricks in rows offset by half a brick: the stone's colour, or mortar.
Light3 Bricks(float s, float r, float bw, float bh, float hue, float sat, float val,
              std::uint32_t seed) {
    // Floor, unlike a cast, keeps the pattern regular across negative coordinates. With bw 0.6 and
    // bh 0.3, the point s 0.5, r 0.4 is in row 1, shifted by 0.3, so 0.8 / 0.6 puts it in column
    // 1.
    const int row = static_cast<int>(std::floor(r / bh));
    const float offset = (row & 1) ? bw * 0.5f : 0.0f;
    const int col = static_cast<int>(std::floor((s + offset) / bw));
    const float fu = (s + offset) / bw - std::floor((s + offset) / bw);
    const float fv = r / bh - std::floor(r / bh);
    const float mortarU = 0.05f / bw, mortarV = 0.05f / bh;
    const float grain = FractalNoise(s * 4.0f, r * 4.0f, seed, 2);
    if (fu < mortarU || fv < mortarV) {
        return FromHsv(hue, sat * 0.6f, val * 0.35f);
    }
    const float k = 0.72f + 0.4f * Hash(col, row, seed) + 0.25f * (grain - 0.5f);
    // Chipped corners darken a few bricks' edges.
    const float edge = std::min({fu - mortarU, 1 - fu, fv - mortarV, 1 - fv});
    const float chip = edge < 0.08f ? 0.85f : 1.0f;
    return FromHsv(hue + (Hash(row, col, seed + 7) - 0.5f) * 10.0f, sat,
                   std::clamp(val * k * chip, 0.0f, 1.0f));
}

// A rectangle topped by a half circle of radius halfW, so the crown is at sideH + halfW: 0.7 and
// 1.7 give 2.4. Points below y = 0 are outside, which lets callers shift y to raise the sill.
bool InArch(float x, float y, float halfW, float sideH) {
    if (std::fabs(x) > halfW) {
        return false;
    }
    if (y <= sideH) {
        return y >= 0;
    }
    const float nx = x / halfW;
    return y - sideH <= halfW * std::sqrt(std::max(0.0f, 1 - nx * nx));
}

Light3 Sky(float x, float y, std::uint32_t seed) {
    const float t = std::clamp(y / 3.5f, 0.0f, 1.0f);
    Light3 c = Lerp(FromHsv(265, 0.55f, 0.35f), FromHsv(230, 0.7f, 0.12f), t);
    const int sx = static_cast<int>(std::floor(x * 40)), sy = static_cast<int>(std::floor(y * 40));
    if (Hash(sx, sy, seed + 99) > 0.985f) {
        c = Add(c, Light3{0.7f, 0.7f, 0.8f});
    }
    const float cloud = FractalNoise(x * 1.2f + 3, y * 3.0f, seed + 5, 3);
    if (cloud > 0.58f) {
        c = Lerp(c, FromHsv(250, 0.25f, 0.55f), std::min(1.0f, (cloud - 0.58f) * 5));
    }
    return c;
}

// Sets emissive for sky, which must keep its own colour without lighting. The dark arch needs no
// such flag: black times any light stays black.
Light3 FarWallColour(const StoneScene& s, const Hit& h, bool& emissive) {
    emissive = false;
    const Light3 stone =
        Bricks(h.x + 10, h.y, 0.6f, 0.3f, s.stoneHue, s.stoneSat, s.stoneVal, s.seed + 3);
    switch (s.farWall) {
        case FarWall::Plain:
            return stone;
        case FarWall::Arch:
            if (InArch(h.x, h.y, 0.7f, 1.7f)) {
                return Light3{0.0f, 0.0f, 0.0f};
            }
            return stone;
        case FarWall::Stairs:
            if (InArch(h.x, h.y, 0.8f, 1.8f)) {
                // Steps are 0.22 high, the lower 35 percent light as tread and the rest dark as
                // riser. At y = 0.5 the quotient 2.27 gives step 2 and f 0.27, a tread, faded to
                // about 0.52.
                const int step = static_cast<int>(std::floor(h.y / 0.22f));
                const float f = h.y / 0.22f - step;
                const float fade = std::exp(-h.y * 1.3f);
                const Light3 tread = FromHsv(s.floorHue, s.floorSat, s.floorVal * 0.9f);
                return Scale(f < 0.35f ? tread : Scale(tread, 0.55f), fade);
            }
            return stone;
        case FarWall::Window:
            if (InArch(h.x, h.y - 1.0f, 0.65f, 1.1f)) {
                if (std::fabs(h.x) < 0.04f || std::fabs(h.y - 1.9f) < 0.04f) {
                    return FromHsv(s.stoneHue, s.stoneSat, s.stoneVal * 0.5f);
                }
                emissive = true;
                return Sky(h.x, h.y, s.seed);
            }
            return stone;
        case FarWall::Open:
            // Sky gets the unshifted h.x, so one continuous view runs behind all three arches.
            for (const float cx : {-2.6f, 0.0f, 2.6f}) {
                if (InArch(h.x - cx, h.y - 0.4f, 0.95f, 1.6f)) {
                    emissive = true;
                    return Sky(h.x, h.y, s.seed);
                }
            }
            return stone;
    }
    return stone;
}

// Returns the unlit colour of a hit, and sets emissive where light must not be applied. On the
// floor the first match that returns wins: a fire crack cuts through a rune, and both cover the
// ice.
Light3 Albedo(const StoneScene& s, const Hit& h, bool& emissive) {
    emissive = false;
    switch (h.surface) {
        case Surface::LeftWall:
        case Surface::RightWall: {
            if (h.surface == Surface::LeftWall && s.doorFar > s.doorNear && h.z > s.doorNear &&
                h.z < s.doorFar) {
                const float mid = (s.doorNear + s.doorFar) * 0.5f;
                // Half the door's width is also the arch's radius, so the width sets the height:
                // depths 5 to 6 give half 0.5 and a crown at 2.0.
                const float half = (s.doorFar - s.doorNear) * 0.5f;
                if (InArch(h.z - mid, h.y, half, 1.5f)) {
                    const float plank = (h.z - s.doorNear) / 0.2f;
                    const float f = plank - std::floor(plank);
                    Light3 wood =
                        FromHsv(24, 0.6f, 0.42f + 0.1f * Hash(static_cast<int>(plank), 0, s.seed));
                    if (f < 0.1f) {
                        wood = Scale(wood, 0.5f);
                    }
                    if (std::fabs(h.y - 0.45f) < 0.06f || std::fabs(h.y - 1.35f) < 0.06f) {
                        wood = FromHsv(220, 0.1f, 0.3f);
                    }
                    if (std::fabs(h.z - (mid + half * 0.55f)) < 0.05f &&
                        std::fabs(h.y - 0.95f) < 0.06f) {
                        wood = FromHsv(45, 0.6f, 0.85f);
                    }
                    return wood;
                }
                if (InArch(h.z - mid, h.y, half + 0.15f, 1.5f)) {
                    return FromHsv(s.stoneHue, s.stoneSat, s.stoneVal * 1.1f);
                }
            }
            Light3 c = Bricks(h.z, h.y, 0.6f, 0.3f, s.stoneHue, s.stoneSat, s.stoneVal,
                              s.seed + (h.surface == Surface::LeftWall ? 0 : 1));
            if (s.roots) {
                // Taking a narrow band around the middle of smooth noise traces its contour lines,
                // which gives winding strands instead of blobs.
                const float vine = FractalNoise(h.z * 0.7f, h.y * 1.8f, s.seed + 11, 3);
                if (std::fabs(vine - 0.5f) < 0.035f) {
                    c = FromHsv(95, 0.55f, 0.45f);
                } else if (h.y < 0.5f && FractalNoise(h.z * 2, h.y * 3, s.seed + 12, 2) > 0.6f) {
                    c = Lerp(c, FromHsv(90, 0.5f, 0.4f), 0.6f);
                }
            }
            return c;
        }
        case Surface::Floor: {
            Light3 c =
                Bricks(h.x + 20, h.z, 0.8f, 0.8f, s.floorHue, s.floorSat, s.floorVal, s.seed + 5);
            if (s.icyFloor) {
                c = Lerp(c, FromHsv(195, 0.35f, 0.9f), 0.55f);
            }
            if (s.lavaCracks) {
                const float n = FractalNoise(h.x * 1.4f, h.z * 1.4f, s.seed + 21, 3);
                if (std::fabs(n - 0.5f) < 0.016f) {
                    emissive = true;
                    return FromHsv(20 + 25 * (0.016f - std::fabs(n - 0.5f)) * 60, 0.9f, 1.0f);
                }
            }
            if (s.runeCircle) {
                const float dz = h.z - s.depth * 0.55f;
                const float r = std::sqrt(h.x * h.x + dz * dz * 1.0f);
                const float angle = std::atan2(dz, h.x);
                const bool ring = std::fabs(r - 1.15f) < 0.05f || std::fabs(r - 0.85f) < 0.035f;
                // The sine is zero every 72 degrees, giving five spokes; multiplying by r keeps
                // them about equally wide along their length, where the angle alone would make
                // wedges.
                const bool spoke =
                    r < 0.85f && std::fabs(std::sin(angle * 2.5f) * r) < 0.035f && r > 0.2f;
                const bool glyph = r > 0.87f && r < 1.13f &&
                                   Hash(static_cast<int>((angle + 4) * 6), 3, s.seed) > 0.55f &&
                                   std::fmod(angle * 6 + 10, 1.0f) < 0.5f;
                if (ring || spoke || glyph) {
                    emissive = true;
                    return s.runeColour;
                }
            }
            return c;
        }
        case Surface::Ceiling: {
            const float beam = h.z / 1.6f - std::floor(h.z / 1.6f);
            if (beam < 0.14f) {
                return FromHsv(22, 0.55f, 0.3f);
            }
            return FromHsv(s.stoneHue, s.stoneSat, s.stoneVal * 0.4f);
        }
        case Surface::Far:
            return FarWallColour(s, h, emissive);
        case Surface::Sky:
            emissive = true;
            return Sky(h.x, h.y, s.seed);
    }
    return {};
}

// Starts with the far wall as the fallback and lets a nearer surface replace it. With the default
// box, u = -0.5 and v = -0.2 give 2.6 for the left wall and 5.5 for the floor, so the wall wins at
// height 0.58. The eye must be between floor and ceiling, or t is not positive and that surface is
// skipped.
Hit Cast(const StoneScene& s, float u, float v) {
    Hit best{Surface::Far, s.depth, u * s.depth, s.eyeHeight + v * s.depth, s.depth};
    auto consider = [&](Surface surface, float t) {
        if (t > 0.0f && t < best.t) {
            best = {surface, t, u * t, s.eyeHeight + v * t, t};
        }
    };
    if (u < 0) {
        consider(Surface::LeftWall, -s.halfWidth / u);
    } else if (u > 0) {
        consider(Surface::RightWall, s.halfWidth / u);
    }
    if (v < 0) {
        consider(Surface::Floor, -s.eyeHeight / v);
    } else if (v > 0) {
        consider(Surface::Ceiling, (s.ceiling - s.eyeHeight) / v);
    }
    return best;
}

Light3 Normal(Surface surface) {
    switch (surface) {
        case Surface::LeftWall:
            return {1, 0, 0};
        case Surface::RightWall:
            return {-1, 0, 0};
        case Surface::Floor:
            return {0, 1, 0};
        case Surface::Ceiling:
            return {0, -1, 0};
        default:
            return {0, 0, -1};
    }
}

// Each ellipse is smaller and sits lower than the last, so the bright core stays inside the red
// one: size 8 gives radii 6, 4.24 and 2.48.
void DrawFlame(Image& image, int x, int y, int size) {
    // The iron sconce, then a flame from deep red to white-yellow.
    image.FillRect(x - size / 2, y + size, size, std::max(1, size / 2) + 1, Rgba{40, 34, 38, 255});
    const Rgba colours[3] = {Hsv(12, 0.9f, 0.95f), Hsv(35, 0.9f, 1.0f), Hsv(55, 0.4f, 1.0f)};
    for (int i = 0; i < 3; ++i) {
        const float r = size * (0.75f - i * 0.22f);
        image.FillEllipse(x + 0.5f, y + size * 0.5f + i * 0.15f * size, r, r * 1.5f, colours[i]);
    }
}

}  // namespace

// Leaves sx and sy untouched when it returns false, and does not clip: a true result can lie
// outside the picture. With the default scene, (1, 2.1, 5) lands at column 120 and row 120.
bool ProjectPoint(const StoneScene& s, float x, float y, float z, float& sx, float& sy) {
    if (z <= 0.05f) {
        return false;
    }
    sx = s.width * 0.5f + x / z * s.focal;
    sy = s.horizon - (y - s.eyeHeight) / z * s.focal;
    return true;
}

Image RenderStoneScene(const StoneScene& s) {
    std::vector<Light3> buffer(static_cast<std::size_t>(s.width * s.height));
    for (int py = 0; py < s.height; ++py) {
        for (int px = 0; px < s.width; ++px) {
            // Half a pixel is added to aim through the pixel's centre. Rows grow downwards, so v
            // is horizon minus row to point up.
            const float u = (px + 0.5f - s.width * 0.5f) / s.focal;
            const float v = (s.horizon - (py + 0.5f)) / s.focal;
            const Hit h = Cast(s, u, v);
            bool emissive = false;
            const Light3 albedo = Albedo(s, h, emissive);
            Light3 c = albedo;
            if (!emissive) {
                Light3 light = s.ambient;
                const Light3 n = Normal(h.surface);
                for (const PointLight& l : s.lights) {
                    const float dx = l.x - h.x, dy = l.y - h.y, dz = l.z - h.z;
                    const float d2 = dx * dx + dy * dy + dz * dz;
                    const float d = std::sqrt(d2);
                    const float lambert =
                        std::max(0.0f, (n.r * dx + n.g * dy + n.b * dz) / std::max(d, 1e-3f));
                    // A quarter of the light ignores the angle, so surfaces turned away are still
                    // lit. Facing a light 2 units off gives 1 / (1 + 4 * 1.3), about 0.16 of its
                    // strength. Nothing tests for obstacles, so there are no shadows.
                    light = Add(light, Scale(l.colour, l.strength * (0.25f + 0.75f * lambert) /
                                                           (1.0f + d2 * 1.3f)));
                }
                c = Mul(albedo, light);
                if (s.icyFloor && h.surface == Surface::Floor) {
                    c = Add(c, Scale(FromHsv(195, 0.3f, 1.0f), 0.05f));
                }
            }
            // Fog also covers emissive pixels. By default the far wall keeps exp(-0.12 * 14),
            // about 19 percent of its own colour.
            const float fog = std::exp(-s.fogDensity * h.t);
            c = Lerp(s.fog, c, fog);
            buffer[static_cast<std::size_t>(py * s.width + px)] = c;
        }
    }
    // Torch halos, brightest at the flame.
    for (const PointLight& l : s.lights) {
        float sx = 0, sy = 0;
        if (!l.torch || !ProjectPoint(s, l.x, l.y, l.z, sx, sy)) {
            continue;
        }
        // ProjectPoint has already turned down depths of 0.05 or less, so z cannot be zero here;
        // at z = 3 the radius is 20 pixels.
        const float radius = std::clamp(60.0f / l.z, 6.0f, 60.0f);
        for (int py = static_cast<int>(sy - radius); py <= static_cast<int>(sy + radius); ++py) {
            for (int px = static_cast<int>(sx - radius); px <= static_cast<int>(sx + radius);
                 ++px) {
                if (px < 0 || py < 0 || px >= s.width || py >= s.height) {
                    continue;
                }
                const float d = std::hypot(px - sx, py - sy) / radius;
                if (d < 1) {
                    Light3& b = buffer[static_cast<std::size_t>(py * s.width + px)];
                    b = Add(b, Scale(l.colour, 0.22f * (1 - d) * (1 - d)));
                }
            }
        }
    }
    Image out(s.width, s.height);
    constexpr float kLevels = 15.0f;
    for (int py = 0; py < s.height; ++py) {
        for (int px = 0; px < s.width; ++px) {
            Light3 c = buffer[static_cast<std::size_t>(py * s.width + px)];
            const float nx = (px - s.width * 0.5f) / (s.width * 0.5f);
            const float ny = (py - s.height * 0.45f) / (s.height * 0.55f);
            const float vignette = 1.0f - 0.45f * std::min(1.0f, (nx * nx + ny * ny) * 0.6f);
            c = Scale(c, vignette);
            // A channel at 0.5 gives 0.5 * 15 = 7.5, which the eight thresholds from 0.5 up lift
            // to level 8 and the other eight leave at 7, so the block averages 0.5. At 1.0 the sum
            // stays under 16 and gives level 15.
            const float d = kBayer4[(py % 4) * 4 + px % 4] / 16.0f;
            auto level = [&](float v) {
                const float q = std::floor(std::clamp(v, 0.0f, 1.0f) * kLevels + d) / kLevels;
                return static_cast<std::uint8_t>(std::clamp(q, 0.0f, 1.0f) * 255.0f);
            };
            out.Set(px, py, Rgba{level(c.r), level(c.g), level(c.b), 255});
        }
    }
    // Drawn on the finished image so that vignette and dithering leave the flames' flat colours
    // alone.
    for (const PointLight& l : s.lights) {
        float sx = 0, sy = 0;
        if (l.torch && ProjectPoint(s, l.x, l.y, l.z, sx, sy)) {
            DrawFlame(out, static_cast<int>(sx), static_cast<int>(sy),
                      std::clamp(static_cast<int>(9.0f / l.z), 2, 9));
        }
    }
    return out;
}

}  // namespace bs::assets
