/*
 * Paints the background pictures for corridors, rooms, the camp and the elemental halls. For each
 * one a StoneScene is filled in, starting from Corridor or Hall, and RenderStoneScene turns it
 * into a small image. Overlays such as banners, tents or embers are then painted onto that image,
 * some of them placed through ProjectPoint with the same scene. Finish enlarges the result, and
 * the sink stores it under "Images/BG". Random details come from fixed seeds.
 */
#include "background_painter.h"

#include <cmath>
#include <iterator>
#include <string>

#include "forge_painter.h"
#include "rng.h"
#include "stone_scene.h"

namespace bs::assets {
namespace {

// Enlargement from the painted picture to the stored one. Sizes and positions in the overlay
// functions are in small pixels, so 1 there covers 4 x 4 in the file.
constexpr int kScale = 4;

// Torch orange with a brightness factor. Values above 1 are used on purpose for strong fires, as
// with 1.3 at the camp.
Light3 Warm(float k) {
    return {1.0f * k, 0.62f * k, 0.32f * k};
}

Light3 Scale3(Light3 c, float k) {
    return {c.r * k, c.g * k, c.b * k};
}

// Hangs torches in a zigzag: the right wall's are half a spacing further in than the left wall's.
// With firstZ 2, spacing 3.6 and count 3, the left ones are at 2, 5.6 and 9.2 and the right ones
// at 3.8, 7.4 and 11. The positions depend on halfWidth, so set that before the call.
void WallTorches(StoneScene& s, float firstZ, float spacing, int count, Light3 flame = Warm(1.0f)) {
    for (int i = 0; i < count; ++i) {
        const float z = firstZ + i * spacing;
        s.lights.push_back({-s.halfWidth + 0.08f, 1.75f, z, flame, 2.2f});
        s.lights.push_back({s.halfWidth - 0.08f, 1.75f, z + spacing * 0.5f, flame, 2.2f});
    }
}

// A hanging banner on the far wall, in screen space of the quarter-size picture.
void Banner(Image& image, const StoneScene& s, float x, float z, Rgba cloth, Rgba sign) {
    // The cloth is 0.6 wide and 1.5 high in scene units; its two projected corners give the
    // rectangle to fill. If either cannot be projected, nothing is painted.
    float sx0, sy0, sx1, sy1;
    if (!ProjectPoint(s, x - 0.3f, 2.7f, z, sx0, sy0) ||
        !ProjectPoint(s, x + 0.3f, 1.2f, z, sx1, sy1)) {
        return;
    }
    const int w = static_cast<int>(sx1 - sx0), h = static_cast<int>(sy1 - sy0);
    image.FillRect(static_cast<int>(sx0) - 1, static_cast<int>(sy0) - 1, w + 2, 2,
                   Rgba{60, 44, 30, 255});
    const int tail = w / 2;
    for (int y = 0; y < h; ++y) {
        for (int x2 = 0; x2 < w; ++x2) {
            // A swallow-tailed hem.
            if (y > h - tail && std::abs(x2 - w / 2) < y - (h - tail)) {
                continue;
            }
            // A sine across the width gives vertical folds, with the shade between 0.55 and 1.05.
            const float shade = 0.8f + 0.25f * std::sin(x2 * 0.9f);
            image.Set(static_cast<int>(sx0) + x2, static_cast<int>(sy0) + y, Shade(cloth, shade));
        }
    }
    image.FillEllipse(sx0 + w * 0.5f, sy0 + h * 0.4f, w * 0.22f, w * 0.22f, sign);
}

void Campfire(Image& image, float x, float y) {
    // Five logs crossing at the centre, a fifth of a turn apart (1.256 is about 2π / 5). The much
    // smaller vertical radius, here and in the ring of stones, makes them look flat on the ground.
    for (int i = 0; i < 5; ++i) {
        const float a = i * 1.256f;
        image.Line(x + std::cos(a) * 9, y + std::sin(a) * 2.5f, x - std::cos(a) * 9,
                   y - std::sin(a) * 2.5f, 2.2f, Rgba{92, 58, 34, 255});
    }
    for (int i = 0; i < 8; ++i) {
        const float a = i * 0.785f;
        image.FillEllipse(x + std::cos(a) * 11, y + 1 + std::sin(a) * 3, 2.2f, 1.6f,
                          Rgba{96, 92, 100, 255});
    }
    const Rgba flame[4] = {Hsv(8, 0.9f, 0.9f), Hsv(24, 0.95f, 1.0f), Hsv(42, 0.9f, 1.0f),
                           Hsv(55, 0.35f, 1.0f)};
    // Largest first: the half-widths go 7.5, 5.8, 4.1, 2.4, so each paler flame lies inside the
    // one before it.
    for (int i = 0; i < 4; ++i) {
        const float w = 7.5f - i * 1.7f, h = 15 - i * 3.2f;
        image.FillPolygon({x - w, y, x, y - h - 4, x + w, y}, flame[i]);
        image.FillEllipse(x, y - 1, w, w * 0.55f, flame[i]);
    }
}

// The peak is at x, and `flip` mirrors everything around it. With x = 100 and w = 26 the cloth
// reaches from 92.2 to 126 and the dark opening from 101.3 to 111.7; flipped, the cloth reaches
// from 74 to 107.8.
void Tent(Image& image, float x, float baseY, float w, float h, Rgba cloth, bool flip) {
    const float dir = flip ? -1.0f : 1.0f;
    image.FillPolygon({x, baseY - h, x + dir * w, baseY, x - dir * w * 0.3f, baseY},
                      Shade(cloth, 0.85f));
    image.FillPolygon({x, baseY - h, x + dir * w * 0.45f, baseY, x + dir * w * 0.05f, baseY},
                      Rgba{20, 14, 16, 255});
    image.Line(x, baseY - h - 5, x, baseY - h + 1, 1.2f, Rgba{90, 60, 40, 255});
}

// The last step for a picture: overlays painted after it would come out at a quarter of their
// intended size. It is unrelated to the sink's Finish.
Image Finish(const Image& small) {
    return small.Scaled(kScale);
}

// The depth is a starting value that both users of this function replace.
StoneScene Corridor(std::uint32_t seed) {
    StoneScene s;
    s.seed = seed;
    s.depth = 13;
    return s;
}

// How the tower's corridors look along one stretch of the climb (four bands of ten floors):
// the stone, the light of the torches and what grows on or breaks through the stone.
struct Stretch {
    float stoneHue, stoneSat, stoneVal;
    Light3 flame;
    Light3 ambient;
    Light3 fog;
    float fogDensity;
    bool roots, icyFloor, lavaCracks, runeCircle;
};

// From the old blood-stained stone of the lower floors, through moss and roots, frost, the
// heat of the furnace floors, to the violet runes of the summit.
constexpr Stretch kStretches[] = {
    {30,
     0.12f,
     0.55f,
     {1.0f, 0.62f, 0.32f},
     {0.10f, 0.10f, 0.14f},
     {0.03f, 0.03f, 0.06f},
     0.12f,
     false,
     false,
     false,
     false},
    {100,
     0.2f,
     0.45f,
     {0.9f, 0.75f, 0.4f},
     {0.08f, 0.12f, 0.09f},
     {0.03f, 0.06f, 0.04f},
     0.16f,
     true,
     false,
     false,
     false},
    {205,
     0.18f,
     0.6f,
     {0.55f, 0.75f, 1.0f},
     {0.1f, 0.13f, 0.2f},
     {0.06f, 0.08f, 0.14f},
     0.14f,
     false,
     true,
     false,
     false},
    {8,
     0.35f,
     0.45f,
     {1.0f, 0.45f, 0.18f},
     {0.16f, 0.06f, 0.05f},
     {0.1f, 0.03f, 0.02f},
     0.1f,
     false,
     false,
     true,
     false},
    {275,
     0.25f,
     0.4f,
     {0.75f, 0.35f, 1.0f},
     {0.1f, 0.06f, 0.16f},
     {0.06f, 0.02f, 0.1f},
     0.14f,
     false,
     false,
     false,
     true},
};
constexpr int kBands = 20;
// With 20 bands and 5 stretches this is 4. The number of stretches must divide kBands: with 6, the
// quotient would be 3 and band 19 would index entry 6, past the end of the table.
constexpr int kBandsPerStretch = kBands / static_cast<int>(std::size(kStretches));

// One band's corridor: its stretch's look, with the depth, the torches' spacing and the shade
// of the stone changing from band to band so that no two bands are alike.
StoneScene BandCorridor(int band, bool second) {
    // Band 7, for example, takes entry 1 with step 3. Its stone hue becomes 100 + 18 = 118, its
    // brightness 0.45 * 0.82 = 0.369 and its fog density 0.16 + 0.03 = 0.19.
    const Stretch& look = kStretches[band / kBandsPerStretch];
    const int step = band % kBandsPerStretch;
    // Gives each of the 40 pictures a seed of its own, from 100 to 139.
    StoneScene s = Corridor(static_cast<std::uint32_t>(100 + band * 2 + (second ? 1 : 0)));
    s.stoneHue = look.stoneHue + step * 6.0f;
    s.stoneSat = look.stoneSat;
    s.stoneVal = look.stoneVal * (1.0f - 0.06f * step);
    s.floorHue = look.stoneHue;
    s.floorSat = look.stoneSat + 0.03f;
    s.floorVal = look.stoneVal * 0.85f;
    s.ambient = look.ambient;
    s.fog = look.fog;
    s.fogDensity = look.fogDensity + 0.01f * step;
    s.roots = look.roots;
    s.icyFloor = look.icyFloor;
    s.lavaCracks = look.lavaCracks;
    s.runeCircle = look.runeCircle && second;
    s.runeColour = {0.7f, 0.3f, 1.0f};
    // Must be set before WallTorches, which reads it to place the lights. Odd steps are slightly
    // wider.
    s.halfWidth = 1.2f + 0.1f * (step % 2);
    // The second view is the shorter one and ends at stairs, with an extra light just in front of
    // them. That light is placed from the depth, so the depth is assigned first.
    if (second) {
        s.farWall = FarWall::Stairs;
        s.depth = 9 + step * 0.5f;
        WallTorches(s, 2.5f, 3.5f, 2, look.flame);
        s.lights.push_back({0.0f, 2.4f, s.depth - 0.4f, Scale3(look.flame, 0.8f), 1.5f, false});
    } else {
        // The first view runs from 12 to 15 deep over the four steps. The door moves back and the
        // torches spread out along with it, so the last right-hand torch, at 14 in step 3, still
        // hangs before the far wall.
        s.depth = 12 + step;
        s.doorNear = 3.2f + 0.3f * step;
        s.doorFar = s.doorNear + 1.4f;
        s.farWall = FarWall::Arch;
        WallTorches(s, 2.0f, 3.6f + 0.4f * step, 3, look.flame);
    }
    return s;
}

void WriteCorridors(AssetSink& sink) {
    // Band 0's pictures stand under the plain names too: the battles and the tests load those.
    for (int band = 0; band < kBands; ++band) {
        // Each band yields "TowerRoka1_<band>" and "TowerRoka2_<band>", with bands counted from 0.
        const std::string suffix = "_" + std::to_string(band);
        const Image first = Finish(RenderStoneScene(BandCorridor(band, false)));
        const Image second = Finish(RenderStoneScene(BandCorridor(band, true)));
        sink.WritePng("Images/BG/TowerRoka1" + suffix, first);
        sink.WritePng("Images/BG/TowerRoka2" + suffix, second);
        if (band == 0) {
            sink.WritePng("Images/BG/TowerRoka1", first);
            sink.WritePng("Images/BG/TowerRoka2", second);
        }
    }

    StoneScene roka = Corridor(13);
    roka.farWall = FarWall::Arch;
    roka.depth = 16;
    roka.stoneHue = 220;
    roka.stoneSat = 0.08f;
    WallTorches(roka, 3.0f, 5.0f, 3);
    sink.WritePng("Images/BG/TowerRoka", Finish(RenderStoneScene(roka)));
}

// Common base of the wide rooms. Overlays rely on its proportions: Spikes and Boulders place
// things up to 3.0 from the middle, which fits within the half width of 3.2.
StoneScene Hall(std::uint32_t seed) {
    StoneScene s;
    s.seed = seed;
    s.halfWidth = 3.2f;
    s.depth = 7.5f;
    s.ceiling = 4.0f;
    s.focal = 120;
    s.horizon = 160;
    s.fogDensity = 0.06f;
    return s;
}

void WriteRoomAndCamp(AssetSink& sink) {
    StoneScene room = Hall(21);
    room.farWall = FarWall::Window;
    room.ambient = {0.16f, 0.15f, 0.18f};
    room.lights.push_back({-3.1f, 1.9f, 4.5f, Warm(1.0f), 2.6f});
    room.lights.push_back({3.1f, 1.9f, 4.5f, Warm(1.0f), 2.6f});
    room.lights.push_back({-2.0f, 1.9f, 7.4f, Warm(1.0f), 2.2f});
    room.lights.push_back({2.0f, 1.9f, 7.4f, Warm(1.0f), 2.2f});
    room.lights.push_back({0.0f, 2.2f, 6.8f, {0.45f, 0.5f, 0.9f}, 2.0f, false});
    Image image = RenderStoneScene(room);
    // At z = 7.45 the banners hang just in front of the far wall at 7.5. They are painted after
    // rendering, so the scene's lights do not affect them, and before Finish, so they are enlarged
    // with the rest.
    Banner(image, room, -1.3f, 7.45f, Hsv(352, 0.75f, 0.55f), Hsv(46, 0.7f, 0.9f));
    Banner(image, room, 1.3f, 7.45f, Hsv(352, 0.75f, 0.55f), Hsv(46, 0.7f, 0.9f));
    sink.WritePng("Images/BG/TowerRoom", Finish(image));

    StoneScene camp = Hall(22);
    camp.farWall = FarWall::Arch;
    // Deeper than the standard hall, so the banners below move back to 8.95 to stay close to the
    // wall.
    camp.depth = 9;
    camp.stoneHue = 32;
    camp.floorHue = 34;
    camp.floorSat = 0.25f;
    camp.ambient = {0.12f, 0.1f, 0.1f};
    camp.lights.push_back({0.0f, 0.6f, 4.5f, Warm(1.3f), 4.5f, false});
    camp.lights.push_back({-3.1f, 1.9f, 6.5f, Warm(1.0f), 1.6f});
    camp.lights.push_back({3.1f, 1.9f, 6.5f, Warm(1.0f), 1.6f});
    Image campImage = RenderStoneScene(camp);
    Banner(campImage, camp, -1.6f, 8.95f, Hsv(215, 0.6f, 0.5f), Hsv(0, 0.0f, 0.9f));
    Banner(campImage, camp, 1.6f, 8.95f, Hsv(215, 0.6f, 0.5f), Hsv(0, 0.0f, 0.9f));
    float fx = 0, fy = 0;
    // The fire stands on the floor point below the scene's central light, which has the same x and
    // z, so the glow on the stone matches the flames. The tents are set out from that point in
    // pixels, 6 rows higher so that they seem to stand further back.
    if (ProjectPoint(camp, 0.0f, 0.0f, 4.5f, fx, fy)) {
        Tent(campImage, fx - 52, fy - 6, 26, 34, Hsv(30, 0.35f, 0.55f), false);
        Tent(campImage, fx + 52, fy - 6, 26, 34, Hsv(355, 0.35f, 0.5f), true);
        Campfire(campImage, fx, fy);
    }
    sink.WritePng("Images/BG/BaseCamp", Finish(campImage));
}

// Ice crystals or rocks standing on the floor at the hall's sides.
void Spikes(Image& image, const StoneScene& s, Rgba colour, std::uint32_t seed, float height) {
    Rng rng(seed);
    for (int i = 0; i < 7; ++i) {
        // Alternates between right and left, starting on the left, and keeps the middle 1.6 to
        // either side clear.
        const float x = (i % 2 ? 1.0f : -1.0f) * rng.Range(1.6f, 3.0f);
        const float z = rng.Range(3.0f, 7.0f);
        float bx, by, tx, ty;
        if (ProjectPoint(s, x, 0.0f, z, bx, by) && ProjectPoint(s, x, height, z, tx, ty)) {
            // Width falls with distance, from 20 pixels at z = 3 to about 8.6 at z = 7, to match
            // the projected height.
            const float w = 60.0f / z;
            image.FillPolygon({bx - w * 0.5f, by, tx, ty, bx + w * 0.5f, by}, colour);
            // Repaints the right part in a brighter shade from just left of the centre, which
            // gives the spike a lit face and a dark one.
            image.FillPolygon({bx - w * 0.1f, by, tx, ty, bx + w * 0.5f, by}, Shade(colour, 1.3f));
        }
    }
}

// Rounded rocks lying at the hall's sides, lit from the upper left.
void Boulders(Image& image, const StoneScene& s, Rgba colour, std::uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 8; ++i) {
        const float x = (i % 2 ? 1.0f : -1.0f) * rng.Range(1.5f, 3.0f);
        const float z = rng.Range(2.5f, 7.0f);
        float bx, by;
        if (ProjectPoint(s, x, 0.0f, z, bx, by)) {
            // The radius is divided by the distance: a stone drawn as 56 measures 14 pixels at z =
            // 4 and 8 at z = 7. The three ellipses shrink and shift up and to the left, from
            // shadow to highlight.
            const float r = rng.Range(40.0f, 70.0f) / z;
            image.FillEllipse(bx, by - r * 0.5f, r, r * 0.7f, Shade(colour, 0.7f));
            image.FillEllipse(bx - r * 0.15f, by - r * 0.62f, r * 0.8f, r * 0.52f, colour);
            image.FillEllipse(bx - r * 0.35f, by - r * 0.8f, r * 0.35f, r * 0.22f,
                              Shade(colour, 1.25f));
        }
    }
}

// Scatters single pixels over the whole picture; about 40 % get a dimmer pixel above, like a short
// trail. The colour decides the effect: orange in the fire room, green in the wind room.
void Embers(Image& image, std::uint32_t seed, Rgba colour, int count) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const int x = rng.Int(0, image.Width() - 1), y = rng.Int(0, image.Height() - 1);
        image.Set(x, y, colour);
        if (rng.Chance(0.4f)) {
            image.Set(x, y - 1, Shade(colour, 0.7f));
        }
    }
}

void LightShafts(Image& image, Rgba colour) {
    for (int k = 0; k < 3; ++k) {
        // The shafts are centred at 38, 50 and 62 % of the width.
        const float x0 = image.Width() * (0.38f + k * 0.12f);
        for (int y = 40; y < image.Height(); ++y) {
            const float spread = (y - 40) * 0.35f;
            // Fades from below 55 at the top to nearly 0 in the last row, while the shaft widens
            // by about a tenth of a pixel per row on each side: at row 140 it reaches 13.5 pixels
            // from its centre.
            const float alpha = 55.0f * (1.0f - static_cast<float>(y) / image.Height());
            for (int x = static_cast<int>(x0 - 3 - spread * 0.3f);
                 x <= static_cast<int>(x0 + 3 + spread * 0.3f); ++x) {
                // Blending just every other pixel in a checkerboard keeps the stone visible
                // between the lit ones; after enlargement the pattern shows as 4 x 4 blocks.
                if ((x + y) % 2 == 0) {
                    image.Blend(x, y, WithAlpha(colour, static_cast<std::uint8_t>(alpha)));
                }
            }
        }
    }
}

// Every room starts from Hall with its own seed and overrides what sets its mood. All scene fields
// and lights must be in place before RenderStoneScene, while overlays need the rendered image and
// go in before Finish.
void WriteElementRooms(AssetSink& sink) {
    StoneScene light = Hall(31);
    light.farWall = FarWall::Window;
    light.stoneHue = 45;
    light.stoneSat = 0.1f;
    light.stoneVal = 0.75f;
    light.ambient = {0.3f, 0.28f, 0.24f};
    light.runeCircle = true;
    light.runeColour = {1.0f, 0.9f, 0.5f};
    light.lights.push_back({0.0f, 2.5f, 6.5f, {1.0f, 0.95f, 0.75f}, 3.0f, false});
    Image lightImage = RenderStoneScene(light);
    LightShafts(lightImage, Hsv(50, 0.3f, 1.0f));
    sink.WritePng("Images/BG/LightRoom", Finish(lightImage));

    StoneScene dark = Hall(32);
    dark.farWall = FarWall::Arch;
    dark.stoneHue = 270;
    dark.stoneSat = 0.2f;
    dark.stoneVal = 0.4f;
    dark.floorHue = 275;
    dark.ambient = {0.06f, 0.03f, 0.1f};
    dark.fog = {0.08f, 0.02f, 0.12f};
    dark.fogDensity = 0.18f;
    dark.runeCircle = true;
    dark.lights.push_back({0.0f, 0.3f, 4.1f, {0.6f, 0.2f, 1.0f}, 3.0f, false});
    dark.lights.push_back({-3.0f, 1.9f, 6.0f, {0.6f, 0.3f, 1.0f}, 1.4f});
    dark.lights.push_back({3.0f, 1.9f, 6.0f, {0.6f, 0.3f, 1.0f}, 1.4f});
    sink.WritePng("Images/BG/DarkRoom", Finish(RenderStoneScene(dark)));

    StoneScene fire = Hall(33);
    fire.farWall = FarWall::Arch;
    fire.stoneHue = 10;
    fire.stoneSat = 0.3f;
    fire.stoneVal = 0.45f;
    fire.floorHue = 5;
    fire.floorVal = 0.3f;
    fire.lavaCracks = true;
    fire.fog = {0.12f, 0.03f, 0.01f};
    fire.ambient = {0.2f, 0.07f, 0.04f};
    // Placed low above the middle of the floor, so the hall is lit from below in the colour of hot
    // lava; the two wall lights add to it from the sides.
    fire.lights.push_back({0.0f, 0.2f, 4.0f, {1.0f, 0.4f, 0.1f}, 3.5f, false});
    fire.lights.push_back({-3.0f, 1.9f, 5.0f, Warm(1.2f), 1.8f});
    fire.lights.push_back({3.0f, 1.9f, 5.0f, Warm(1.2f), 1.8f});
    Image fireImage = RenderStoneScene(fire);
    Embers(fireImage, 33, Hsv(30, 0.9f, 1.0f), 70);
    sink.WritePng("Images/BG/FireRoom", Finish(fireImage));

    StoneScene water = Hall(34);
    water.farWall = FarWall::Window;
    water.stoneHue = 200;
    water.stoneSat = 0.25f;
    water.stoneVal = 0.6f;
    water.floorHue = 200;
    water.icyFloor = true;
    water.ambient = {0.12f, 0.18f, 0.26f};
    water.fog = {0.04f, 0.08f, 0.14f};
    water.lights.push_back({0.0f, 2.2f, 6.5f, {0.5f, 0.8f, 1.0f}, 2.8f, false});
    water.lights.push_back({-3.0f, 1.9f, 5.5f, {0.6f, 0.85f, 1.0f}, 1.4f});
    water.lights.push_back({3.0f, 1.9f, 5.5f, {0.6f, 0.85f, 1.0f}, 1.4f});
    Image waterImage = RenderStoneScene(water);
    // Takes the scene that was just rendered, because the crystals' feet are projected with its
    // camera values. Another scene would put them off the floor.
    Spikes(waterImage, water, Hsv(195, 0.35f, 0.85f), 34, 1.6f);
    sink.WritePng("Images/BG/WaterRoom", Finish(waterImage));

    StoneScene earth = Hall(35);
    earth.farWall = FarWall::Arch;
    earth.stoneHue = 35;
    earth.stoneSat = 0.3f;
    earth.stoneVal = 0.5f;
    earth.floorHue = 30;
    earth.floorSat = 0.35f;
    earth.roots = true;
    earth.ambient = {0.12f, 0.11f, 0.07f};
    earth.lights.push_back({-3.0f, 1.9f, 5.0f, Warm(1.0f), 2.0f});
    earth.lights.push_back({3.0f, 1.9f, 5.0f, Warm(1.0f), 2.0f});
    Image earthImage = RenderStoneScene(earth);
    Boulders(earthImage, earth, Hsv(30, 0.35f, 0.32f), 35);
    sink.WritePng("Images/BG/EarthRoom", Finish(earthImage));

    StoneScene wind = Hall(36);
    wind.farWall = FarWall::Open;
    wind.stoneHue = 150;
    wind.stoneSat = 0.1f;
    wind.stoneVal = 0.6f;
    wind.roots = true;
    wind.ambient = {0.16f, 0.2f, 0.22f};
    wind.lights.push_back({0.0f, 2.5f, 7.0f, {0.6f, 0.75f, 0.9f}, 2.6f, false});
    Image windImage = RenderStoneScene(wind);
    // The same scatter as in the fire room, with fewer specks.
    Embers(windImage, 36, Hsv(110, 0.5f, 0.8f), 40);
    sink.WritePng("Images/BG/WindRoom", Finish(windImage));
}

}  // namespace

// The order of these calls is also the order of the pictures on the "Images/BG" contact sheet, if
// sheets are enabled.
void WriteBackgrounds(AssetSink& sink) {
    WriteCorridors(sink);
    WriteRoomAndCamp(sink);
    WriteForge(sink);
    WriteElementRooms(sink);
}

}  // namespace bs::assets
