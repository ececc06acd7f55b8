#pragma once

#include "icon_canvas.h"

namespace bs::assets {

// Little pictures shared by the interface icons: commands, attributes, statuses, buffs.
enum class Symbol {
    Sword,
    Slash,
    Fist,
    Spear,
    Arrow,
    Shield,
    Flame,
    Crystal,
    Bolt,
    Cross,
    Rune,
    UpArrow,
    DownArrow,
    Swirl,
    Rock,
    DarkOrb,
    Sun,
    Moon,
    Drop,
    Skull,
    Zigzag,
    Feather,
    Chalice,
    Hourglass,
    Boot,
    Circle,
};

// Slots a symbol paints with: the caller gives each a colour ramp.
enum SymbolSlot { kSymMain = 1, kSymSecond, kSymGlint, kSymDark };

// Draws the symbol centred at (cx, cy), about `size` pixels across.
void DrawSymbol(IconCanvas& canvas, Symbol symbol, float cx, float cy, float size);

// A ready icon: the symbol in the main colour `hue` (saturation and value given) on a
// transparent square of `pixels`, outlined in dark.
Image PaintSymbol(Symbol symbol, int pixels, float hue, float saturation, float value);

}  // namespace bs::assets
