#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "image.h"

namespace bs::assets {

// What a pixel of a creature is made of; the colour comes later from the creature's palette.
enum class Part : std::uint8_t {
    None,
    Body,
    Belly,
    Spot,
    Limb,
    Wing,
    Horn,
    EyeWhite,
    Pupil,
    EyeGlow,
    Mouth,
    Tooth,
};

// How a shape combines with what is already drawn.
enum class Paint : std::uint8_t {
    Over,    // replaces whatever is there
    Under,   // fills only empty pixels (a shape behind the others)
    Inside,  // replaces only body pixels (markings, belly, face)
    Cut,     // clears the pixels
};

// The colours of one creature: five-step ramps from shadow to highlight.
struct CreaturePalette {
    Rgba body[5];
    Rgba belly[5];
    Rgba spot[5];
    Rgba wing[5];
    Rgba horn[5];
    Rgba eyeWhite;
    Rgba pupil;
    Rgba glow;
    Rgba mouth;
    Rgba tooth;
    Rgba outline;
};

// A point of the 48-unit drawing grid.
struct GridPoint {
    float x = 0, y = 0;
};

// A square grid of parts on which a creature is drawn in a 48-unit drawing grid (centre line at
// x = 24), whatever its pixel size. Only the left half counts: Mirror() copies it to the right,
// so every creature is symmetric like a creature facing the player.
class CreatureCanvas {
  public:
    // `size` pixels square; the drawing grid is scaled by `scale` and placed at the offset.
    CreatureCanvas(int size, float scale, float offsetX, float offsetY, std::uint32_t noiseSeed);

    // Edge roughness of the following shapes, in grid units (0 for clean edges).
    void SetJitter(float amount) { jitter_ = amount; }

    void Ellipse(float cx, float cy, float rx, float ry, Part part, Paint paint = Paint::Over);
    // A capsule tapering from radius r0 at (x0, y0) to r1 at (x1, y1).
    void Limb(float x0, float y0, float x1, float y1, float r0, float r1, Part part,
              Paint paint = Paint::Over);
    // A quadratic curve through a control point, drawn as a tapering limb.
    void Curve(float x0, float y0, float cx, float cy, float x1, float y1, float r0, float r1,
               Part part, Paint paint = Paint::Over);
    void Polygon(const std::vector<float>& xy, Part part, Paint paint = Paint::Over);
    void Rect(float x0, float y0, float x1, float y1, Part part, Paint paint = Paint::Over);

    // Redraws the picture through a map: each pixel shows the part found at the drawing-grid
    // point `source` gives for its own grid point (nothing where that falls off the picture).
    // Reshapes a whole body at once: stretched, tapered, rippled, cut into segments.
    void Remap(const std::function<GridPoint(GridPoint)>& source);

    // Copies the left half onto the right half, then removes stray single pixels.
    void Mirror();
    // Top-most row (in pixels) that holds any part; the size when empty.
    int TopRow() const;
    // Top-most pixel row of the column band around the centre line.
    int TopRowNearCentre() const;
    // Converts a drawing-grid height to a pixel row.
    int PixelY(float gridY) const;

    // Colours the parts with light from the upper left, dithered ramps and a dark outline.
    Image Render(const CreaturePalette& palette) const;

    int Size() const { return size_; }
    Part At(int x, int y) const;

  private:
    template <typename Inside>
    void Apply(float minX, float minY, float maxX, float maxY, Part part, Paint paint,
               Inside inside);
    void Put(int x, int y, Part part, Paint paint);
    float Jitter(float px, float py) const;

    int size_;
    float scale_;
    float offsetX_;
    float offsetY_;
    std::uint32_t noiseSeed_;
    float jitter_ = 0.0f;
    std::vector<Part> parts_;
};

}  // namespace bs::assets
