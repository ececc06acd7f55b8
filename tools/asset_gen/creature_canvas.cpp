/*
 * Draws a creature as a grid of part labels and gives the labels colours only at the end. Each
 * shape hands Apply a bounding box and an inside test in drawing-grid units; Apply runs the test
 * at pixel centres and Put merges the part into the grid by the paint mode, so the order of calls
 * decides what covers what. Remap and Mirror rewrite the whole grid, and Mirror discards what was
 * drawn on the right half, so it belongs after the shapes. Render reads the finished grid and
 * leaves it unchanged.
 */
#include "creature_canvas.h"

#include <algorithm>
#include <cmath>

#include "rng.h"
#include "surface_shading.h"

namespace bs::assets {
namespace {

// Parts that share a surface for shading: markings and faces lie on the body.
int SurfaceOf(Part part) {
    // The numbers are also positions in the list of shade offsets that Render passes to
    // ShadeSurfaces: 2 (Limb) has -0.08 and 3 (Wing) has -0.12. A new surface needs its own entry
    // there.
    switch (part) {
        case Part::None:
            return 0;
        case Part::Limb:
            return 2;
        case Part::Wing:
            return 3;
        case Part::Horn:
            return 4;
        default:
            return 1;
    }
}

}  // namespace

CreatureCanvas::CreatureCanvas(int size, float scale, float offsetX, float offsetY,
                               std::uint32_t noiseSeed)
    : size_(size),
      scale_(scale),
      offsetX_(offsetX),
      offsetY_(offsetY),
      noiseSeed_(noiseSeed),
      parts_(static_cast<std::size_t>(size * size), Part::None) {}

Part CreatureCanvas::At(int x, int y) const {
    // Outside the grid counts as empty. Mirror and Render look at neighbours of border pixels, and
    // Remap at points far outside, without checking bounds themselves.
    if (x < 0 || y < 0 || x >= size_ || y >= size_) {
        return Part::None;
    }
    return parts_[static_cast<std::size_t>(y * size_ + x)];
}

void CreatureCanvas::Put(int x, int y, Part part, Paint paint) {
    if (x < 0 || y < 0 || x >= size_ || y >= size_) {
        return;
    }
    Part& p = parts_[static_cast<std::size_t>(y * size_ + x)];
    switch (paint) {
        case Paint::Over:
            p = part;
            break;
        case Paint::Under:
            if (p == Part::None) {
                p = part;
            }
            break;
        // Eye whites, mouths, limbs, wings and horns are not in this list and stay as they are. A
        // pupil that lies on an eye white therefore has to be painted with Over.
        case Paint::Inside:
            if (p == Part::Body || p == Part::Belly || p == Part::Spot) {
                p = part;
            }
            break;
        case Paint::Cut:
            p = Part::None;
            break;
    }
}

float CreatureCanvas::Jitter(float dx, float dy) const {
    if (jitter_ <= 0.0f) {
        return 0.0f;
    }
    // Noise is read at the mirrored position so both halves get the same edge.
    const float mx = std::min(dx, 48.0f - dx);
    return (FractalNoise(mx * 0.3f, dy * 0.3f, noiseSeed_, 2) - 0.5f) * 2.0f * jitter_;
}

template <typename Inside>
void CreatureCanvas::Apply(float minX, float minY, float maxX, float maxY, Part part, Paint paint,
                           Inside inside) {
    // Noise can push an edge out past the shape's box, so the box grows by the jitter and one unit
    // more. Without this, rough edges would be cut off straight.
    const float margin = jitter_ + 1.0f;
    const int px0 = static_cast<int>(std::floor((minX - margin) * scale_ + offsetX_));
    const int px1 = static_cast<int>(std::ceil((maxX + margin) * scale_ + offsetX_));
    const int py0 = static_cast<int>(std::floor((minY - margin) * scale_ + offsetY_));
    const int py1 = static_cast<int>(std::ceil((maxY + margin) * scale_ + offsetY_));
    // The loops are clipped to the grid, so a shape that hangs over the border costs no more than
    // its visible part.
    for (int y = std::max(0, py0); y <= std::min(size_ - 1, py1); ++y) {
        for (int x = std::max(0, px0); x <= std::min(size_ - 1, px1); ++x) {
            // Undoes the scaling above, at the middle of the pixel: with scale 2 and offset 0,
            // pixel 10 is tested at 5.25.
            const float dx = (x + 0.5f - offsetX_) / scale_;
            const float dy = (y + 0.5f - offsetY_) / scale_;
            if (inside(dx, dy, Jitter(dx, dy))) {
                Put(x, y, part, paint);
            }
        }
    }
}

void CreatureCanvas::Ellipse(float cx, float cy, float rx, float ry, Part part, Paint paint) {
    // A flat ellipse would divide by zero in the test below, so it draws nothing.
    if (rx <= 0 || ry <= 0) {
        return;
    }
    Apply(cx - rx, cy - ry, cx + rx, cy + ry, part, paint, [&](float x, float y, float j) {
        const float nx = (x - cx) / rx;
        const float ny = (y - cy) / ry;
        const float d = std::sqrt(nx * nx + ny * ny);
        // Multiplying by the smaller radius turns the relative distance into rough grid units,
        // comparable with the jitter. With rx 10 and ry 5, a point 12 units to the right has d =
        // 1.2 and counts as 1 unit outside. This is exact along the short axis and too small along
        // the long one.
        return (d - 1.0f) * std::min(rx, ry) <= j;
    });
}

void CreatureCanvas::Limb(float x0, float y0, float x1, float y1, float r0, float r1, Part part,
                          Paint paint) {
    // The box must hold the wider end wherever it lies, so the larger radius is added on all
    // sides.
    const float r = std::max(r0, r1);
    const float vx = x1 - x0;
    const float vy = y1 - y0;
    const float len2 = vx * vx + vy * vy;
    Apply(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
          part, paint, [&](float x, float y, float j) {
              // The position along the axis of the point nearest to the pixel, 0 at the first end
              // and 1 at the second. When both ends coincide there is no direction to project on,
              // and the limb becomes a disc of radius r0.
              float t = len2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / len2 : 0.0f;
              // Clamping makes pixels beyond an end measure to that end, which rounds it off.
              t = std::clamp(t, 0.0f, 1.0f);
              const float ex = x - (x0 + t * vx);
              const float ey = y - (y0 + t * vy);
              const float radius = r0 + (r1 - r0) * t;
              // Jitter shrinks with radii below 1, so that thin limbs do not break up. With radius
              // 0.5 and j = -0.8 the limit is 0.1 instead of -0.3.
              return std::sqrt(ex * ex + ey * ey) <= radius + j * std::min(1.0f, radius);
          });
}

void CreatureCanvas::Curve(float x0, float y0, float cx, float cy, float x1, float y1, float r0,
                           float r1, Part part, Paint paint) {
    constexpr int kSteps = 8;
    float px = x0, py = y0;
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // The weights of the start, control and end points; they add up to 1 for every t.
        const float a = (1 - t) * (1 - t), b = 2 * (1 - t) * t, c = t * t;
        const float nx = a * x0 + b * cx + c * x1;
        const float ny = a * y0 + b * cy + c * y1;
        // Each piece begins with the radius the last one ended with, so the taper has no steps.
        // From r0 = 4 to r1 = 2, the third piece runs from 3.5 to 3.25.
        const float ra = r0 + (r1 - r0) * (t - 1.0f / kSteps);
        const float rb = r0 + (r1 - r0) * t;
        Limb(px, py, nx, ny, ra, rb, part, paint);
        px = nx;
        py = ny;
    }
}

void CreatureCanvas::Polygon(const std::vector<float>& xy, Part part, Paint paint) {
    // The list holds x and y in turn. A leftover odd number is ignored, and fewer than three
    // corners draw nothing.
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
    // Polygons have clean edges whatever SetJitter was given, since the test below ignores the
    // noise. The amount must be put back afterwards, or the following ellipses and limbs would
    // lose their roughness.
    const float saved = jitter_;
    jitter_ = 0.0f;
    Apply(minX, minY, maxX, maxY, part, paint, [&](float x, float y, float) {
        bool in = false;
        // k trails i by one corner and starts at the last, so the closing edge is tested too.
        for (std::size_t i = 0, k = n - 1; i < n; k = i++) {
            const float xi = xy[2 * i], yi = xy[2 * i + 1];
            const float xk = xy[2 * k], yk = xy[2 * k + 1];
            // Counts the edges that a ray to the right crosses; an odd number means inside, so
            // areas that overlap themselves twice become holes. The first condition fails for
            // level edges, which keeps the division from meeting zero.
            if ((yi > y) != (yk > y) && x < (xk - xi) * (y - yi) / (yk - yi) + xi) {
                in = !in;
            }
        }
        return in;
    });
    jitter_ = saved;
}

void CreatureCanvas::Rect(float x0, float y0, float x1, float y1, Part part, Paint paint) {
    Polygon({x0, y0, x1, y0, x1, y1, x0, y1}, part, paint);
}

void CreatureCanvas::Remap(const std::function<GridPoint(GridPoint)>& source) {
    // The result goes into a second grid because At must keep reading the old picture until the
    // last pixel is done.
    std::vector<Part> remapped(parts_.size(), Part::None);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            // Going from target to source leaves no gaps when the picture is stretched: a source
            // that returns half of y doubles the height, with neighbouring rows showing the same
            // part.
            const GridPoint here{(x + 0.5f - offsetX_) / scale_, (y + 0.5f - offsetY_) / scale_};
            const GridPoint from = source(here);
            // Rounds down instead of cutting off the fraction: -0.4 becomes -1, which is outside
            // and empty, where a plain cast would give 0 and repeat the border column.
            const int sx = static_cast<int>(std::floor(from.x * scale_ + offsetX_));
            const int sy = static_cast<int>(std::floor(from.y * scale_ + offsetY_));
            remapped[static_cast<std::size_t>(y * size_ + x)] = At(sx, sy);
        }
    }
    parts_ = std::move(remapped);
}

void CreatureCanvas::Mirror() {
    for (int y = 0; y < size_; ++y) {
        // At size 48, column 24 copies 23 and column 47 copies 0. At an odd size the middle column
        // copies itself.
        for (int x = size_ / 2; x < size_; ++x) {
            parts_[static_cast<std::size_t>(y * size_ + x)] = At(size_ - 1 - x, y);
        }
    }
    // The tests read the grid as it was before cleaning, so removing or filling one pixel cannot
    // change the verdict on the next.
    std::vector<Part> cleaned = parts_;
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const Part here = At(x, y);
            const Part n[4] = {At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)};
            int filled = 0;
            for (const Part p : n) {
                filled += p != Part::None;
            }
            // Diagonal neighbours do not count, so a pixel that touches others by its corners
            // alone is removed as well.
            if (here != Part::None && filled == 0) {
                cleaned[static_cast<std::size_t>(y * size_ + x)] = Part::None;
            } else if (here == Part::None && filled == 4) {
                // A one-pixel hole takes the part above it. Holes on the border stay, because the
                // outside counts as empty.
                cleaned[static_cast<std::size_t>(y * size_ + x)] = n[2];
            }
        }
    }
    parts_ = std::move(cleaned);
}

int CreatureCanvas::TopRow() const {
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            if (At(x, y) != Part::None) {
                return y;
            }
        }
    }
    return size_;
}

int CreatureCanvas::TopRowNearCentre() const {
    // At size 48 the band is columns 20 to 27. Parts further out, such as raised wings or side
    // horns, have no influence on the result.
    const int half = std::max(2, size_ / 10);
    for (int y = 0; y < size_; ++y) {
        for (int x = size_ / 2 - half; x < size_ / 2 + half; ++x) {
            if (At(x, y) != Part::None) {
                return y;
            }
        }
    }
    return size_;
}

int CreatureCanvas::PixelY(float gridY) const {
    // The row is not limited to the grid, so a height outside the picture gives a row outside it.
    return static_cast<int>(std::lround(gridY * scale_ + offsetY_));
}

Image CreatureCanvas::Render(const CreaturePalette& palette) const {
    const int n = size_;

    std::vector<int> surface(parts_.size(), 0);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        surface[i] = SurfaceOf(parts_[i]);
    }
    // Limbs and wings sit a little in shadow behind the body.
    const std::vector<int> level =
        ShadeSurfaces(surface, n, n, 0.45f, {0.0f, 0.0f, -0.08f, -0.12f, 0.0f});
    Image out(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const Part part = At(x, y);
            // The level is used directly as the index into the five-step ramps, so it has to stay
            // between 0 and 4.
            const int l = level[static_cast<std::size_t>(y * n + x)];
            Rgba c{};
            switch (part) {
                case Part::None:
                    // This continues the pixel loop, so empty pixels are never set and remain as
                    // the new image has them.
                    continue;
                case Part::Body:
                case Part::Limb:
                    c = palette.body[l];
                    break;
                case Part::Belly:
                    c = palette.belly[l];
                    break;
                case Part::Spot:
                    c = palette.spot[l];
                    break;
                case Part::Wing:
                    c = palette.wing[l];
                    break;
                case Part::Horn:
                    c = palette.horn[l];
                    break;
                case Part::EyeWhite:
                    c = palette.eyeWhite;
                    break;
                case Part::Pupil:
                    c = palette.pupil;
                    break;
                case Part::EyeGlow:
                    c = palette.glow;
                    break;
                case Part::Mouth:
                    c = palette.mouth;
                    break;
                case Part::Tooth:
                    c = palette.tooth;
                    break;
            }
            // A seam where two surfaces meet, so overlapping limbs and wings read apart.
            const int s = SurfaceOf(part);
            // Eyes, mouths and teeth share the body's surface number but are left out, which keeps
            // their flat colours at full strength.
            if (s != 1 || part == Part::Body || part == Part::Belly || part == Part::Spot) {
                const Part below = At(x, y + 1);
                // The side neighbour is the one towards the centre line: at size 48, column 23
                // looks at 24 and column 24 at 23. Looking the same way on both halves would make
                // the seams lopsided.
                const Part right = At(x + (x < n / 2 ? 1 : -1), y);
                // Empty neighbours make no seam, since the outer edge gets the outline instead.
                if ((SurfaceOf(below) != s && below != Part::None) ||
                    (SurfaceOf(right) != s && right != Part::None)) {
                    c = Shade(c, 0.72f);
                }
            }
            out.Set(x, y, c);
        }
    }
    // Glowing eyes light the pixels around them.
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const Part part = At(x, y);
            if (part == Part::None || part == Part::EyeGlow) {
                continue;
            }
            if (At(x - 1, y) == Part::EyeGlow || At(x + 1, y) == Part::EyeGlow ||
                At(x, y - 1) == Part::EyeGlow || At(x, y + 1) == Part::EyeGlow) {
                out.Set(x, y, Mix(out.Get(x, y), palette.glow, 0.35f));
            }
        }
    }
    out.Outline(palette.outline);
    return out;
}

}  // namespace bs::assets
