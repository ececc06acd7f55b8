#pragma once

#include <cstdint>
#include <vector>

namespace bs::assets {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

// Colour helpers. Hue in degrees, saturation and value in [0, 1].
Rgba Hsv(float hue, float saturation, float value, std::uint8_t alpha = 255);
Rgba Mix(Rgba a, Rgba b, float t);
// Scales the colour's brightness; above 1 brightens towards white.
Rgba Shade(Rgba c, float factor);
Rgba WithAlpha(Rgba c, std::uint8_t alpha);

// An RGBA picture, all pixels transparent at first. Drawing outside the picture is ignored, so
// painters may draw shapes that cross the edges.
class Image {
  public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Rgba Get(int x, int y) const;
    // Replaces the pixel.
    void Set(int x, int y, Rgba c);
    // Draws the colour over the pixel with its alpha ("source over").
    void Blend(int x, int y, Rgba c);
    void Fill(Rgba c);

    void FillRect(int x, int y, int w, int h, Rgba c);
    void BlendRect(int x, int y, int w, int h, Rgba c);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void BlendEllipse(float cx, float cy, float rx, float ry, Rgba c);
    // A line of the given thickness with round ends.
    void Line(float x0, float y0, float x1, float y1, float thickness, Rgba c);
    void FillPolygon(const std::vector<float>& xy, Rgba c);
    // Copies another picture over this one at (x, y), blending its alpha.
    void Draw(const Image& source, int x, int y);
    // A copy enlarged by a whole factor with every pixel a square block.
    Image Scaled(int factor) const;
    // Sets a 1-pixel outline of `c` around every opaque region.
    void Outline(Rgba c);

    const std::vector<Rgba>& Pixels() const { return pixels_; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace bs::assets
