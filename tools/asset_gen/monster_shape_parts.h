#pragma once
// The pieces the body plans share: eyes, mouths, horns and markings, drawn on the left half
// of a creature (centre line at x = kCx of the drawing grid).

#include "monster_shapes.h"

namespace bs::assets::shape_parts {

inline constexpr float kCx = 24.0f;

enum class EyeStyle { Round, Glow, Slit, Hollow };

// Dark creatures stare with glowing or hollow eyes; the others by chance.
EyeStyle PickEyes(ShapeContext& ctx);
// A pair of eyes `off` units either side of the centre line.
void Eyes(ShapeContext& ctx, EyeStyle style, float off, float y, float size);
// A mouth on the centre line: a toothy grin, fangs or a small smile.
void Mouth(ShapeContext& ctx, float y, float width);
void Horns(ShapeContext& ctx, float x, float y, float length, float spread);
// Spots or stripes on the body.
void Markings(ShapeContext& ctx, float top, float bottom, float halfWidth);

}  // namespace bs::assets::shape_parts
