/*
 * Paints four pictures on a 120 by 120 canvas, each from back to front: sky, distant shapes,
 * ground, figures, then Frame, and returns them enlarged four times. A later shape covers an
 * earlier one, so the order of calls decides what stands in front. TowerSilhouette, KnightFigure
 * and Beast take a position and a size, which lets the scenes reuse them at different distances.
 * Random details come from fixed seeds, so adding or removing a draw shifts the values of the
 * draws after it in that scene.
 */
#include "story_painter.h"

#include <cmath>

#include "rng.h"
#include "tower_painter.h"

namespace bs::assets {
namespace {

// Drawn at a quarter size and enlarged, like the other pictures' pixel art.
constexpr int kSide = 120;
constexpr int kScale = 4;

const Rgba kBlack = Hsv(260, 0.4f, 0.04f);

// Belongs last before scaling, because it covers whatever shapes have spilled onto the border; its
// 2 pixels become 8.
void Frame(Image& image) {
    const Rgba rim = Hsv(38, 0.55f, 0.6f);
    image.FillRect(0, 0, kSide, 2, rim);
    image.FillRect(0, kSide - 2, kSide, 2, rim);
    image.FillRect(0, 0, 2, kSide, rim);
    image.FillRect(kSide - 2, 0, 2, kSide, rim);
}

// The tower as a dark column with ledges and a few lit windows, its tip glowing red.
void TowerSilhouette(Image& image, float cx, float top, float bottom, float halfWidth) {
    const Rgba dark = Hsv(265, 0.5f, 0.1f);
    image.FillRect(static_cast<int>(cx - halfWidth), static_cast<int>(top),
                   static_cast<int>(halfWidth * 2), static_cast<int>(bottom - top), dark);
    // The spire overhangs the column by 2 on each side and rises three half-widths: top 34 and
    // halfWidth 9 put the tip at row 7.
    image.FillPolygon(
        {cx - halfWidth - 2, top + 1, cx, top - halfWidth * 3, cx + halfWidth + 2, top + 1}, dark);
    for (float y = top + 10; y < bottom - 4; y += 14) {
        image.FillRect(static_cast<int>(cx - halfWidth - 1), static_cast<int>(y),
                       static_cast<int>(halfWidth * 2 + 2), 2, dark);
        image.FillRect(static_cast<int>(cx - 1), static_cast<int>(y + 5), 2, 3,
                       Hsv(38, 0.8f, 1.0f));
    }
    const float tip = top - halfWidth * 3;
    // Five translucent discs share one centre, so the glow builds up from a single layer at radius
    // 9 to five at the tip.
    for (int r = 9; r > 0; r -= 2) {
        image.BlendEllipse(cx, tip, r, r, Rgba{230, 40, 60, 45});
    }
}

// A standing knight seen from behind or aside: helm, shoulders, cloak and a sword.
void KnightFigure(Image& image, float x, float feet, float height, bool swordRaised) {
    // Offsets are fractions of the height measured up from the feet, so the figure scales as a
    // whole; height 20 puts the helm's centre 18 above them.
    const float h = height;
    image.FillEllipse(x, feet - h * 0.9f, h * 0.11f, h * 0.11f, kBlack);
    image.FillPolygon({x - h * 0.16f, feet - h * 0.78f, x + h * 0.16f, feet - h * 0.78f,
                       x + h * 0.24f, feet - h * 0.05f, x - h * 0.24f, feet - h * 0.05f},
                      kBlack);
    image.FillRect(static_cast<int>(x - h * 0.12f), static_cast<int>(feet - h * 0.1f),
                   static_cast<int>(h * 0.08f) + 1, static_cast<int>(h * 0.1f), kBlack);
    image.FillRect(static_cast<int>(x + h * 0.04f), static_cast<int>(feet - h * 0.1f),
                   static_cast<int>(h * 0.08f) + 1, static_cast<int>(h * 0.1f), kBlack);
    if (swordRaised) {
        image.Line(x + h * 0.14f, feet - h * 0.7f, x + h * 0.3f, feet - h * 1.25f, 1.0f,
                   Hsv(210, 0.1f, 0.75f));
    } else {
        image.Line(x + h * 0.2f, feet - h * 0.55f, x + h * 0.22f, feet - h * 0.05f, 1.0f,
                   Hsv(210, 0.1f, 0.6f));
    }
}

// A crouching beast: a hunched back, horns and two glowing eyes.
void Beast(Image& image, float x, float y, float size, bool facingLeft) {
    // Only the head, horn and eye follow dir; back and legs are symmetrical and need no mirroring.
    const float dir = facingLeft ? -1.0f : 1.0f;
    image.FillEllipse(x, y, size, size * 0.55f, kBlack);
    image.FillEllipse(x + dir * size * 0.9f, y - size * 0.2f, size * 0.45f, size * 0.4f, kBlack);
    image.Line(x + dir * size * 1.0f, y - size * 0.5f, x + dir * size * 1.3f, y - size * 1.0f, 1.0f,
               kBlack);
    image.Line(x - size * 0.6f, y + size * 0.3f, x - size * 0.7f, y + size * 0.8f, 1.2f, kBlack);
    image.Line(x + size * 0.6f, y + size * 0.3f, x + size * 0.7f, y + size * 0.8f, 1.2f, kBlack);
    image.FillRect(static_cast<int>(x + dir * size * 1.05f), static_cast<int>(y - size * 0.25f), 1,
                   1, Hsv(0, 0.9f, 1.0f));
}

Image TowerRises() {
    Image image(kSide, kSide);
    NightSky(image, Hsv(240, 0.7f, 0.08f), Hsv(340, 0.6f, 0.3f), 61, 0.01f);
    // Here the ridge comes before the tower, so the tower stands in front; the next two scenes
    // paint them the other way round.
    Mountains(image, 92, 18, Hsv(280, 0.45f, 0.16f), 62);
    // The ground split open, the tower thrusting up through it, rubble flying.
    TowerSilhouette(image, 60, 34, 104, 9);
    Rng rng(63);
    for (int i = 0; i < 40; ++i) {
        // Between 3.4 and 6.0 radians the sine is negative, and as rows grow downwards the rubble
        // flies up: an angle of 4.7 and a distance of 20 land near row 76.
        const float a = rng.Range(3.4f, 6.0f);
        const float d = rng.Range(8, 30);
        image.FillRect(static_cast<int>(60 + std::cos(a) * d),
                       static_cast<int>(96 + std::sin(a) * d), rng.Int(1, 3), rng.Int(1, 2),
                       Hsv(20, 0.4f, 0.25f));
    }
    // Starts at 102, above the tower's foot at 104, so the column seems to come out of the ground.
    image.FillRect(0, 102, kSide, kSide - 102, Hsv(15, 0.35f, 0.12f));
    for (int i = 0; i < 6; ++i) {
        const float x0 = 60 + rng.Range(-8, 8);
        const float x1 = x0 + rng.Range(-50, 50);
        image.Line(x0, 103, x1, 103 + rng.Range(4, 16), 1.0f, Hsv(5, 0.85f, 0.9f));
    }
    for (int r = 16; r > 4; r -= 3) {
        image.BlendEllipse(60, 103, r * 2.5f, r * 0.6f, Rgba{240, 60, 40, 40});
    }
    Frame(image);
    return image.Scaled(kScale);
}

Image BeastsOverVillages() {
    Image image(kSide, kSide);
    NightSky(image, Hsv(350, 0.6f, 0.14f), Hsv(10, 0.7f, 0.42f), 71, 0.002f);
    TowerSilhouette(image, 98, 22, 80, 5);
    Mountains(image, 76, 10, Hsv(300, 0.4f, 0.14f), 72);
    // The village: roofs and walls with no light left in any window.
    const Rgba house = Hsv(280, 0.3f, 0.1f);
    Rng rng(73);
    for (int i = 0; i < 7; ++i) {
        const float x = 6 + i * 16 + rng.Range(-3, 3);
        const float w = rng.Range(9, 13);
        const float base = 84 + rng.Range(-2, 2);
        image.FillRect(static_cast<int>(x), static_cast<int>(base - 9), static_cast<int>(w), 10,
                       house);
        image.FillPolygon({x - 2, base - 9, x + w * 0.5f, base - 17, x + w + 2, base - 9}, house);
        image.FillRect(static_cast<int>(x + w * 0.4f), static_cast<int>(base - 6), 2, 3,
                       Hsv(250, 0.4f, 0.05f));
    }
    image.FillRect(0, 85, kSide, kSide - 85, Hsv(300, 0.35f, 0.1f));
    // The land bleeds: a red stream winding towards the viewer.
    for (int y = 86; y < kSide; ++y) {
        // One strip per row builds the stream: the sine sways it by up to 10 pixels and its
        // half-width grows from 1.5 at row 86 to about 7.4 at row 119, which reads as coming
        // nearer.
        const float cx = 64 + std::sin(y * 0.18f) * 10 + (y - 86) * 0.3f;
        const float half = 1.5f + (y - 86) * 0.18f;
        image.FillRect(static_cast<int>(cx - half), y, static_cast<int>(half * 2) + 1, 1,
                       Hsv(355, 0.85f, 0.55f + 0.2f * std::sin(y * 0.7f)));
    }
    Beast(image, 22, 100, 6, false);
    Beast(image, 96, 104, 7, true);
    Beast(image, 40, 112, 5, false);
    Beast(image, 84, 92, 4, true);
    Frame(image);
    return image.Scaled(kScale);
}

Image TheOath() {
    Image image(kSide, kSide);
    NightSky(image, Hsv(230, 0.6f, 0.1f), Hsv(30, 0.5f, 0.45f), 81, 0.006f);
    TowerSilhouette(image, 60, 30, 90, 6);
    Mountains(image, 92, 12, Hsv(260, 0.4f, 0.15f), 82);
    image.FillRect(0, 96, kSide, kSide - 96, Hsv(250, 0.35f, 0.1f));
    // The order's banners, and the knights raising their swords to the tower.
    const Rgba banner = Hsv(355, 0.75f, 0.55f);
    for (const float bx : {16.0f, 104.0f}) {
        image.Line(bx, 112, bx, 62, 1.0f, kBlack);
        // Each banner flies towards the middle: 16 reaches 28, and 104 reaches 92.
        image.FillPolygon({bx, 63, bx + (bx < 60 ? 12 : -12), 66, bx, 76}, banner);
    }
    // The two arrays are paired by index and the loop counts to 5, so all three must change
    // together.
    const float xs[] = {28, 44, 60, 76, 92};
    const float heights[] = {26, 30, 34, 30, 26};
    for (int i = 0; i < 5; ++i) {
        KnightFigure(image, xs[i], 116, heights[i], true);
    }
    Frame(image);
    return image.Scaled(kScale);
}

Image NewKnight() {
    Image image(kSide, kSide);
    NightSky(image, Hsv(245, 0.7f, 0.07f), Hsv(320, 0.55f, 0.3f), 91, 0.008f);
    // The tower filling the sky, its door lit, and the new knight small before it.
    const Rgba stone = Hsv(262, 0.45f, 0.14f);
    image.FillRect(30, 0, 60, 106, stone);
    for (int y = 6; y < 104; y += 12) {
        image.FillRect(28, y, 64, 2, Hsv(262, 0.45f, 0.09f));
    }
    image.FillRect(52, 74, 16, 30, Hsv(262, 0.5f, 0.06f));
    image.FillEllipse(60, 75, 8, 6, Hsv(262, 0.5f, 0.06f));
    // The glow goes over the dark recess but under the bright door painted next, which thus keeps
    // its full colour.
    for (int r = 12; r > 2; r -= 2) {
        image.BlendEllipse(60, 92, r, r * 1.4f, Rgba{255, 170, 80, 30});
    }
    image.FillRect(55, 80, 10, 24, Hsv(35, 0.75f, 0.85f));
    image.FillRect(0, 104, kSide, kSide - 104, Hsv(270, 0.35f, 0.09f));
    // The path widens from 16 pixels at the doorway to 48 at the lower edge, which gives the
    // ground depth.
    image.FillPolygon({52, 104, 68, 104, 84, 120, 36, 120}, Hsv(30, 0.4f, 0.2f));
    // With feet at 118 and height 20, the dark helm stands out against the lit door.
    KnightFigure(image, 60, 118, 20, false);
    Frame(image);
    return image.Scaled(kScale);
}

}  // namespace

// The painters share no changing state, so the calls can go in any order.
void WriteStoryPictures(AssetSink& sink) {
    sink.WritePng("Images/UI/Story/1", TowerRises());
    sink.WritePng("Images/UI/Story/2", BeastsOverVillages());
    sink.WritePng("Images/UI/Story/3", TheOath());
    sink.WritePng("Images/UI/Story/4", NewKnight());
}

}  // namespace bs::assets
