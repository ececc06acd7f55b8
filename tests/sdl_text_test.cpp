// Real fonts: every language finds a face for each of its characters, and draws them.
#ifdef BLOODSPIRE_HAVE_SDL

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/resources.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/ui/element.h"
#include "platform/utf8.h"

namespace bs::sdl {
namespace {

struct Sample {
    const char* fontKey;
    const char* text;
};

// A sentence per language with its punctuation, digits and (for the Latin ones) accents.
const Sample kSamples[] = {
    {"ja", "騎士は塔の第57階へ。「ブラッド」を1,200手に入れた！"},
    {"zh", "骑士登上了塔的第57层。获得了1,200滴“血”！"},
    {"ko", "기사는 탑의 57층에 올랐다. 피를 1,200 얻었다!"},
    {"en", "The knight climbs to floor 57 and gains 1,200 blood!"},
    {"fr", "Le chevalier gagne 1 200 de sang : « Où est l'épée ? »"},
    {"pt", "O cavaleiro ganhou 1.200 de sangue. Você está pronto? Ação!"},
    {"xx", "[Ŧħê ķñïĝĥŧ çľïɱƀš ŧħê ŧøŵêŕ ŧø ƒľøøŕ 57 åñð ĝåïñš 1,200 ƀľøøð!]"},
};

TEST(FontLibraryTest, EveryCharacterOfEveryLanguageHasAFace) {
    FontLibrary& fonts = *FontLibrary::Shared();
    ASSERT_TRUE(fonts.HasFonts()) << "no fonts installed";
    for (const Sample& sample : kSamples) {
        for (char32_t c : DecodeUtf8(sample.text)) {
            EXPECT_TRUE(fonts.Provides(sample.fontKey, c))
                << sample.fontKey << ": U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

TEST(FontLibraryTest, EachLanguageDrawsWithItsOwnFaceAndBorrowsWhatItLacks) {
    FontLibrary& fonts = *FontLibrary::Shared();
    ASSERT_TRUE(fonts.HasFonts());
    // Kana and Hangul are not in the Latin face: a Japanese name in an English line borrows.
    const int latinA = fonts.FaceFor("en", U'A');
    const int borrowed = fonts.FaceFor("en", U'勇');
    EXPECT_NE(latinA, borrowed);
    EXPECT_TRUE(fonts.Provides("en", U'勇'));
    EXPECT_TRUE(fonts.Provides("fr", U'기'));
    EXPECT_NE(fonts.Face(fonts.FaceFor("ja", U'あ')).family, "");
    EXPECT_TRUE(fonts.Provides("ja", U'あ'));
    EXPECT_TRUE(fonts.Provides("ko", U'한'));
    // A code point no face has is reported, and still gets a face to draw its box with.
    EXPECT_FALSE(fonts.Provides("en", 0x10fff0));
    EXPECT_GE(fonts.FaceFor("en", 0x10fff0), 0);
}

TEST(FontLibraryTest, MeasuresScaleWithTheSizeAndLinesStayCompact) {
    LibraryFontMetrics metrics(FontLibrary::Shared());
    for (const Sample& sample : kSamples) {
        for (char32_t c : DecodeUtf8(sample.text)) {
            EXPECT_FLOAT_EQ(metrics.Advance(sample.fontKey, 40, c),
                            2 * metrics.Advance(sample.fontKey, 20, c));
        }
        const float line = metrics.LineHeight(sample.fontKey, 30);
        EXPECT_GE(line, 30.0f) << sample.fontKey;
        EXPECT_LE(line, 39.0f) << sample.fontKey;
    }
    // Ideographs are square; Latin letters narrower.
    EXPECT_NEAR(metrics.Advance("ja", 30, U'塔'), 30.0f, 1.0f);
    EXPECT_LT(metrics.Advance("en", 30, U'i'), metrics.Advance("en", 30, U'M'));
}

TEST(FontLibraryTest, EverySampleDrawsGlyphsInsideItsBox) {
    Resources resources(std::filesystem::temp_directory_path());
    OffscreenCanvas canvas(FontLibrary::Shared());
    ASSERT_TRUE(canvas.Ready());
    for (const Sample& sample : kSamples) {
        auto root = std::make_shared<ui::Canvas>("root");
        auto text = root->Add<ui::Text>("t", Rect{20, 100, 680, 400}, sample.text);
        text->style.fontKey = sample.fontKey;
        text->style.size = 36;
        canvas.Draw({root.get()}, resources);
        const TextLayout layout =
            LayoutText(canvas.Metrics(), sample.text, text->style, {680, 400});
        EXPECT_FALSE(layout.overflows) << sample.fontKey;
        EXPECT_GE(layout.lines.size(), 2u) << sample.fontKey << " should wrap in 680";
        // Each line has ink, and nothing is drawn below the last line.
        for (std::size_t n = 0; n < layout.lines.size(); ++n) {
            const int top = 100 + static_cast<int>(layout.lineHeight * static_cast<float>(n));
            int ink = 0;
            for (int y = top; y < top + static_cast<int>(layout.lineHeight); ++y) {
                for (int x = 20; x < 700; ++x) {
                    ink += (canvas.PixelAt(x, y) & 0xffffff) != 0 ? 1 : 0;
                }
            }
            EXPECT_GT(ink, 200) << sample.fontKey << " line " << n;
        }
        int below = 0;
        const int bottom = 100 + static_cast<int>(layout.height) + 4;
        for (int y = bottom; y < 500; ++y) {
            for (int x = 0; x < 720; ++x) {
                below += (canvas.PixelAt(x, y) & 0xffffff) != 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(below, 0) << sample.fontKey;
    }
}

}  // namespace
}  // namespace bs::sdl

#endif  // BLOODSPIRE_HAVE_SDL
