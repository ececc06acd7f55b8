#pragma once
// Laying text out in a box: line breaking for every language, alignment and best-fit sizing.
// Backends only measure glyphs (FontMetrics) and draw the placed glyphs.
//
// Line breaking: spaces and line feeds break lines in every language; Japanese and Chinese may
// also break between any two characters. In every language closing punctuation never starts a
// line (not even after a space, as French puts one before "!" and "?"), opening brackets never
// end one, and no break falls inside a number ("1,200", "3.5", "１０"). Korean, like the Latin
// languages, breaks only at spaces. A word wider than the box is cut between characters as a
// last resort.

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace bs {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    // Horizontal advance of one code point in the given font (a language code such as "ja").
    virtual float Advance(std::string_view fontKey, float size, char32_t codepoint) const = 0;
    virtual float LineHeight(std::string_view fontKey, float size) const = 0;
};

// Rough metrics for headless runs: CJK and Hangul are square, Latin about half as wide.
class ApproximateFontMetrics final : public FontMetrics {
  public:
    float Advance(std::string_view fontKey, float size, char32_t codepoint) const override;
    float LineHeight(std::string_view fontKey, float size) const override;
};

struct TextStyle {
    std::string fontKey = "en";
    float size = 28.0f;
    bool wrap = true;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    float lineSpacing = 1.0f;
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    float x = 0.0f;  // left edge, relative to the box
    float y = 0.0f;  // top of its line, relative to the box
    float advance = 0.0f;
    // Position of the code point in the laid-out text, line feeds included, so that a reveal
    // counting code points of the text ("show the first n") can be matched against glyphs.
    int sourceIndex = 0;
};

struct TextLine {
    std::u32string text;  // without the spaces the break swallowed
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    std::vector<PlacedGlyph> glyphs;  // in reading order; line feeds and swallowed spaces omitted
    float size = 0.0f;
    float lineHeight = 0.0f;
    float width = 0.0f;      // widest line
    float height = 0.0f;     // all lines
    bool overflows = false;  // wider or taller than the box
    bool cutsWord = false;   // a line was cut inside a word too wide for the box
};

// True when a line may break between `before` and `after` (`afterNext` follows `after`, 0 at
// the end). Context beyond these three (an opening bracket before a run of spaces) is
// LayoutText's.
bool CanBreakBetween(char32_t before, char32_t after, char32_t afterNext = 0);
bool IsCjkCharacter(char32_t c);
bool IsLineStartProhibited(char32_t c);
bool IsLineEndProhibited(char32_t c);

TextLayout LayoutText(const FontMetrics& metrics, std::string_view text, const TextStyle& style,
                      Vec2 box);

// The largest whole size in [minSize, maxSize] at which the text fits the box with every word
// whole; failing that, the largest at which it fits at all (minSize when nothing fits).
float BestFitSize(const FontMetrics& metrics, std::string_view text, TextStyle style, Vec2 box,
                  float minSize, float maxSize);

}  // namespace bs
