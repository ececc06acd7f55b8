#include "platform/text_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/utf8.h"

namespace bs {
namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}
bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９');
}
bool IsNumberSeparator(char32_t c) {
    return c == U',' || c == U'.' || c == U'，' || c == U'．';
}
bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) ||
           (c >= 0x3130 && c <= 0x318F);
}

// One paragraph (a run of text without line feeds) with the source position of each code point.
struct Paragraph {
    std::u32string text;
    std::vector<int> source;
};

std::vector<Paragraph> SplitParagraphs(const std::u32string& cps) {
    std::vector<Paragraph> paragraphs(1);
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        if (c == U'\r') {
            continue;
        }
        if (c == U'\n') {
            paragraphs.emplace_back();
            continue;
        }
        paragraphs.back().text.push_back(c);
        paragraphs.back().source.push_back(static_cast<int>(i));
    }
    return paragraphs;
}

// breakBefore[i]: a new line may start at text[i].
std::vector<bool> BreakOpportunities(const std::u32string& text) {
    std::vector<bool> breakBefore(text.size(), false);
    char32_t lastVisible = 0;  // the last character before the current run of spaces
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char32_t before = text[i - 1];
        if (!IsSpace(before)) {
            lastVisible = before;
        }
        const char32_t after = text[i];
        const char32_t afterNext = i + 1 < text.size() ? text[i + 1] : 0;
        bool allowed = CanBreakBetween(before, after, afterNext);
        // "« " must not end a line either: the bracket belongs to what follows the space.
        if (allowed && IsSpace(before) && lastVisible != 0 && IsLineEndProhibited(lastVisible)) {
            allowed = false;
        }
        breakBefore[i] = allowed;
    }
    return breakBefore;
}

struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;  // past the last character kept (trailing spaces dropped)
};

std::size_t TrimTrailingSpaces(const std::u32string& text, std::size_t begin, std::size_t end) {
    while (end > begin && IsSpace(text[end - 1])) {
        --end;
    }
    return end;
}

// Greedy filling: each line takes as much as fits, cut at the last break opportunity.
// `cutsWord` becomes true when a line had to be cut where no break is allowed (a word wider than
// the box).
std::vector<LineSpan> BreakParagraph(const std::u32string& text, const std::vector<float>& advance,
                                     float maxWidth, bool& cutsWord) {
    std::vector<LineSpan> lines;
    const std::vector<bool> breakBefore = BreakOpportunities(text);
    std::size_t begin = 0;
    float width = 0.0f;
    std::size_t lastBreak = 0;  // 0: none in this line (a line never starts with a break)
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > begin && breakBefore[i]) {
            lastBreak = i;
        }
        // A loop, not a test: what a cut carries over may itself leave no room for text[i].
        while (!IsSpace(text[i]) && i > begin && width + advance[i] > maxWidth + 0.01f) {
            const std::size_t cut = lastBreak > begin ? lastBreak : i;
            cutsWord = cutsWord || lastBreak <= begin;
            lines.push_back({begin, TrimTrailingSpaces(text, begin, cut)});
            begin = cut;
            width = 0.0f;
            for (std::size_t k = begin; k < i; ++k) {
                width += advance[k];
            }
            lastBreak = 0;  // the cut was the last opportunity before text[i]
        }
        width += advance[i];
    }
    lines.push_back({begin, TrimTrailingSpaces(text, begin, text.size())});
    return lines;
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
        U"。、，．・：；？！）」』】〕〉》〗〙〛”’ー…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        U"々〜～"
        U"ゝゞヽヾ゛゜！％），．：；？］｝｣"
        U"!),.:;?]}%»›";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool IsLineEndProhibited(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【〔〈《〖〘〚“‘（［｛｢([{«‹¿¡";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool CanBreakBetween(char32_t before, char32_t after, char32_t afterNext) {
    if (IsSpace(after)) {
        return false;  // spaces hang at the end of the line
    }
    if (IsLineStartProhibited(after)) {
        return false;  // even after a space: "Vraiment ?" keeps its "?"
    }
    if (IsSpace(before)) {
        return true;
    }
    if (IsLineEndProhibited(before)) {
        return false;
    }
    // Numbers stay whole, separators included: 1,200 and 3.5 never split.
    if (IsDigit(before) && IsDigit(after)) {
        return false;
    }
    if (IsNumberSeparator(before) && IsDigit(after)) {
        return false;
    }
    if (IsDigit(before) && IsNumberSeparator(after) && IsDigit(afterNext)) {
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
    const float maxWidth = style.wrap ? box.x : 1e9f;

    struct BuiltLine {
        const Paragraph* paragraph;
        LineSpan span;
        float width;
    };
    const std::vector<Paragraph> paragraphs = SplitParagraphs(DecodeUtf8(text));
    std::vector<std::vector<float>> advances(paragraphs.size());
    std::vector<BuiltLine> lines;
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        const Paragraph& paragraph = paragraphs[p];
        std::vector<float>& advance = advances[p];
        advance.reserve(paragraph.text.size());
        for (char32_t c : paragraph.text) {
            advance.push_back(metrics.Advance(style.fontKey, style.size, c));
        }
        for (const LineSpan& span :
             BreakParagraph(paragraph.text, advance, maxWidth, layout.cutsWord)) {
            float width = 0.0f;
            for (std::size_t k = span.begin; k < span.end; ++k) {
                width += advance[k];
            }
            lines.push_back({&paragraph, span, width});
        }
    }

    layout.height = layout.lineHeight * static_cast<float>(lines.size());
    for (const BuiltLine& line : lines) {
        layout.width = std::max(layout.width, line.width);
    }
    float top = 0.0f;
    if (style.vAlign == VAlign::Middle) {
        top = (box.y - layout.height) * 0.5f;
    } else if (style.vAlign == VAlign::Bottom) {
        top = box.y - layout.height;
    }
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const BuiltLine& line = lines[n];
        const std::vector<float>& advance =
            advances[static_cast<std::size_t>(line.paragraph - paragraphs.data())];
        float x = 0.0f;
        if (style.hAlign == HAlign::Center) {
            x = (box.x - line.width) * 0.5f;
        } else if (style.hAlign == HAlign::Right) {
            x = box.x - line.width;
        }
        const float y = top + layout.lineHeight * static_cast<float>(n);
        TextLine textLine;
        for (std::size_t k = line.span.begin; k < line.span.end; ++k) {
            const char32_t c = line.paragraph->text[k];
            layout.glyphs.push_back({c, x, y, advance[k], line.paragraph->source[k]});
            textLine.text.push_back(c);
            textLine.width += advance[k];
            x += advance[k];
        }
        layout.lines.push_back(std::move(textLine));
    }
    layout.overflows = layout.width > box.x + 0.5f || layout.height > box.y + 0.5f;
    return layout;
}

float BestFitSize(const FontMetrics& metrics, std::string_view text, TextStyle style, Vec2 box,
                  float minSize, float maxSize) {
    const int low = static_cast<int>(std::floor(minSize));
    // A size that fits only by cutting a word is taken only when no size keeps every word whole.
    std::optional<float> fitsWithCut;
    for (int size = static_cast<int>(std::floor(maxSize)); size > low; --size) {
        style.size = static_cast<float>(size);
        const TextLayout laid = LayoutText(metrics, text, style, box);
        if (laid.overflows) {
            continue;
        }
        if (!laid.cutsWord) {
            return style.size;
        }
        if (!fitsWithCut) {
            fitsWithCut = style.size;
        }
    }
    return fitsWithCut.value_or(minSize);
}

}  // namespace bs
