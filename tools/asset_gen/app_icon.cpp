/*
 * Draws the program's icon in two forms from one list of shapes: as pixels at a requested size and
 * as SVG text. IconShapes returns the list in painting order, back to front, and both PaintAppIcon
 * and AppIconSvg walk it from the start, so a change to the list reaches both pictures. The pixel
 * path asks Inside and ColourAt about single sample points and stacks the answers in an Accum; the
 * SVG path turns the same geometry, fills and clipping into markup. WriteAppIcons runs both and
 * hands the results to the sink.
 */
#include "app_icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <variant>
#include <vector>

namespace bs::assets {
namespace {

// Every shape is laid out on a 256 x 256 grid and scaled to the icon's size.
constexpr float kGrid = 256.0f;

// The radius must be at most half of the shorter side: InsideRect clamps between the corner
// centres, and the lower bound must not pass the upper one.
struct Rect {
    float x, y, w, h, radius;
};
struct Circle {
    float cx, cy, r;
};
struct Polygon {
    // Corners as x, y pairs in one flat list, so the length must be even. The last corner joins
    // back to the first.
    std::vector<float> xy;
};
using Geometry = std::variant<Rect, Circle, Polygon>;

// A fill that runs from `top` to `bottom` between the grid rows `y0` and `y1`; a flat colour when
// both ends are equal.
struct Fill {
    Rgba top;
    Rgba bottom;
    // A flat fill ignores both rows, since equal ends are tested for before they are read. A
    // gradient needs y1 to differ from y0, because ColourAt divides by their difference.
    float y0 = 0;
    float y1 = kGrid;
};

struct Shape {
    Geometry geometry;
    Fill fill;
    bool clipToBackdrop = false;  // kept inside the rounded square
};

constexpr Rgba kSkyTop{22, 18, 46, 255};
constexpr Rgba kSkyBottom{70, 26, 58, 255};
constexpr Rgba kStoneLight{150, 154, 178, 255};
constexpr Rgba kStoneDark{92, 96, 122, 255};
constexpr Rgba kRoofLight{108, 96, 140, 255};
constexpr Rgba kRoofDark{66, 58, 96, 255};
constexpr Rgba kWindow{246, 188, 82, 255};
constexpr Rgba kHill{16, 12, 26, 255};
constexpr Rgba kGlow{226, 40, 64, 96};
constexpr Rgba kStar{232, 52, 72, 255};
constexpr Rgba kStarCore{255, 206, 206, 255};
constexpr Rgba kTwinkle{220, 214, 255, 200};

Fill Flat(Rgba c) {
    return Fill{c, c};
}

// Spans 8 to 248 on both axes. It is painted first and also serves as the clip region in both
// outputs.
const Rect kBackdrop{8, 8, 240, 240, 52};

// Later entries cover earlier ones, so the order of the calls is part of the drawing: the hill
// hides the foot of the spire, and the star sits on the tip of the roof.
std::vector<Shape> IconShapes() {
    std::vector<Shape> shapes;
    shapes.push_back({kBackdrop, Fill{kSkyTop, kSkyBottom, 8, 248}});
    for (const Circle star : {Circle{52, 60, 3}, Circle{196, 46, 2.5f}, Circle{210, 112, 3},
                              Circle{40, 136, 2}, Circle{70, 196, 2}}) {
        shapes.push_back({star, Flat(kTwinkle)});
    }
    // The glow's top lies at row 40 - 34 = 6, above the backdrop's edge at 8, hence the clip flag.
    // Its alpha of 96 lets about 62 % of the sky through.
    shapes.push_back({Circle{128, 40, 34}, Flat(kGlow), true});
    // The spire: a tapering shaft, lit from the left, and its pointed roof.
    shapes.push_back({Polygon{{100, 250, 128, 250, 128, 96, 110, 96}}, Flat(kStoneLight), true});
    shapes.push_back({Polygon{{128, 250, 156, 250, 146, 96, 128, 96}}, Flat(kStoneDark), true});
    shapes.push_back({Polygon{{102, 100, 128, 100, 128, 42}}, Flat(kRoofLight)});
    shapes.push_back({Polygon{{128, 100, 154, 100, 128, 42}}, Flat(kRoofDark)});
    for (const float y : {118.0f, 150.0f, 182.0f}) {
        shapes.push_back({Rect{121, y, 14, 16, 3}, Flat(kWindow)});
    }
    // Runs out to the grid's edges, past the backdrop on three sides, so without the clip flag it
    // would fill the rounded lower corners.
    shapes.push_back({Polygon{{0, 256, 0, 222, 60, 206, 118, 226, 170, 212, 256, 200, 256, 256}},
                      Flat(kHill), true});
    shapes.push_back({Circle{128, 40, 12}, Flat(kStar)});
    shapes.push_back({Circle{124, 36, 4}, Flat(kStarCore)});
    return shapes;
}

bool InsideRect(const Rect& r, float x, float y) {
    if (x < r.x || y < r.y || x > r.x + r.w || y > r.y + r.h) {
        return false;
    }
    // Distance from the nearest corner's centre, where the point lies in a corner square.
    const float cx = std::clamp(x, r.x + r.radius, r.x + r.w - r.radius);
    const float cy = std::clamp(y, r.y + r.radius, r.y + r.h - r.radius);
    const float dx = x - cx;
    const float dy = y - cy;
    // Between the corners the clamp leaves a coordinate unchanged, so its difference is zero and
    // the test passes right up to the edge. For the backdrop, the point (8, 8) has its nearest
    // centre at (60, 60): 52² + 52² = 5408 exceeds 52² = 2704, so it lies outside.
    return dx * dx + dy * dy <= r.radius * r.radius;
}

// Even-odd test: counts the edges crossed by a ray running from the point towards larger x, and an
// odd count means inside. For (120, 200) in the left half of the shaft, the edge at x = 128 counts
// and the slanted edge at about x = 103 does not, so the point is inside.
bool InsidePolygon(const Polygon& p, float x, float y) {
    bool inside = false;
    const std::size_t n = p.xy.size() / 2;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const float xi = p.xy[2 * i], yi = p.xy[2 * i + 1];
        const float xj = p.xy[2 * j], yj = p.xy[2 * j + 1];
        // The first condition also rejects horizontal edges, which keeps yj - yi from being zero
        // in the division.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
            inside = !inside;
        }
    }
    return inside;
}

bool Inside(const Geometry& g, float x, float y) {
    if (const auto* r = std::get_if<Rect>(&g)) {
        return InsideRect(*r, x, y);
    }
    if (const auto* c = std::get_if<Circle>(&g)) {
        const float dx = x - c->cx;
        const float dy = y - c->cy;
        return dx * dx + dy * dy <= c->r * c->r;
    }
    // Throws if the variant holds something else, so a new kind of geometry needs its own branch
    // here and in AppIconSvg.
    return InsidePolygon(std::get<Polygon>(g), x, y);
}

Rgba ColourAt(const Fill& fill, float y) {
    if (fill.top == fill.bottom) {
        return fill.top;
    }
    // Rows beyond the two ends take the nearer end's colour. In the sky, which runs from 8 to 248,
    // row 128 gives t = 0.5.
    const float t = std::clamp((y - fill.y0) / (fill.y1 - fill.y0), 0.0f, 1.0f);
    return Mix(fill.top, fill.bottom, t);
}

// Premultiplied "source over" on floats, so that partial coverage of many samples adds up right.
struct Accum {
    float r = 0, g = 0, b = 0, a = 0;

    // The new colour goes on top of what is already stored, so calls must come back to front.
    void Over(Rgba c, float coverage) {
        const float alpha = c.a / 255.0f * coverage;
        r = c.r / 255.0f * alpha + r * (1 - alpha);
        g = c.g / 255.0f * alpha + g * (1 - alpha);
        b = c.b / 255.0f * alpha + b * (1 - alpha);
        a = alpha + a * (1 - alpha);
    }
};

std::uint8_t ToByte(float v) {
    // The clamp absorbs sums that rounding has carried slightly past 1, which would otherwise wrap
    // in the cast. 0.5 becomes 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Drops the alpha, which the caller writes as a separate fill-opacity. The window colour (246,
// 188, 82) gives "#f6bc52".
std::string SvgColour(Rgba c) {
    char text[32];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string SvgNumber(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

Image PaintAppIcon(int size) {
    // 4 x 4 samples a pixel: enough that the 48-pixel icon's roof edges are smooth.
    constexpr int kSamples = 4;
    const std::vector<Shape> shapes = IconShapes();
    Image image(size, size);
    // Grid units per pixel: 1 at size 256, about 5.33 at size 48.
    const float scale = kGrid / static_cast<float>(size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Accum pixel;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = (px + (sx + 0.5f) / kSamples) * scale;
                    const float y = (py + (sy + 0.5f) / kSamples) * scale;
                    Accum sample;
                    for (const Shape& shape : shapes) {
                        if (shape.clipToBackdrop && !InsideRect(kBackdrop, x, y)) {
                            continue;
                        }
                        if (Inside(shape.geometry, x, y)) {
                            sample.Over(ColourAt(shape.fill, y), 1.0f);
                        }
                    }
                    // Averaging must happen on the premultiplied values, so that empty samples
                    // lower the alpha without darkening the colour.
                    const float share = 1.0f / (kSamples * kSamples);
                    pixel.r += sample.r * share;
                    pixel.g += sample.g * share;
                    pixel.b += sample.b * share;
                    pixel.a += sample.a * share;
                }
            }
            // Dividing by the alpha turns the premultiplied sum back into a plain colour: with 8
            // of 16 samples covered by one opaque colour, the sums are half that colour and a =
            // 0.5, and the quotient is the full colour. The test keeps untouched pixels out of a
            // division by zero.
            if (pixel.a > 0) {
                image.Set(px, py,
                          Rgba{ToByte(pixel.r / pixel.a), ToByte(pixel.g / pixel.a),
                               ToByte(pixel.b / pixel.a), ToByte(pixel.a)});
            }
        }
    }
    return image;
}

std::string AppIconSvg() {
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n"
        "<defs>\n"
        "<clipPath id=\"backdrop\"><rect x=\"" +
        SvgNumber(kBackdrop.x) + "\" y=\"" + SvgNumber(kBackdrop.y) + "\" width=\"" +
        SvgNumber(kBackdrop.w) + "\" height=\"" + SvgNumber(kBackdrop.h) + "\" rx=\"" +
        SvgNumber(kBackdrop.radius) + "\"/></clipPath>\n";
    const std::vector<Shape> shapes = IconShapes();
    // Shapes collect here while gradients go straight into svg, because the loop meets both
    // together and the defs block has to be closed before the first shape.
    std::string body;
    int gradients = 0;
    for (const Shape& shape : shapes) {
        std::string paint;
        if (shape.fill.top == shape.fill.bottom) {
            paint = "fill=\"" + SvgColour(shape.fill.top) + "\"";
            if (shape.fill.top.a != 255) {
                paint += " fill-opacity=\"" + SvgNumber(shape.fill.top.a / 255.0f) + "\"";
            }
        } else {
            const std::string id = "fill" + std::to_string(gradients++);
            // The user-space units make y1 and y2 grid rows, as in ColourAt, instead of fractions
            // of the shape's box. The stops carry no opacity, so both ends of a gradient must be
            // opaque.
            svg += "<linearGradient id=\"" + id +
                   "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + SvgNumber(shape.fill.y0) +
                   "\" x2=\"0\" y2=\"" + SvgNumber(shape.fill.y1) +
                   "\"><stop offset=\"0\" stop-color=\"" + SvgColour(shape.fill.top) +
                   "\"/><stop offset=\"1\" stop-color=\"" + SvgColour(shape.fill.bottom) +
                   "\"/></linearGradient>\n";
            paint = "fill=\"url(#" + id + ")\"";
        }
        if (shape.clipToBackdrop) {
            paint += " clip-path=\"url(#backdrop)\"";
        }
        if (const auto* r = std::get_if<Rect>(&shape.geometry)) {
            body += "<rect x=\"" + SvgNumber(r->x) + "\" y=\"" + SvgNumber(r->y) + "\" width=\"" +
                    SvgNumber(r->w) + "\" height=\"" + SvgNumber(r->h) + "\" rx=\"" +
                    SvgNumber(r->radius) + "\" " + paint + "/>\n";
        } else if (const auto* c = std::get_if<Circle>(&shape.geometry)) {
            body += "<circle cx=\"" + SvgNumber(c->cx) + "\" cy=\"" + SvgNumber(c->cy) + "\" r=\"" +
                    SvgNumber(c->r) + "\" " + paint + "/>\n";
        } else {
            const auto& p = std::get<Polygon>(shape.geometry);
            std::string points;
            for (std::size_t i = 0; i < p.xy.size(); i += 2) {
                points += (i ? " " : "") + SvgNumber(p.xy[i]) + "," + SvgNumber(p.xy[i + 1]);
            }
            body += "<polygon points=\"" + points + "\" " + paint + "/>\n";
        }
    }
    return svg + "</defs>\n" + body + "</svg>\n";
}

void WriteAppIcons(AssetSink& sink) {
    for (const int size : kAppIconSizes) {
        // WritePng appends the extension itself, while WriteText expects it in the name.
        sink.WritePng("Icons/" + std::to_string(size) + "/bloodspire", PaintAppIcon(size));
    }
    sink.WriteText("Icons/bloodspire.svg", AppIconSvg());
}

}  // namespace bs::assets
