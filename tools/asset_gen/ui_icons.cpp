/*
 * Paints the interface icons and writes them under fixed names that are numbers or plain words.
 * Shapes are drawn on a canvas as slot numbers, and `Render` gives the slots their colours from a
 * list of ramps, so one symbol can appear in many colours. `Badge` and `Morale` add slots of their
 * own for the background behind the symbol. `WriteInterfaceIcons` drives everything and decides
 * how many command and morale pictures there are.
 */
#include "ui_icons.h"

#include <algorithm>
#include <string>

#include "pixel_font.h"
#include "symbol_painter.h"

namespace bs::assets {
namespace {

const Rgba kInk{24, 14, 22, 255};

// Hue is in degrees, saturation and value run from 0 to 1.
struct KindLook {
    Symbol symbol;
    float hue, sat, val;
};

// Action kinds 1 to 16 in the order the action table uses them: the physical kinds first,
// then parry, the elements, healing, casting and the war cry.
constexpr KindLook kKinds[16] = {
    {Symbol::Slash, 200, 0.15f, 1.0f},  {Symbol::Fist, 30, 0.5f, 0.95f},
    {Symbol::Spear, 210, 0.2f, 0.95f},  {Symbol::Arrow, 35, 0.45f, 0.9f},
    {Symbol::Shield, 215, 0.35f, 0.9f}, {Symbol::Flame, 10, 0.9f, 1.0f},
    {Symbol::Crystal, 192, 0.6f, 1.0f}, {Symbol::Bolt, 52, 0.9f, 1.0f},
    {Symbol::Cross, 120, 0.65f, 0.9f},  {Symbol::Rune, 275, 0.6f, 1.0f},
    {Symbol::UpArrow, 0, 0.85f, 0.95f}, {Symbol::Sword, 210, 0.15f, 0.95f},
    {Symbol::Swirl, 140, 0.6f, 0.9f},   {Symbol::Rock, 32, 0.55f, 0.75f},
    {Symbol::DarkOrb, 285, 0.6f, 0.7f}, {Symbol::Sun, 48, 0.75f, 1.0f},
};

// A round badge in the kind's colour with the symbol on it.
Image Badge(Symbol symbol, float hue, float sat, float val) {
    constexpr int kSize = 32;
    IconCanvas c(kSize, kSize);
    // Slots for the badge itself, which must not clash with the `kSym` slots. The ramp list below
    // needs an entry for the highest, hence its size of 7.
    constexpr int kRim = 5, kInside = 6;
    c.Ellipse(16, 16, 15, 15, kRim);
    // The smaller disc on top leaves a rim about 2.5 pixels wide.
    c.Ellipse(16, 16, 12.5f, 12.5f, kInside);
    DrawSymbol(c, symbol, 16, 16, 21);
    std::vector<ColourRamp> ramps(7);
    ramps[kSymMain] = MakeRamp(hue, sat, val);
    // Slightly brighter than the main colour but capped at 1: 0.7 becomes 0.77, while 1.0 stays
    // 1.0.
    ramps[kSymSecond] = MakeRamp(hue + 25, sat * 0.8f, std::min(1.0f, val * 1.1f));
    ramps[kSymGlint] = MakeRamp(55, 0.05f, 1.0f);
    ramps[kSymDark] = MakeRamp(250, 0.3f, 0.2f);
    // The floor of 0.3 keeps the rim tinted for pale kinds: a saturation of 0.15 would give only
    // about 0.1.
    ramps[kRim] = MakeRamp(hue, std::max(0.3f, sat * 0.7f), 0.7f);
    ramps[kInside] = MakeRamp(245, 0.35f, 0.22f);
    return c.Render(ramps, kInk, {kSymGlint});
}

Image WithArrow(const Image& base, bool up) {
    // Works on a copy, so the caller can use the same base for the up and the down icon.
    Image out = base;
    const Image arrow =
        PaintSymbol(up ? Symbol::UpArrow : Symbol::DownArrow, 12, up ? 110.0f : 0.0f, 0.8f, 1.0f);
    // Puts the 12-pixel arrow flush in the lower right corner, from pixel 12 to 23 on a 24-pixel
    // icon.
    out.Draw(arrow, base.Width() - 12, base.Height() - 12);
    return out;
}

Image Morale(int value, int maxValue) {
    // The test avoids dividing by zero when the scale has no range.
    const float t = maxValue > 0 ? static_cast<float>(value) / maxValue : 0.0f;
    IconCanvas c(32, 32);
    constexpr int kShield = 5;
    c.Polygon({4, 3, 28, 3, 28, 16, 16, 30, 4, 16}, kShield);
    if (value > 0) {
        // The flame grows and rises with the value: at half morale it has size 15 centred at y =
        // 18, at full morale 22 at y = 16. At 0 the shield stays empty.
        DrawSymbol(c, Symbol::Flame, 16, 16 + (1 - t) * 4, 8 + 14 * t);
    }
    std::vector<ColourRamp> ramps(6);
    // Cold blue when spirits are low, gold when high.
    const float hue = 220 + (400 - 220) * t;
    // The hue climbs from 220 to 400, which is 40 on the colour circle, and so passes through
    // purple and red rather than green. Half morale gives 310.
    ramps[kSymMain] = MakeRamp(hue, 0.85f, 1.0f);
    ramps[kSymSecond] = MakeRamp(hue + 20, 0.5f, 1.0f);
    ramps[kSymGlint] = MakeRamp(55, 0.05f, 1.0f);
    ramps[kSymDark] = MakeRamp(250, 0.3f, 0.2f);
    ramps[kShield] = MakeRamp(230, 0.3f, 0.35f + 0.2f * t);
    Image image = c.Render(ramps, kInk, {kSymGlint});
    // The value itself in the corner, so every picture differs at a glance.
    const std::string text = std::to_string(value);
    const int w = PixelFont::TextWidth(text, 1, 1);
    // The extra pixel on each side leaves room for the outline.
    Image number(w + 2, PixelFont::kGlyphHeight + 2);
    PixelFont::Draw(number, text, 1, 1, 1, 1, Rgba{255, 255, 255, 255});
    number.Outline(kInk);
    // Leaves the last column and row of the 32-pixel picture free.
    image.Draw(number, 31 - number.Width(), 31 - number.Height());
    return image;
}

}  // namespace

void WriteInterfaceIcons(AssetSink& sink, int maxActionType, int maxMorale) {
    // All sixteen kinds are drawn even if the table uses fewer; a higher number in the table
    // extends the range.
    const int kinds = std::max(16, maxActionType);
    for (int n = 1; n <= kinds; ++n) {
        // Kinds count from 1, the array from 0. Kind 17 takes the first look again, with its hue
        // moved from 200 to 247; kind 33 moves it by 94.
        const KindLook& look = kKinds[(n - 1) % 16];
        // Kinds beyond the sixteen drawn ones reuse a symbol in a shifted colour.
        const float hue = look.hue + 47.0f * static_cast<float>((n - 1) / 16);
        sink.WritePng("Images/UI/Command/" + std::to_string(n),
                      Badge(look.symbol, hue, look.sat, look.val));
    }
    sink.WritePng("Images/UI/Command/Guard", Badge(Symbol::Shield, 45, 0.6f, 0.95f));
    sink.WritePng("Images/UI/Command/Escape", Badge(Symbol::Boot, 30, 0.4f, 0.8f));
    sink.WritePng("Images/UI/Command/TurnEnd", Badge(Symbol::Hourglass, 40, 0.55f, 0.95f));

    // The position in this array becomes the file name, so reordering the entries would give
    // attributes the wrong icon.
    const KindLook attrs[7] = {
        {Symbol::Circle, 230, 0.08f, 0.7f}, {Symbol::Sun, 48, 0.75f, 1.0f},
        {Symbol::Moon, 280, 0.55f, 0.85f},  {Symbol::Flame, 10, 0.9f, 1.0f},
        {Symbol::Crystal, 192, 0.6f, 1.0f}, {Symbol::Rock, 32, 0.55f, 0.8f},
        {Symbol::Swirl, 130, 0.6f, 0.9f},
    };
    for (int a = 0; a < 7; ++a) {
        sink.WritePng("Images/UI/Attr/" + std::to_string(a),
                      PaintSymbol(attrs[a].symbol, 24, attrs[a].hue, attrs[a].sat, attrs[a].val));
    }

    sink.WritePng("Images/UI/Status/Poison", PaintSymbol(Symbol::Drop, 24, 110, 0.75f, 0.85f));
    sink.WritePng("Images/UI/Status/Bleed", PaintSymbol(Symbol::Drop, 24, 355, 0.85f, 0.9f));
    sink.WritePng("Images/UI/Status/Paralysis", PaintSymbol(Symbol::Zigzag, 24, 52, 0.9f, 1.0f));
    sink.WritePng("Images/UI/Status/Petro", PaintSymbol(Symbol::Rock, 24, 30, 0.1f, 0.7f));
    sink.WritePng("Images/UI/Status/Curse", PaintSymbol(Symbol::Skull, 24, 280, 0.45f, 0.85f));

    // Painted once and used for both the up and the down picture.
    const Image sword = PaintSymbol(Symbol::Sword, 24, 210, 0.15f, 0.95f);
    const Image shield = PaintSymbol(Symbol::Shield, 24, 215, 0.35f, 0.9f);
    sink.WritePng("Images/UI/Buff/AtkUp", WithArrow(sword, true));
    sink.WritePng("Images/UI/Buff/DefUp", WithArrow(shield, true));
    sink.WritePng("Images/UI/Buff/MagUp",
                  WithArrow(PaintSymbol(Symbol::Rune, 24, 275, 0.6f, 1.0f), true));
    sink.WritePng("Images/UI/Buff/AtkDown", WithArrow(sword, false));
    sink.WritePng("Images/UI/Buff/DefDown", WithArrow(shield, false));
    sink.WritePng("Images/UI/Buff/Avoid", PaintSymbol(Symbol::Feather, 24, 190, 0.2f, 1.0f));
    sink.WritePng("Images/UI/Buff/Chalice", PaintSymbol(Symbol::Chalice, 24, 45, 0.75f, 1.0f));

    // The upper end is included: a maximum of 10 writes eleven pictures, 0 to 10.
    for (int m = 0; m <= maxMorale; ++m) {
        sink.WritePng("Images/UI/Moral/" + std::to_string(m), Morale(m, maxMorale));
    }
}

}  // namespace bs::assets
