#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/utf8.h"

namespace bs {
namespace {

// Every code point, space included, is one cell of 10 units; a line is 12 high. With it a box
// of 50 holds exactly five characters, so each case below says exactly where lines end.
class CellMetrics final : public FontMetrics {
  public:
    float Advance(std::string_view, float, char32_t) const override { return 10.0f; }
    float LineHeight(std::string_view, float) const override { return 12.0f; }
};

// The lines of the layout joined with "|".
std::string Lines(const TextLayout& layout) {
    std::string joined;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        joined += (i == 0 ? "" : "|") + EncodeUtf8(layout.lines[i].text);
    }
    return joined;
}

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    const char* lines;
};

void ExpectWraps(const char* language, const std::vector<WrapCase>& cases) {
    const CellMetrics metrics;
    TextStyle style;
    style.fontKey = language;
    for (const WrapCase& c : cases) {
        const TextLayout layout = LayoutText(metrics, c.text, style, {c.width, 1000.0f});
        EXPECT_EQ(Lines(layout), c.lines) << language << ": " << c.name;
    }
}

TEST(TextLayoutWrapTest, Japanese) {
    ExpectWraps(
        "ja",
        {
            {"between any two characters", "あいうえおかきくけこ", 50, "あいうえお|かきくけこ"},
            {"a full stop never starts a line", "あいうえお。かき", 50, "あいうえ|お。かき"},
            {"nor a comma", "あいうえお、かき", 50, "あいうえ|お、かき"},
            {"nor a closing bracket after a full stop", "あいうえ」。か", 50, "あいう|え」。か"},
            {"an opening bracket never ends a line", "あいうえ「かき」", 50, "あいうえ|「かき」"},
            {"small kana stay with the kana before", "あいうえキャンプ", 50, "あいうえ|キャンプ"},
            {"the long vowel mark too", "あいうえカーテン", 50, "あいうえ|カーテン"},
            {"an ellipsis is not split nor leads", "あいうえお……", 50, "あいうえ|お……"},
            {"a number stays whole", "あいう1200円", 50, "あいう|1200円"},
            {"full-width digits too", "あいう１２００円", 50, "あいう|１２００円"},
            {"a thousands comma stays in its number", "所持金1,200", 50, "所持金|1,200"},
            {"a Latin word inside stays whole", "あいうHPが", 50, "あいうHP|が"},
            {"a line feed always breaks", "あい\nうえ", 50, "あい|うえ"},
            {"a question and exclamation mark stay", "本当にいいの？！", 50, "本当にいい|の？！"},
        });
}

TEST(TextLayoutWrapTest, ChineseSimplified) {
    ExpectWraps(
        "zh",
        {
            {"between any two characters", "我们今天去商店买东西", 50, "我们今天去|商店买东西"},
            {"an exclamation mark never starts a line", "你好，世界！再见。", 50,
             "你好，世|界！再见。"},
            {"a closing quote stays with its sentence", "他说：走吧”", 50, "他说：走|吧”"},
            {"an opening quote never ends a line", "他说我们“走吧”", 50, "他说我们|“走吧”"},
            {"a number stays whole", "共计12345金币", 50, "共计|12345|金币"},
            {"a decimal stays whole", "攻击提升3.5倍", 50, "攻击提升|3.5倍"},
            {"a title bracket never ends a line", "请阅读了《勇者》", 50, "请阅读了|《勇者》"},
        });
}

TEST(TextLayoutWrapTest, Korean) {
    ExpectWraps("ko",
                {
                    {"at spaces only", "안녕하세요 여러분", 60, "안녕하세요|여러분"},
                    {"a number stays whole", "체력이 100 회복되었다", 60, "체력이|100|회복되었다"},
                    {"a word wider than the box is cut as a last resort", "가나다라마바사", 60,
                     "가나다라마바|사"},
                    {"punctuation stays with its word", "정말입니까? 네.", 60, "정말입니까?|네."},
                });
}

TEST(TextLayoutWrapTest, English) {
    ExpectWraps(
        "en",
        {
            {"at spaces", "The knight climbs the tower", 100, "The knight|climbs the|tower"},
            {"punctuation stays with its word", "Go up now, knight!", 100, "Go up now,|knight!"},
            {"a number with separators stays whole", "Costs 12,345,678", 100, "Costs|12,345,678"},
            {"a percentage stays whole", "Damage up 3.5%", 100, "Damage up|3.5%"},
            {"a word wider than the box is cut", "Unbelievable", 100, "Unbelievab|le"},
            {"spaces at a break are swallowed", "one     two", 50, "one|two"},
            {"a blank line stays", "a\n\nb", 100, "a||b"},
        });
}

TEST(TextLayoutWrapTest, French) {
    ExpectWraps(
        "fr",
        {
            {"a question mark after a space never starts a line", "Tu es sûr ?", 100,
             "Tu es|sûr ?"},
            {"nor an exclamation mark", "Quel dommage !", 120, "Quel|dommage !"},
            {"an opening guillemet never ends a line", "Il dit « oui »", 100, "Il dit|« oui »"},
            {"a closing guillemet never starts one", "Il dit « oui »", 120, "Il dit|« oui »"},
            {"a no-break space keeps a number whole", "Prix : 1\u00a0200", 100,
             "Prix :|1\u00a0200"},
            {"a decimal comma stays in its number", "Gain de 2,5 fois", 100, "Gain de|2,5 fois"},
        });
}

TEST(TextLayoutWrapTest, Portuguese) {
    ExpectWraps(
        "pt",
        {
            {"at spaces", "Você encontrou uma espada", 100, "Você|encontrou|uma espada"},
            {"a question mark stays with its word", "Quer continuar?", 100, "Quer|continuar?"},
            {"a price stays whole", "Custa 1.200,50", 100, "Custa|1.200,50"},
        });
}

TEST(TextLayoutTest, GlyphsKnowTheirPlaceInTheTextForTheReveal) {
    // The reveal counts code points of the text, line feeds included; the glyphs skip the
    // line feed and the swallowed space, so they carry their position in the text.
    const CellMetrics metrics;
    TextStyle style;
    const TextLayout layout = LayoutText(metrics, "ab\ncd ef", style, {40, 100});
    ASSERT_EQ(Lines(layout), "ab|cd|ef");
    std::vector<int> sources;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        sources.push_back(glyph.sourceIndex);
    }
    EXPECT_EQ(sources, (std::vector<int>{0, 1, 3, 4, 6, 7}));
    EXPECT_FLOAT_EQ(layout.glyphs[4].x, 0.0f);  // "e" starts the third line
    EXPECT_FLOAT_EQ(layout.glyphs[4].y, 24.0f);
}

TEST(TextLayoutTest, NoLineOverflowsWhenACutCarriesAWideRest) {
    // After the cut before "W" the carried part and the next glyph would pass the box; the
    // next glyph has to go to a line of its own.
    class WideW final : public FontMetrics {
      public:
        float Advance(std::string_view, float, char32_t c) const override {
            return c == U'W' ? 40.0f : 10.0f;
        }
        float LineHeight(std::string_view, float) const override { return 12.0f; }
    };
    const WideW metrics;
    TextStyle style;
    const TextLayout layout = LayoutText(metrics, "a bbbW", style, {50, 100});
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, 50.0f) << EncodeUtf8(line.text);
    }
    EXPECT_EQ(Lines(layout), "a|bbb|W");
}

TEST(TextLayoutTest, AlignmentAndOverflow) {
    const CellMetrics metrics;
    TextStyle style;
    style.hAlign = HAlign::Center;
    style.vAlign = VAlign::Middle;
    const TextLayout centred = LayoutText(metrics, "abc", style, {50, 36});
    ASSERT_EQ(centred.glyphs.size(), 3u);
    EXPECT_FLOAT_EQ(centred.glyphs[0].x, 10.0f);
    EXPECT_FLOAT_EQ(centred.glyphs[0].y, 12.0f);
    EXPECT_FALSE(centred.overflows);

    style.hAlign = HAlign::Right;
    style.vAlign = VAlign::Bottom;
    const TextLayout right = LayoutText(metrics, "ab", style, {50, 36});
    EXPECT_FLOAT_EQ(right.glyphs[0].x, 30.0f);
    EXPECT_FLOAT_EQ(right.glyphs[0].y, 24.0f);

    EXPECT_TRUE(LayoutText(metrics, "abcdefghijklmnop", TextStyle{}, {50, 36}).overflows);
    style.wrap = false;
    EXPECT_EQ(Lines(LayoutText(metrics, "abcdefg", style, {50, 36})), "abcdefg");
}

TEST(TextLayoutTest, BestFitFindsTheLargestSizeThatFits) {
    // Advances scale with the size here, so the fit is a plain division.
    class Scaled final : public FontMetrics {
      public:
        float Advance(std::string_view, float size, char32_t) const override { return size; }
        float LineHeight(std::string_view, float size) const override { return size; }
    };
    const Scaled metrics;
    // Ten characters on one line in a box 200 wide: 20 is the largest size.
    EXPECT_FLOAT_EQ(BestFitSize(metrics, "abcdefghij", TextStyle{}, {200, 20}, 10, 40), 20.0f);
    // Nothing fits: the smallest size.
    EXPECT_FLOAT_EQ(BestFitSize(metrics, "abcdefghij", TextStyle{}, {5, 5}, 10, 40), 10.0f);
    auto at = [](float size) {
        TextStyle style;
        style.size = size;
        return style;
    };
    // Two lines of 100 x 40: at 20 "abcdefghij" would fit only cut in two, "abcde" / "fghij";
    // the largest size that keeps the word whole is 10.
    EXPECT_TRUE(LayoutText(metrics, "abcdefghij", at(20), {100, 40}).cutsWord);
    EXPECT_FLOAT_EQ(BestFitSize(metrics, "abcdefghij", TextStyle{}, {100, 40}, 5, 40), 10.0f);
    // Between words a break is no cut: "abcde fghij" takes 20 on two lines.
    EXPECT_FALSE(LayoutText(metrics, "abcde fghij", at(20), {100, 40}).cutsWord);
    EXPECT_FLOAT_EQ(BestFitSize(metrics, "abcde fghij", TextStyle{}, {100, 40}, 5, 40), 20.0f);
    // No size keeps the word whole: the largest that fits at all.
    EXPECT_FLOAT_EQ(BestFitSize(metrics, "abcdefghij", TextStyle{}, {60, 40}, 7, 40), 13.0f);
}

}  // namespace
}  // namespace bs
