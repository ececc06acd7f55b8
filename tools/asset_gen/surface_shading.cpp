/*
 * Turns a grid of surface ids into light levels in two passes. The first finds how far each pixel
 * lies from the edge of its own surface. The second reads that map as a height field, takes a
 * slope from the neighbouring pixels and turns the lit slope into a level. It looks at pixels to
 * the right and below as well, so the distance map must be complete before it starts.
 */
#include "surface_shading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace bs::assets {
namespace {

constexpr float kBayer4[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

}  // namespace

std::vector<int> ShadeSurfaces(const std::vector<int>& surface, int width, int height, float dither,
                               const std::vector<float>& bias) {
    auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0;
        }
        return surface[static_cast<std::size_t>(y * width + x)];
    };
    // Distance (capped) from each pixel to the edge of its own surface.
    constexpr int kCap = 5;
    std::vector<int> dist(surface.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int s = at(x, y);
            if (s == 0) {
                continue;
            }
            int best = kCap;
            // Diagonal steps count as one, and the search stops early at 1, the least an occupied
            // pixel can get. Pixels outside the grid read as 0, so a surface touching the border
            // has an edge there.
            for (int dy = -kCap; dy <= kCap && best > 1; ++dy) {
                for (int dx = -kCap; dx <= kCap; ++dx) {
                    const int d = std::max(std::abs(dx), std::abs(dy));
                    if (d < best && at(x + dx, y + dy) != s) {
                        best = d;
                    }
                }
            }
            dist[static_cast<std::size_t>(y * width + x)] = best;
        }
    }
    auto dome = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0.0f;
        }
        const float t = std::min(dist[static_cast<std::size_t>(y * width + x)], 4) / 4.0f;
        return 1.0f - (1.0f - t) * (1.0f - t);
    };
    const float lx = -0.55f, ly = -0.7f, lz = 0.75f;
    const float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    std::vector<int> level(surface.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int s = at(x, y);
            if (s == 0) {
                continue;
            }
            const float nx = -(dome(x + 1, y) - dome(x - 1, y)) * 1.6f;
            const float ny = -(dome(x, y + 1) - dome(x, y - 1)) * 1.6f;
            const float nl = std::sqrt(nx * nx + ny * ny + 1.0f);
            // A flat pixel gives 0.75 / 1.164 = 0.644, so at y = 0.4 * height, without bias or
            // dither, the light is 0.762 and the level int(3.5) = 3.
            float light = (nx * lx + ny * ly + lz) / (nl * ll);
            light = 0.15f + 0.95f * light - 0.35f * (static_cast<float>(y) / height - 0.4f);
            if (static_cast<std::size_t>(s) < bias.size()) {
                light += bias[static_cast<std::size_t>(s)];
            }
            const float d = (kBayer4[(y % 4) * 4 + x % 4] / 16.0f - 0.5f) * dither;
            level[static_cast<std::size_t>(y * width + x)] =
                std::clamp(static_cast<int>(light * 4.6f + d), 0, 4);
        }
    }
    return level;
}

}  // namespace bs::assets
