/*
 * Rasterises shapes into a grid of slot numbers and turns the finished grid into a shaded,
 * outlined image. Shapes reach the grid through Apply, which tests pixel centres, while Dot writes
 * its one cell directly. A later shape overwrites an earlier one, so drawing order decides what
 * lies on top. No colour is involved until Render, which leaves the grid unchanged.
 */
#include "icon_canvas.h"

#include <algorithm>
#include <cmath>

#include "surface_shading.h"

namespace bs::assets {

IconCanvas::IconCanvas(int width, int height)
    : width_(width), height_(height), slots_(static_cast<std::size_t>(width * height), 0) {}

// The box only limits the search; `inside` decides what is painted. It is widened by a pixel and
// clamped to the grid, so shapes may hang over the edge: a minX of -3.2 gives -5, then 0.
template <typename Inside>
void IconCanvas::Apply(float minX, float minY, float maxX, float maxY, int slot, Inside inside) {
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)) - 1);
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(maxX)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (inside(x + 0.5f, y + 0.5f)) {
                slots_[static_cast<std::size_t>(y * width_ + x)] = slot;
            }
        }
    }
}

void IconCanvas::Ellipse(float cx, float cy, float rx, float ry, int slot) {
    if (rx <= 0 || ry <= 0) {
        return;
    }
    Apply(cx - rx, cy - ry, cx + rx, cy + ry, slot, [&](float x, float y) {
        const float nx = (x - cx) / rx, ny = (y - cy) / ry;
        return nx * nx + ny * ny <= 1.0f;
    });
}

// Finds the nearest point on the axis as t and compares the distance with the radius there: from
// r0 4 to r1 2, the middle has radius 3. Clamping t rounds the ends, and a zero-length axis leaves
// a disc of r0.
void IconCanvas::Limb(float x0, float y0, float x1, float y1, float r0, float r1, int slot) {
    const float r = std::max(r0, r1);
    const float vx = x1 - x0, vy = y1 - y0;
    const float len2 = vx * vx + vy * vy;
    Apply(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
          slot, [&](float x, float y) {
              float t = len2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / len2 : 0.0f;
              t = std::clamp(t, 0.0f, 1.0f);
              const float ex = x - (x0 + t * vx), ey = y - (y0 + t * vy);
              const float radius = r0 + (r1 - r0) * t;
              return ex * ex + ey * ey <= radius * radius;
          });
}

void IconCanvas::Bar(float x0, float y0, float x1, float y1, float w0, float w1, int slot) {
    const float vx = x1 - x0, vy = y1 - y0;
    const float len = std::sqrt(vx * vx + vy * vy);
    if (len <= 0) {
        return;
    }
    // Unit normal to the axis; half a width goes to either side. From (2,5) to (10,5) with widths
    // 4 and 2, the corners are (2,7), (10,6), (10,4) and (2,3).
    const float nx = -vy / len, ny = vx / len;
    Polygon({x0 + nx * w0 * 0.5f, y0 + ny * w0 * 0.5f, x1 + nx * w1 * 0.5f, y1 + ny * w1 * 0.5f,
             x1 - nx * w1 * 0.5f, y1 - ny * w1 * 0.5f, x0 - nx * w0 * 0.5f, y0 - ny * w0 * 0.5f},
            slot);
}

void IconCanvas::Polygon(const std::vector<float>& xy, int slot) {
    const std::size_t n = xy.size() / 2;
    if (n < 3) {
        return;
    }
    float minX = xy[0], maxX = xy[0], minY = xy[1], maxY = xy[1];
    for (std::size_t i = 0; i < n; ++i) {
        minX = std::min(minX, xy[2 * i]);
        maxX = std::max(maxX, xy[2 * i]);
        minY = std::min(minY, xy[2 * i + 1]);
        maxY = std::max(maxY, xy[2 * i + 1]);
    }
    Apply(minX, minY, maxX, maxY, slot, [&](float x, float y) {
        bool in = false;
        for (std::size_t i = 0, k = n - 1; i < n; k = i++) {
            const float xi = xy[2 * i], yi = xy[2 * i + 1];
            const float xk = xy[2 * k], yk = xy[2 * k + 1];
            // Even-odd rule: an edge crossed to the right of the point flips `in`. A horizontal
            // edge fails the first test, so the division never sees a zero height.
            if ((yi > y) != (yk > y) && x < (xk - xi) * (y - yi) / (yk - yi) + xi) {
                in = !in;
            }
        }
        return in;
    });
}

void IconCanvas::Rect(float x0, float y0, float x1, float y1, int slot) {
    Polygon({x0, y0, x1, y0, x1, y1, x0, y1}, slot);
}

// Slot 0 erases whatever is already there, so cut after drawing the shapes to be pierced.
void IconCanvas::CutEllipse(float cx, float cy, float rx, float ry) {
    Ellipse(cx, cy, rx, ry, 0);
}

void IconCanvas::Dot(int x, int y, int slot) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        slots_[static_cast<std::size_t>(y * width_ + x)] = slot;
    }
}

Image IconCanvas::Render(const std::vector<ColourRamp>& ramps, Rgba outline,
                         const std::vector<int>& flat) const {
    const std::vector<int> level = ShadeSurfaces(slots_, width_, height_, 0.35f);
    Image out(width_, height_);
    // Cells beyond the grid read as empty, so its border never counts as a seam.
    auto slotAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return 0;
        }
        return slots_[static_cast<std::size_t>(y * width_ + x)];
    };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const int slot = slotAt(x, y);
            // A slot with no ramp stays unpainted, though it still counts as a neighbour in the
            // seam test below.
            if (slot == 0 || static_cast<std::size_t>(slot) >= ramps.size()) {
                continue;
            }
            const bool isFlat = std::find(flat.begin(), flat.end(), slot) != flat.end();
            const int l = isFlat ? 4 : level[static_cast<std::size_t>(y * width_ + x)];
            Rgba c = ramps[static_cast<std::size_t>(slot)].c[l];
            const int below = slotAt(x, y + 1), right = slotAt(x + 1, y);
            // Where two slots meet, the upper or left pixel is darkened, which keeps the seam one
            // pixel wide.
            if (!isFlat && ((below != 0 && below != slot) || (right != 0 && right != slot))) {
                c = Shade(c, 0.75f);
            }
            out.Set(x, y, c);
        }
    }
    // Must follow the colouring, since it looks for painted pixels to surround.
    out.Outline(outline);
    return out;
}

}  // namespace bs::assets
