#pragma once

#include <cstdint>
#include <vector>

#include "colour_ramp.h"
#include "image.h"

namespace bs::assets {

// A small grid of material slots (0 = empty) on which item, equipment and material icons are
// drawn in pixels; Render shades every slot as its own rounded surface with its own ramp.
class IconCanvas {
  public:
    IconCanvas(int width, int height);

    void Ellipse(float cx, float cy, float rx, float ry, int slot);
    // A capsule tapering from r0 to r1.
    void Limb(float x0, float y0, float x1, float y1, float r0, float r1, int slot);
    // A flat-ended bar along the axis, w0 wide at the start and w1 at the end.
    void Bar(float x0, float y0, float x1, float y1, float w0, float w1, int slot);
    void Polygon(const std::vector<float>& xy, int slot);
    void Rect(float x0, float y0, float x1, float y1, int slot);
    // Clears pixels (a hole or notch).
    void CutEllipse(float cx, float cy, float rx, float ry);
    // Sets single pixels regardless of shape (glints, rivets).
    void Dot(int x, int y, int slot);

    // `ramps[slot]` colours each slot; slots listed in `flat` take their brightest colour only.
    Image Render(const std::vector<ColourRamp>& ramps, Rgba outline,
                 const std::vector<int>& flat = {}) const;

  private:
    template <typename Inside>
    void Apply(float minX, float minY, float maxX, float maxY, int slot, Inside inside);

    int width_;
    int height_;
    std::vector<int> slots_;
};

}  // namespace bs::assets
