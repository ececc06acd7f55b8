/*
 * Paints the window frames, buttons, tabs, gauges, markers, chests and lettering of the interface
 * in code and hands each finished picture to the sink under its asset path. WriteInterface is the
 * way in: it picks sizes and colours and calls the Paint functions, which share nothing but the
 * ink colour and each return a new Image. Frames, buttons, tabs and gauge fills are computed pixel
 * by pixel at their final size. Markers, chests and words are drawn small and enlarged as the last
 * step, so their outlines grow with them.
 */
#include "ui_painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "icon_canvas.h"
#include "pixel_font.h"

namespace bs::assets {
namespace {

const Rgba kInk{24, 14, 22, 255};

// A bevelled frame: dark line, metal rim lit from the top left, translucent inside.
Image PaintFrame(int w, int h, int rim, Rgba metal, Rgba inside) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The distance to the nearest border, so equal values form rings. With rim 6, ring 0
            // is ink, rings 1 to 5 are metal, ring 6 is ink again and 7 inwards is the filling.
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            Rgba c;
            if (edge == 0) {
                c = kInk;
            } else if (edge < rim) {
                // The rim is lit on its top and left faces.
                const bool topLeft =
                    (edge == x || edge == y) && edge != w - 1 - x && edge != h - 1 - y;
                // The middle ring keeps the plain metal colour, with rim 6 ring 3, and the rings
                // on both sides of it are shaded. Where a lit and a dark side meet, at the top
                // right and bottom left, the pixel counts as dark.
                c = edge == rim / 2 ? metal : Shade(metal, topLeft ? 1.25f : 0.7f);
            } else if (edge == rim) {
                c = kInk;
            } else {
                // A faint gradient inside keeps large windows from looking flat.
                const float t = static_cast<float>(y) / h;
                c = Mix(inside, Shade(inside, 0.7f), t);
                // The gradient may change only the colour, so the opacity is set back to the
                // caller's, such as 235 for the name box.
                c.a = inside.a;
            }
            image.Set(x, y, c);
        }
    }
    // Corner studs.
    for (const int cx : {rim / 2 + 2, w - rim / 2 - 3}) {
        // The positions mirror each other: with width 48 and rim 6 the studs sit at 5 and 42, both
        // 5 pixels from their border. Their squares stay inside the 16-pixel corners, which are
        // not stretched.
        for (const int cy : {rim / 2 + 2, h - rim / 2 - 3}) {
            image.FillRect(cx - 1, cy - 1, 3, 3, kInk);
            image.Set(cx, cy, Shade(metal, 1.5f));
        }
    }
    return image;
}

// A raised plate for nine-slice stretching: ink edge, metal rim, a bevel lit from above, a face
// that is bright under the top and falls to shadow at the foot, and a rivet in each corner (the
// corners do not stretch, so the rivets stay round). Pressed, the light comes from below.
Image PaintButton(int w, int h, Rgba face, bool pressed, Rgba rim) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            Rgba c;
            if (edge == 0) {
                c = kInk;
            } else if (edge == 1) {
                // The top row of the rim is bright and the bottom row dark; the two sides keep the
                // plain rim colour.
                c = y <= 1 ? Shade(rim, 1.25f) : (y >= h - 2 ? Shade(rim, 0.7f) : rim);
            } else if (edge == 2) {
                const bool top = y == 2 || x == 2;
                // Comparing with `pressed` swaps the two shades, which moves the lit bevel from
                // the top and left to the bottom and right.
                c = (top != pressed) ? Shade(face, 1.45f) : Shade(face, 0.5f);
            } else {
                // The face runs from row 3 to row h - 4, so t goes from 0 to 1: with h 32 the last
                // row gives (28 - 3) / 25. The lower bound of 1 keeps the divisor above zero for
                // very low plates.
                float t = static_cast<float>(y - 3) / std::max(1, h - 7);
                if (pressed) {
                    t = 1.0f - t;
                }
                // A sheen over the upper third, then a steady fall to the shadowed foot.
                const float light = t < 0.35f ? 1.3f - 0.5f * t : 1.12f - 0.4f * (t - 0.35f);
                // Unpressed, the factor falls from 1.3 at the top through about 1.12 to 0.86 at
                // the foot. Pressed, t is already reversed and the whole face is dimmed, which
                // gives about 0.69 at the top and 1.04 at the foot.
                c = Shade(face, pressed ? light * 0.8f : light);
            }
            image.Set(x, y, c);
        }
    }
    const Rgba rivet = Shade(rim, 1.2f);
    for (const int rx : {4, w - 5}) {
        for (const int ry : {4, h - 5}) {
            image.Set(rx, ry, rivet);
            // The shadow lies to the lower right of the rivet. Together they cover pixels 4 and 5,
            // or w - 5 and w - 4, which keeps them inside the 8-pixel corners.
            image.Set(rx + 1, ry + 1, Shade(rim, 0.55f));
        }
    }
    return image;
}

// A tab for nine-slice stretching: a plate open at its foot, where it meets its panel. The
// selected tab stands out brighter with a gold rim and a gold bar along its top.
Image PaintTab(int w, int h, Rgba face, Rgba rim, bool selected) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The top corners are cut, for a tab's rounded shoulders.
            const int corner = std::min(x, w - 1 - x);
            // Row 0 loses three pixels on each side, row 1 two and row 2 one. Skipped pixels stay
            // as a new Image has them.
            if (y < 3 && corner < 3 - y) {
                continue;
            }
            // The bottom border is left out of the distance, so neither ink nor rim closes the
            // foot.
            const int edge = std::min({x, y, w - 1 - x});
            Rgba c;
            if (edge == 0) {
                c = kInk;
            } else if (edge == 1) {
                c = rim;
            } else {
                const float t = static_cast<float>(y) / h;
                // The selected tab falls from 1.35 to about 1.0 and the others from 1.0 to about
                // 0.65, so it is as bright at its foot as they are at their top.
                c = Shade(face, (selected ? 1.35f : 1.0f) - 0.35f * t);
            }
            image.Set(x, y, c);
        }
    }
    if (selected) {
        // Painted over the face after the loop, on rows 2 and 3, directly below the rim's row.
        image.FillRect(4, 2, w - 8, 2, Hsv(48, 0.8f, 1.0f));
    }
    return image;
}

// Text drawn at 1x with a vertical gradient and outline, then enlarged.
Image PaintWord(std::string_view text, Rgba top, Rgba bottom, int scale) {
    const int w = PixelFont::TextWidth(text, 1, 1);
    // The letters start at (1, 1), which leaves a pixel on every side for the outline. The third
    // extra row is for the shadow: with glyphs on rows 1 to H, the outline reaches H + 1 and its
    // shadow H + 2.
    Image letters(w + 2, PixelFont::kGlyphHeight + 3);
    // This white text is only a mask: the loop below reads its alpha and takes the colours from
    // the gradient.
    PixelFont::Draw(letters, text, 1, 1, 1, 1, Rgba{255, 255, 255, 255});
    Image word(letters.Width(), letters.Height());
    for (int y = 0; y < letters.Height(); ++y) {
        for (int x = 0; x < letters.Width(); ++x) {
            if (letters.Get(x, y).a > 0) {
                const float t = static_cast<float>(y - 1) / (PixelFont::kGlyphHeight - 1);
                word.Set(x, y, Mix(top, bottom, t));
            }
        }
    }
    word.Outline(kInk);
    // A drop shadow one pixel down.
    Image shadowed(word.Width(), word.Height());
    // The shadow is cast by the outlined word, so it has to be made after the outline. It gets its
    // own image because the word must then be drawn on top of it.
    for (int y = 0; y < word.Height(); ++y) {
        for (int x = 0; x < word.Width(); ++x) {
            if (word.Get(x, y - 1).a > 0) {
                shadowed.Set(x, y, Rgba{0, 0, 0, 160});
            }
        }
    }
    shadowed.Draw(word, 0, 0);
    return shadowed.Scaled(scale);
}

// From top to bottom the brightness falls from 1.0 to 0.55 while the saturation climbs from 70
// percent of `sat` to all of it; row 1 is lifted as a highlight. The height must be at least 2, as
// t divides by h - 1.
Image PaintGaugeFill(int w, int h, float hue, float sat) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        const float t = static_cast<float>(y) / (h - 1);
        const float v = 1.0f - 0.45f * t;
        for (int x = 0; x < w; ++x) {
            Rgba c = Hsv(hue, sat * (0.7f + 0.3f * t), v);
            if (y == 1) {
                c = Shade(c, 1.3f);
            }
            if (x == w - 1) {
                c = Shade(c, 0.6f);  // a notch between points
            }
            image.Set(x, y, c);
        }
    }
    return image;
}

// A triangle pointing down with a paler patch at its upper left. It spans 2 to 14 across and 1 to
// 10 down, which leaves a margin for the outline.
Image PaintNext() {
    Image image(16, 12);
    image.FillPolygon({2, 1, 14, 1, 8, 10}, Hsv(45, 0.6f, 1.0f));
    image.FillPolygon({4, 2, 8, 2, 7, 6}, Hsv(50, 0.2f, 1.0f));
    image.Outline(kInk);
    return image.Scaled(2);
}

// Built like PaintNext, but with the tip to the right.
Image PaintCursor() {
    Image image(12, 12);
    image.FillPolygon({1, 1, 11, 6, 1, 11}, Hsv(45, 0.7f, 1.0f));
    image.FillPolygon({2, 3, 6, 5, 2, 7}, Hsv(55, 0.2f, 1.0f));
    image.Outline(kInk);
    return image.Scaled(2);
}

// Shapes are drawn with material numbers, and `ramps` gives each number its colours at Render. The
// list therefore needs an entry for the highest number used; entry 0 is left unset because the
// numbers start at 1.
Image PaintCurrency(bool gem) {
    IconCanvas c(20, 20);
    std::vector<ColourRamp> ramps(4);
    if (gem) {
        c.Polygon({5, 3, 15, 3, 19, 8, 10, 18, 1, 8}, 1);
        c.Polygon({5, 3, 15, 3, 13, 8, 7, 8}, 2);
        c.Dot(6, 5, 3);
        ramps[1] = MakeRamp(190, 0.7f, 0.95f);
        ramps[2] = MakeRamp(185, 0.35f, 1.0f);
    } else {
        c.Ellipse(10, 12, 6.5f, 6.5f, 1);
        // Circle and triangle share a material and so join into one drop. At y 10 the circle
        // reaches about 6.2 to each side and the triangle 5.8, so the triangle's lower corners
        // vanish inside the circle.
        c.Polygon({4.2f, 10, 10, 1, 15.8f, 10}, 1);
        c.Ellipse(8, 12, 1.8f, 2.5f, 2);
        ramps[1] = MakeRamp(355, 0.85f, 0.85f);
        ramps[2] = MakeRamp(0, 0.4f, 1.0f);
    }
    ramps[3] = MakeRamp(55, 0.05f, 1.0f);
    return c.Render(ramps, kInk, {3}).Scaled(2);
}

// The crown is a 9 by 5 character map set one pixel into an 11 by 7 image, which leaves room for
// the outline. Spaces stay unpainted, '@' and '*' become jewels, and the gold darkens from row 3
// down.
Image PaintBossMark() {
    static constexpr const char* kCrown[] = {
        "#   #   #", "## ### ##", "#########", "##*#@#*##", "#########",
    };
    Image image(11, 7);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 9; ++c) {
            const char cell = kCrown[r][c];
            if (cell != ' ') {
                image.Set(c + 1, r + 1,
                          cell == '@'   ? Hsv(350, 0.85f, 0.95f)
                          : cell == '*' ? Hsv(200, 0.7f, 1.0f)
                                        : (r >= 3 ? Hsv(38, 0.85f, 0.8f) : Hsv(46, 0.8f, 1.0f)));
            }
        }
    }
    image.Outline(kInk);
    return image.Scaled(3);
}

// Both states share the body and differ only in the lid, so the two pictures line up when one
// replaces the other.
Image PaintChest(bool open) {
    IconCanvas c(48, 40);
    // Numbering starts at 1, so six materials need seven ramps below. A new material needs a
    // larger list and its own ramp.
    enum { kWood = 1, kIron, kGold, kDark, kGlint, kGlow };
    c.Rect(5, 18, 43, 38, kWood);
    c.Rect(4, 20, 44, 23, kIron);
    c.Rect(4, 33, 44, 36, kIron);
    c.Rect(8, 18, 11, 38, kIron);
    c.Rect(37, 18, 40, 38, kIron);
    if (open) {
        c.Rect(6, 14, 42, 19, kDark);
        c.Ellipse(24, 16, 15, 3, kGlow);
        c.Polygon({5, 14, 43, 14, 41, 2, 7, 2}, kWood);
        c.Rect(5, 11, 43, 14, kIron);
    } else {
        c.Ellipse(24, 18, 19.5f, 9, kWood);
        // The band follows the lid's ellipse, which reaches from y 9 to 27 and would otherwise
        // cover it. The lock then goes over the band.
        c.Rect(4, 17, 44, 20, kIron);
        c.Rect(21, 17, 27, 26, kGold);
        c.Rect(23, 21, 25, 24, kDark);
    }
    c.Dot(7, 21, kGlint);
    std::vector<ColourRamp> ramps(7);
    ramps[kWood] = MakeRamp(24, 0.6f, 0.6f);
    ramps[kIron] = MakeRamp(220, 0.12f, 0.6f);
    ramps[kGold] = MakeRamp(46, 0.7f, 0.98f);
    ramps[kDark] = MakeRamp(260, 0.3f, 0.15f);
    ramps[kGlint] = MakeRamp(55, 0.05f, 1.0f);
    ramps[kGlow] = MakeRamp(48, 0.6f, 1.0f);
    return c.Render(ramps, kInk, {kGlint, kGlow}).Scaled(3);
}

}  // namespace

void WriteInterface(AssetSink& sink) {
    const Rgba bronze = Hsv(38, 0.55f, 0.75f);
    sink.WritePng("Images/UI/Frame", PaintFrame(48, 48, 6, bronze, Rgba{18, 16, 34, 255}));
    sink.WritePng("Images/UI/NameBox", PaintFrame(48, 32, 4, bronze, Rgba{40, 14, 24, 235}));
    const Rgba face = Hsv(230, 0.35f, 0.42f);
    // The button states share one size and build, so the same nine-slice borders fit them all.
    sink.WritePng("Images/UI/Button", PaintButton(96, 32, face, false, bronze));
    sink.WritePng("Images/UI/ButtonPressed", PaintButton(96, 32, face, true, bronze));
    sink.WritePng("Images/UI/ButtonSelected",
                  PaintButton(96, 32, Hsv(350, 0.5f, 0.5f), false, Hsv(48, 0.8f, 1.0f)));
    sink.WritePng("Images/UI/Tab", PaintTab(96, 32, Hsv(230, 0.3f, 0.32f), bronze, false));
    sink.WritePng("Images/UI/TabSelected",
                  PaintTab(96, 32, Hsv(350, 0.5f, 0.5f), Hsv(48, 0.8f, 1.0f), true));
    sink.WritePng("Images/UI/ButtonDisabled",
                  PaintButton(96, 32, Hsv(230, 0.08f, 0.3f), false, Hsv(38, 0.15f, 0.45f)));
    // The action gauge shows 60 pixels per point; the frame holds six points.
    sink.WritePng("Images/UI/GaugeFrame", PaintFrame(372, 32, 4, bronze, Rgba{8, 8, 16, 240}));
    // Six of these make 360 pixels, which leaves 12 of the frame's 372, or 6 at each end, for its
    // rim. The heights, 20 in 32, leave the same 6 above and below.
    sink.WritePng("Images/UI/GaugeFill", PaintGaugeFill(60, 20, 190, 0.8f));
    sink.WritePng("Images/UI/GaugePetro", PaintGaugeFill(60, 20, 30, 0.08f));
    sink.WritePng("Images/UI/GaugeHp", PaintGaugeFill(16, 12, 355, 0.85f));
    sink.WritePng("Images/UI/GaugeHpBack", PaintGaugeFill(16, 12, 250, 0.3f));
    sink.WritePng("Images/UI/Next", PaintNext());
    sink.WritePng("Images/UI/Cursor", PaintCursor());
    sink.WritePng("Images/UI/Gem", PaintCurrency(true));
    sink.WritePng("Images/UI/Blood", PaintCurrency(false));
    sink.WritePng("Images/UI/BossMark", PaintBossMark());
    sink.WritePng("Images/UI/ChestClosed", PaintChest(false));
    sink.WritePng("Images/UI/ChestOpen", PaintChest(true));
    // The trap game shows the chest where a place shows its character.
    sink.WritePng("Images/NPC/TreasureBoxClose", PaintChest(false));
    sink.WritePng("Images/NPC/TreasureBoxOpen", PaintChest(true));

    for (int d = 0; d <= 9; ++d) {
        const std::string digit(1, static_cast<char>('0' + d));
        sink.WritePng("Images/UI/Number/Nunber" + digit,
                      PaintWord(digit, Hsv(50, 0.15f, 1.0f), Hsv(40, 0.7f, 0.95f), 2));
        sink.WritePng("Images/Damage/Digit" + digit,
                      PaintWord(digit, Hsv(0, 0.0f, 1.0f), Hsv(38, 0.85f, 1.0f), 4));
    }
    sink.WritePng("Images/Damage/Break",
                  PaintWord("BREAK", Hsv(200, 0.3f, 1.0f), Hsv(215, 0.85f, 0.9f), 3));
    sink.WritePng("Images/Damage/Critical",
                  PaintWord("CRITICAL", Hsv(55, 0.4f, 1.0f), Hsv(10, 0.9f, 1.0f), 3));
    sink.WritePng("Images/Damage/Stun",
                  PaintWord("STUN", Hsv(60, 0.3f, 1.0f), Hsv(48, 0.95f, 0.95f), 3));
    sink.WritePng("Images/Damage/Weak",
                  PaintWord("WEAK", Hsv(120, 0.3f, 1.0f), Hsv(140, 0.8f, 0.8f), 3));
    sink.WritePng("Images/Damage/Miss",
                  PaintWord("MISS", Hsv(0, 0.0f, 0.95f), Hsv(230, 0.15f, 0.6f), 3));
}

}  // namespace bs::assets
