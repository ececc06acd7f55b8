/*
 * Holds a row-major grid of RGBA pixels together with the colour arithmetic and shape drawing that
 * work on it. Drawing either replaces pixels, alpha included, or composites them through Blend;
 * Line and FillPolygon composite too, whatever their names suggest. Shapes are sampled at pixel
 * centres, and drawing outside the image is clipped. Colours are stored without alpha
 * premultiplied, which Blend has to allow for.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

namespace bs::assets {
namespace {

// Rounds to nearest and saturates, so 127.5 becomes 128 and -3 becomes 0. The limits are long
// because lround returns long and clamp needs a single type.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0l, 255l));
}

}  // namespace

// Picks one of six 60-degree sectors, where one channel is full, one is partial (x) and one is
// zero, then lifts all three by m. Hue -30 at full saturation and value wraps to 330, so h is 5.5,
// x is 0.5 and the result is 255, 0, 128.
Rgba Hsv(float hue, float saturation, float value, std::uint8_t alpha) {
    hue = std::fmod(hue, 360.0f);
    // fmod keeps the sign of its input, so negative hues need one more turn.
    if (hue < 0) {
        hue += 360.0f;
    }
    saturation = std::clamp(saturation, 0.0f, 1.0f);
    value = std::clamp(value, 0.0f, 1.0f);
    const float c = value * saturation;
    const float h = hue / 60.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    // Adding 360 to a tiny negative hue can round to exactly 360; the remainder brings that sector
    // 6 back to 0.
    switch (static_cast<int>(h) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    const float m = value - c;
    return {ToByte((r + m) * 255.0f), ToByte((g + m) * 255.0f), ToByte((b + m) * 255.0f), alpha};
}

// Interpolates alpha along with the colour; t outside 0 to 1 gives one of the two ends.
Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {ToByte(a.r + (b.r - a.r) * t), ToByte(a.g + (b.g - a.g) * t),
            ToByte(a.b + (b.b - a.b) * t), ToByte(a.a + (b.a - a.a) * t)};
}

// Up to 1 the factor scales towards black; above 1 the excess is the share of white mixed in. A
// channel of 100 at 1.35 becomes 100 + 155 * 0.35, or 154, and from 2 upwards the colour is plain
// white. Alpha is kept on both paths.
Rgba Shade(Rgba c, float factor) {
    if (factor <= 1.0f) {
        return {ToByte(c.r * factor), ToByte(c.g * factor), ToByte(c.b * factor), c.a};
    }
    return Mix(c, Rgba{255, 255, 255, c.a}, factor - 1.0f);
}

Rgba WithAlpha(Rgba c, std::uint8_t alpha) {
    return {c.r, c.g, c.b, alpha};
}

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

// Reading outside gives a default pixel, which lets Outline look past the border without checks of
// its own.
Rgba Image::Get(int x, int y) const {
    if (!Contains(x, y)) {
        return {};
    }
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void Image::Set(int x, int y, Rgba c) {
    if (Contains(x, y)) {
        pixels_[static_cast<std::size_t>(y * width_ + x)] = c;
    }
}

void Image::Blend(int x, int y, Rgba c) {
    if (!Contains(x, y) || c.a == 0) {
        return;
    }
    Rgba& d = pixels_[static_cast<std::size_t>(y * width_ + x)];
    // An opaque source or an empty destination needs no mixing. Past this point both alphas are
    // above zero, so oa can't be zero in the division below.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    const float sa = c.a / 255.0f;
    const float da = d.a / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    auto channel = [&](std::uint8_t s, std::uint8_t t) {
        return ToByte((s * sa + t * da * (1.0f - sa)) / oa);
    };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), ToByte(oa * 255.0f)};
}

void Image::Fill(Rgba c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

// The loop bounds do the clipping, so pixels are written directly. A zero or negative size draws
// nothing.
void Image::FillRect(int x, int y, int w, int h, Rgba c) {
    for (int j = std::max(0, y); j < std::min(height_, y + h); ++j) {
        for (int i = std::max(0, x); i < std::min(width_, x + w); ++i) {
            pixels_[static_cast<std::size_t>(j * width_ + i)] = c;
        }
    }
}

void Image::BlendRect(int x, int y, int w, int h, Rgba c) {
    for (int j = std::max(0, y); j < std::min(height_, y + h); ++j) {
        for (int i = std::max(0, x); i < std::min(width_, x + w); ++i) {
            Blend(i, j, c);
        }
    }
}

void Image::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0 || ry <= 0) {
        return;
    }
    const int y0 = static_cast<int>(std::floor(cy - ry));
    const int y1 = static_cast<int>(std::ceil(cy + ry));
    const int x0 = static_cast<int>(std::floor(cx - rx));
    const int x1 = static_cast<int>(std::ceil(cx + rx));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float dx = (x + 0.5f - cx) / rx;
            const float dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) {
                Set(x, y, c);
            }
        }
    }
}

// A single call blends a pixel at most once, but overlapping calls build up, which is how the
// rings of the hearth glow grow stronger towards the middle.
void Image::BlendEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0 || ry <= 0) {
        return;
    }
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry));
         ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx));
             x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const float dx = (x + 0.5f - cx) / rx;
            const float dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) {
                Blend(x, y, c);
            }
        }
    }
}

// Fills the pixels whose centre lies within half the thickness of the segment, so the ends are
// round and a translucent line has no doubled spots. A line thinner than a pixel shows only where
// it passes close enough to a centre.
void Image::Line(float x0, float y0, float x1, float y1, float thickness, Rgba c) {
    const float r = thickness * 0.5f;
    const int minx = static_cast<int>(std::floor(std::min(x0, x1) - r));
    const int maxx = static_cast<int>(std::ceil(std::max(x0, x1) + r));
    const int miny = static_cast<int>(std::floor(std::min(y0, y1) - r));
    const int maxy = static_cast<int>(std::ceil(std::max(y0, y1) + r));
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float len2 = dx * dx + dy * dy;
    for (int y = miny; y <= maxy; ++y) {
        for (int x = minx; x <= maxx; ++x) {
            const float px = x + 0.5f - x0;
            const float py = y + 0.5f - y0;
            float t = len2 > 0 ? (px * dx + py * dy) / len2 : 0.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            const float ex = px - t * dx;
            const float ey = py - t * dy;
            if (ex * ex + ey * ey <= r * r) {
                Blend(x, y, c);
            }
        }
    }
}

// Scanline fill by the even-odd rule: each row collects its edge crossings, sorts them and fills
// between pairs, so an area the outline covers twice stays empty. Fewer than three points draw
// nothing.
void Image::FillPolygon(const std::vector<float>& xy, Rgba c) {
    const std::size_t n = xy.size() / 2;
    if (n < 3) {
        return;
    }
    float miny = xy[1], maxy = xy[1];
    for (std::size_t i = 0; i < n; ++i) {
        miny = std::min(miny, xy[2 * i + 1]);
        maxy = std::max(maxy, xy[2 * i + 1]);
    }
    for (int y = static_cast<int>(std::floor(miny)); y <= static_cast<int>(std::ceil(maxy)); ++y) {
        const float sy = y + 0.5f;
        std::vector<float> crossings;
        for (std::size_t i = 0; i < n; ++i) {
            const float ax = xy[2 * i], ay = xy[2 * i + 1];
            const float bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
            // Including one end of an edge and not the other counts a vertex on the scanline once
            // when the outline passes through it, keeping the crossings paired. Horizontal edges
            // never match, so by - ay is not zero here.
            if ((ay <= sy && by > sy) || (by <= sy && ay > sy)) {
                crossings.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // Converts crossings to the pixels whose centres lie between them: 2.3 and 6.7 give
            // pixels 2 to 6.
            for (int x = static_cast<int>(std::ceil(crossings[k] - 0.5f));
                 x <= static_cast<int>(std::floor(crossings[k + 1] - 0.5f)); ++x) {
                Blend(x, y, c);
            }
        }
    }
}

// Composites through Blend, so clear source pixels leave the picture as it was and any overhang is
// clipped.
void Image::Draw(const Image& source, int x, int y) {
    for (int j = 0; j < source.Height(); ++j) {
        for (int i = 0; i < source.Width(); ++i) {
            Blend(x + i, y + j, source.Get(i, j));
        }
    }
}

// Repeats pixels without smoothing, keeping hard edges: at factor 4, output columns 0 to 3 all
// read source column 0. The factor must be positive.
Image Image::Scaled(int factor) const {
    Image out(width_ * factor, height_ * factor);
    for (int y = 0; y < out.height_; ++y) {
        for (int x = 0; x < out.width_; ++x) {
            out.pixels_[static_cast<std::size_t>(y * out.width_ + x)] =
                pixels_[static_cast<std::size_t>((y / factor) * width_ + x / factor)];
        }
    }
    return out;
}

// Colours fully clear pixels that have a neighbour of alpha above 127 to the left, right, above or
// below; diagonals don't count. The image doesn't grow, so a shape touching the border gets no
// outline on that side.
void Image::Outline(Rgba c) {
    // Edges are marked first and painted afterwards; painting during the scan would make new
    // outline pixels count as solid and spread the line.
    std::vector<std::uint8_t> edge(pixels_.size(), 0);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (Get(x, y).a > 0) {
                continue;
            }
            if (Get(x - 1, y).a > 127 || Get(x + 1, y).a > 127 || Get(x, y - 1).a > 127 ||
                Get(x, y + 1).a > 127) {
                edge[static_cast<std::size_t>(y * width_ + x)] = 1;
            }
        }
    }
    for (std::size_t i = 0; i < edge.size(); ++i) {
        if (edge[i]) {
            pixels_[i] = c;
        }
    }
}

}  // namespace bs::assets
