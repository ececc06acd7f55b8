/*
 * Paints the tower, the title picture and the logo at a small size, then enlarges them by whole
 * factors. The scenes are built from back to front, sky first and near hills late, because later
 * shapes cover earlier ones; moving a call changes what is hidden. Sky and stone share one
 * threshold table that breaks smooth shades into a few dithered steps. Noise and random choices
 * take fixed seeds, a different one for each layer.
 */
#include <algorithm>
#include <cmath>

#include "pixel_font.h"
#include "rng.h"
#include "tower_painter.h"

namespace bs::assets {
namespace {

// Thresholds for ordered dithering, looked up by the pixel's position modulo 4. Divided by 16 they
// run from 0 to 0.9375. Coordinates must not be negative, as `%` would then give a negative index.
constexpr float kBayer4[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

// One column of the tower: stone rows lit from the left, a ledge every `section` rows, windows.
void TowerBody(Image& image, int cx, int halfWidth, int top, int bottom, int section,
               std::uint32_t seed) {
    Rng rng(seed);
    for (int y = top; y < bottom; ++y) {
        const int row = (y - top) / 4;
        // Counted from the foot, so ledges keep their distance from the ground whatever `top` is.
        // With a section of 48 they lie 48 to 50 rows up, then 96 to 98.
        const bool ledge = (bottom - y) % section < 3;
        const int hw = halfWidth + (ledge ? 2 : 0);
        for (int x = cx - hw; x <= cx + hw; ++x) {
            const float u = static_cast<float>(x - cx) / hw;  // -1 left edge .. 1 right edge
            // Gives 1.05 at the left edge, 0.75 in the middle and -0.05 at the right, which the
            // clamp below lifts to 0.
            float light = 0.75f - 0.55f * u - 0.25f * u * u;
            // Bricks are six pixels wide, and odd rows shift by three, half a brick. The 64 keeps
            // the sum positive left of the centre, where division and remainder would otherwise
            // round towards zero and spoil the pattern; it suffices for half widths up to 64.
            const int brick = (x - cx + (row % 2) * 3 + 64) / 6;
            const bool mortar = (y - top) % 4 == 0 || (x - cx + (row % 2) * 3 + 64) % 6 == 0;
            // The noise depends on brick and row, not on the pixel, so a whole brick gets one
            // shade.
            light *= mortar ? 0.6f : 0.85f + 0.3f * ValueNoise(brick * 1.7f, row * 1.3f, seed);
            if (ledge) {
                // The lowest row of a ledge is darkened like a shaded underside, and the rows
                // above it are brightened.
                light *= (bottom - y) % section == 0 ? 0.5f : 1.1f;
            }
            const float d = kBayer4[(y % 4) * 4 + x % 4] / 16.0f;
            // Rounds down to sevenths after adding the threshold. A light of 0.5 gives 3.5, so
            // pixels with a threshold below 0.5 get 3/7 and the others 4/7: an even mix of both
            // shades.
            const float q = std::floor(std::clamp(light, 0.0f, 1.2f) * 7 + d) / 7.0f;
            image.Set(x, y, Hsv(260 - 25 * q, 0.25f, 0.12f + 0.5f * q));
        }
        // Lit and dark windows in the middle of each section.
        if ((bottom - y) % section == section / 2) {
            // The row test holds once per section. A half width of 24 puts the windows at 12
            // pixels left of the centre, at the centre and 12 right of it.
            for (int k = -1; k <= 1; ++k) {
                const int wx = cx + k * (halfWidth / 2);
                const bool lit = rng.Chance(0.55f);
                const Rgba glass = lit ? Hsv(38, 0.8f, 1.0f) : Hsv(250, 0.4f, 0.12f);
                image.FillRect(wx - 1, y - 3, 3, 6, glass);
                image.FillRect(wx - 1, y - 4, 3, 1, Hsv(250, 0.3f, 0.2f));
            }
        }
    }
}

void Clouds(Image& image, int y0, int y1, std::uint32_t seed) {
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // The noise runs three times as fast down as across, which stretches the clouds
            // sideways.
            const float n = FractalNoise(x * 0.04f, y * 0.12f, seed, 4);
            // Weight 1 halfway between `y0` and `y1`, falling to 0 at the edges, so clouds thin
            // out instead of being cut off. Between 600 and 680, row 640 has weight 1 and row 620
            // has 0.5. `y1` must be greater than `y0`.
            const float band = 1.0f - std::fabs((y - (y0 + y1) * 0.5f) / ((y1 - y0) * 0.5f));
            const float v = n * band;
            if (v > 0.38f) {
                image.Blend(x, y,
                            Rgba{150, 140, 180, static_cast<std::uint8_t>(v > 0.46f ? 200 : 110)});
            }
        }
    }
}

void Spire(Image& image, int cx, int baseY, int halfWidth, int height) {
    image.FillPolygon({static_cast<float>(cx - halfWidth), static_cast<float>(baseY),
                       static_cast<float>(cx), static_cast<float>(baseY - height),
                       static_cast<float>(cx + halfWidth), static_cast<float>(baseY)},
                      Hsv(255, 0.3f, 0.25f));
    // A narrower triangle with the same tip and left corner forms the lit side, matching the light
    // on `TowerBody`.
    image.FillPolygon({static_cast<float>(cx - halfWidth), static_cast<float>(baseY),
                       static_cast<float>(cx), static_cast<float>(baseY - height),
                       static_cast<float>(cx - halfWidth / 3), static_cast<float>(baseY)},
                      Hsv(260, 0.3f, 0.4f));
    // The blood-red glow at the very top that gives the tower its name.
    const float gy = static_cast<float>(baseY - height);
    // Discs shrink from radius 14 to 2 while their alpha grows from 30 to 126. They overlap, so
    // the glow builds up towards the tip.
    for (int r = 14; r > 0; r -= 2) {
        image.BlendEllipse(static_cast<float>(cx) + 0.5f, gy, r, r,
                           Rgba{220, 30, 50, static_cast<std::uint8_t>(30 + (14 - r) * 8)});
    }
    image.FillEllipse(static_cast<float>(cx) + 0.5f, gy, 2.5f, 2.5f, Rgba{255, 120, 120, 255});
}

Image PaintTower() {
    // Drawn at half size and doubled: 256 x 2048 in the end.
    Image image(128, 1024);
    NightSky(image, Hsv(235, 0.7f, 0.1f), Hsv(275, 0.5f, 0.32f), 41, 0.004f);
    Mountains(image, 1000, 60, Hsv(255, 0.45f, 0.16f), 42);
    TowerBody(image, 64, 24, 70, 1010, 48, 43);
    Clouds(image, 600, 680, 44);
    Clouds(image, 300, 360, 45);
    // The spire's base at row 72 reaches just below the tower's top at 70, which leaves no gap
    // between them.
    Spire(image, 64, 72, 22, 60);
    // Drawn after the tower so that the near ridge can cover its foot.
    Mountains(image, 1018, 14, Hsv(250, 0.5f, 0.08f), 46);
    // Camp fires at the foot of the tower.
    image.FillEllipse(50, 1012, 2, 1.5f, Hsv(30, 0.9f, 1.0f));
    image.FillEllipse(80, 1013, 2, 1.5f, Hsv(30, 0.9f, 1.0f));
    return image.Scaled(2);
}

Image PaintTitle() {
    Image image(180, 320);
    NightSky(image, Hsv(240, 0.7f, 0.08f), Hsv(330, 0.55f, 0.35f), 51, 0.006f);
    // The blood moon behind the tower.
    for (int r = 52; r > 38; r -= 3) {
        // Five faint discs, radius 52 down to 40, add up to a halo; the moon of radius 36 then
        // covers their middle.
        image.BlendEllipse(118, 92, r, r, Rgba{200, 40, 60, 24});
    }
    image.FillEllipse(118, 92, 36, 36, Hsv(355, 0.75f, 0.85f));
    // Shifted up and left, the lighter disc leaves a darker crescent at the lower right.
    image.FillEllipse(110, 84, 30, 30, Hsv(5, 0.65f, 0.92f));
    image.FillEllipse(126, 104, 6, 5, Hsv(355, 0.7f, 0.7f));
    image.FillEllipse(104, 96, 4, 3, Hsv(355, 0.7f, 0.72f));
    Mountains(image, 270, 70, Hsv(280, 0.5f, 0.18f), 52);
    // The tower as a silhouette with a few lit windows.
    const Rgba dark = Hsv(265, 0.5f, 0.1f);
    // Reaches down to row 300; the hills drawn later hide the lower end.
    image.FillRect(76, 60, 28, 240, dark);
    image.FillPolygon({72, 62, 90, 8, 108, 62}, dark);
    for (int y = 90; y < 290; y += 26) {
        image.FillRect(74, y, 32, 3, dark);
        image.FillRect(86, y + 10, 2, 5, Hsv(38, 0.8f, 1.0f));
    }
    for (int r = 10; r > 0; r -= 2) {
        image.BlendEllipse(90.5f, 10, r, r, Rgba{230, 40, 60, 40});
    }
    Mountains(image, 300, 30, Hsv(270, 0.5f, 0.06f), 53);
    // The knight on the crag, cloak blowing, looking up at the tower.
    const Rgba black = Hsv(260, 0.4f, 0.04f);
    image.FillPolygon({10, 320, 20, 292, 40, 286, 58, 296, 66, 320}, black);
    image.FillRect(34, 270, 6, 17, black);
    image.FillEllipse(37, 267, 3.5f, 3.5f, black);
    image.FillPolygon({34, 272, 40, 272, 28, 290, 22, 288}, black);
    image.Line(42, 258, 44, 288, 1.2f, black);
    image.Line(40, 274, 45, 270, 1.5f, black);
    return image.Scaled(4);
}

}  // namespace

// Night sky from `top` to `bottom` colour, dithered in bands, with stars.
void NightSky(Image& image, Rgba top, Rgba bottom, std::uint32_t seed, float starChance) {
    Rng rng(seed);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const float t = static_cast<float>(y) / image.Height();
            // The offset spans 0.08, almost the 1/12 of one colour band, so neighbouring bands mix
            // over nearly their whole height.
            const float d = (kBayer4[(y % 4) * 4 + x % 4] / 16.0f - 0.5f) * 0.08f;
            const float q = std::floor((t + d) * 12.0f) / 12.0f;
            image.Set(x, y, Mix(top, bottom, q));
        }
    }
    // At 128 by 1024 and a chance of 0.004 this gives 524 stars. Two may land on the same pixel.
    const int stars = static_cast<int>(image.Width() * image.Height() * starChance);
    for (int i = 0; i < stars; ++i) {
        const int x = rng.Int(0, image.Width() - 1);
        // Stars keep to the upper three quarters. Position and colour come from one random
        // sequence, so reordering the draws changes the sky for a given seed.
        const int y = rng.Int(0, image.Height() * 3 / 4);
        image.Set(x, y, rng.Chance(0.2f) ? Rgba{255, 240, 200, 255} : Rgba{170, 170, 210, 255});
    }
}

void Mountains(Image& image, int baseY, int height, Rgba colour, std::uint32_t seed) {
    for (int x = 0; x < image.Width(); ++x) {
        // With the second coordinate fixed, the noise becomes a line along x. A value of 0.5 with
        // `baseY` 1000 and `height` 60 puts the ridge at row 970.
        const float n = FractalNoise(x * 0.03f, 0.5f, seed, 4);
        const int top = baseY - static_cast<int>(n * height);
        // Fills to the bottom of the picture, overwriting whatever was there, so farther ridges
        // must be drawn first.
        for (int y = top; y < image.Height(); ++y) {
            image.Set(x, y, colour);
        }
    }
}

Image PaintLogo() {
    const std::string_view name = "BLOODSPIRE";
    const int w = PixelFont::TextWidth(name, 1, 1);
    Image letters(w + 4, PixelFont::kGlyphHeight + 4);
    PixelFont::Draw(letters, name, 2, 2, 1, 1, Rgba{255, 255, 255, 255});
    // Gradient from pale red at the top to deep crimson, then a dark outline and a shadow.
    Image logo(letters.Width(), letters.Height() + 1);
    // The white lettering serves only as a mask. The first glyph row, y = 2, has t = 0 and the
    // last has t = 1.
    for (int y = 0; y < letters.Height(); ++y) {
        for (int x = 0; x < letters.Width(); ++x) {
            if (letters.Get(x, y).a > 0) {
                const float t = static_cast<float>(y - 2) / (PixelFont::kGlyphHeight - 1);
                logo.Set(x, y, Mix(Hsv(5, 0.45f, 1.0f), Hsv(350, 0.9f, 0.55f), t));
            }
        }
    }
    logo.Outline(Rgba{30, 6, 14, 255});
    // The shadow is the outlined logo's shape moved down one pixel, which is why the picture has
    // an extra row. The logo is drawn over it, so it shows only where the logo leaves pixels
    // uncovered.
    Image shadow(logo.Width(), logo.Height());
    for (int y = 0; y < logo.Height(); ++y) {
        for (int x = 0; x < logo.Width(); ++x) {
            if (logo.Get(x, y - 1).a > 0) {
                shadow.Set(x, y, Rgba{10, 0, 6, 200});
            }
        }
    }
    shadow.Draw(logo, 0, 0);
    return shadow.Scaled(8);
}

void WriteTowerAndTitle(AssetSink& sink) {
    sink.WritePng("Images/UI/Tower", PaintTower());
    sink.WritePng("Images/UI/Title", PaintTitle());
    sink.WritePng("Images/UI/Logo", PaintLogo());
}

}  // namespace bs::assets
