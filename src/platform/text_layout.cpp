#include "platform/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/utf8.h"

namespace bs {
namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}
bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９');
}
bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) ||
           (c >= 0x3130 && c <= 0x318F);
}

}  // namespace

bool IsCjkCharacter(char32_t c) {
    return (c >= 0x3000 && c <= 0x303F) ||                                  // CJK punctuation
           (c >= 0x3040 && c <= 0x30FF) ||                                  // kana
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||  // ideographs
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x31F0 && c <= 0x31FF);
}

bool IsLineStartProhibited(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"。、，．・：；？！）」』】〕〉》”’ー…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々〜～"
        U"!),.:;?]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool IsLineEndProhibited(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【〔〈《“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool CanBreakBetween(char32_t before, char32_t after, char32_t afterNext) {
    if (IsSpace(after)) {
        return false;  // spaces hang at the end of the line
    }
    if (IsSpace(before)) {
        return true;
    }
    if (IsLineStartProhibited(after) || IsLineEndProhibited(before)) {
        return false;
    }
    // Numbers stay whole, separators included: 1,200 and 3.5 never split.
    if (IsDigit(before) && IsDigit(after)) {
        return false;
    }
    if ((before == U',' || before == U'.') && IsDigit(after)) {
        return false;
    }
    if (IsDigit(before) && (after == U',' || after == U'.') && IsDigit(afterNext)) {
        return false;
    }
    if (IsHangul(before) || IsHangul(after)) {
        return false;  // Korean breaks between words
    }
    return IsCjkCharacter(before) || IsCjkCharacter(after);
}

float ApproximateFontMetrics::Advance(std::string_view, float size, char32_t c) const {
    if (IsCjkCharacter(c) || IsHangul(c)) {
        return size;
    }
    if (c == U' ') {
        return size * 0.3f;
    }
    if (c == U'i' || c == U'l' || c == U'.' || c == U',' || c == U'\'' || c == U'!') {
        return size * 0.3f;
    }
    if (c == U'm' || c == U'w' || c == U'M' || c == U'W') {
        return size * 0.8f;
    }
    return size * 0.55f;
}

float ApproximateFontMetrics::LineHeight(std::string_view, float size) const {
    return std::ceil(size * 1.25f);
}

TextLayout LayoutText(const FontMetrics& metrics, std::string_view text, const TextStyle& style,
                      Vec2 box) {
    TextLayout layout;
    layout.size = style.size;
    layout.lineHeight = metrics.LineHeight(style.fontKey, style.size) * style.lineSpacing;
    const std::u32string cps = DecodeUtf8(text);
    const float maxWidth = style.wrap ? box.x : 1e9f;

    std::vector<std::u32string> lines;
    std::vector<float> widths;
    std::u32string line;
    float width = 0.0f;
    // Where the current line may be cut: the length of `line` before the cut, and the width.
    std::size_t breakAt = 0;
    float widthAtBreak = 0.0f;
    bool haveBreak = false;

    auto trimmedWidth = [&](const std::u32string& s) {
        float w = 0.0f;
        std::size_t end = s.size();
        while (end > 0 && IsSpace(s[end - 1])) {
            --end;
        }
        for (std::size_t k = 0; k < end; ++k) {
            w += metrics.Advance(style.fontKey, style.size, s[k]);
        }
        return w;
    };
    auto pushLine = [&](std::u32string s) {
        while (!s.empty() && IsSpace(s.back())) {
            s.pop_back();
        }
        widths.push_back(trimmedWidth(s));
        lines.push_back(std::move(s));
    };

    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        if (c == U'\r') {
            continue;
        }
        if (c == U'\n') {
            pushLine(std::move(line));
            line.clear();
            width = 0.0f;
            haveBreak = false;
            continue;
        }
        if (!line.empty() && CanBreakBetween(line.back(), c, i + 1 < cps.size() ? cps[i + 1] : 0)) {
            breakAt = line.size();
            widthAtBreak = width;
            haveBreak = true;
        }
        const float advance = metrics.Advance(style.fontKey, style.size, c);
        if (!IsSpace(c) && width + advance > maxWidth + 0.01f && !line.empty()) {
            if (haveBreak && breakAt > 0) {
                std::u32string rest = line.substr(breakAt);
                line.resize(breakAt);
                pushLine(std::move(line));
                // The carried part loses the spaces that ended the previous line.
                std::size_t lead = 0;
                while (lead < rest.size() && IsSpace(rest[lead])) {
                    ++lead;
                }
                line = rest.substr(lead);
                width = 0.0f;
                for (char32_t k : line) {
                    width += metrics.Advance(style.fontKey, style.size, k);
                }
                (void)widthAtBreak;
            } else {
                // One word wider than the box: cut it where it stands.
                pushLine(std::move(line));
                line.clear();
                width = 0.0f;
            }
            haveBreak = false;
        }
        if (line.empty() && IsSpace(c) && !lines.empty()) {
            continue;  // no leading space on a wrapped line
        }
        line.push_back(c);
        width += advance;
    }
    if (!line.empty() || lines.empty() || (!cps.empty() && cps.back() == U'\n')) {
        pushLine(std::move(line));
    }

    layout.height = layout.lineHeight * static_cast<float>(lines.size());
    for (float w : widths) {
        layout.width = std::max(layout.width, w);
    }
    float top = 0.0f;
    if (style.vAlign == VAlign::Middle) {
        top = (box.y - layout.height) * 0.5f;
    } else if (style.vAlign == VAlign::Bottom) {
        top = box.y - layout.height;
    }
    for (std::size_t n = 0; n < lines.size(); ++n) {
        float x = 0.0f;
        if (style.hAlign == HAlign::Center) {
            x = (box.x - widths[n]) * 0.5f;
        } else if (style.hAlign == HAlign::Right) {
            x = box.x - widths[n];
        }
        const float y = top + layout.lineHeight * static_cast<float>(n);
        for (char32_t c : lines[n]) {
            const float advance = metrics.Advance(style.fontKey, style.size, c);
            layout.glyphs.push_back({c, x, y, advance});
            x += advance;
        }
        layout.lines.push_back({lines[n], widths[n]});
    }
    layout.overflows = layout.width > box.x + 0.5f || layout.height > box.y + 0.5f;
    return layout;
}

float BestFitSize(const FontMetrics& metrics, std::string_view text, TextStyle style, Vec2 box,
                  float minSize, float maxSize) {
    const int low = static_cast<int>(std::floor(minSize));
    for (int size = static_cast<int>(std::floor(maxSize)); size > low; --size) {
        style.size = static_cast<float>(size);
        if (!LayoutText(metrics, text, style, box).overflows) {
            return style.size;
        }
    }
    return minSize;
}

}  // namespace bs
