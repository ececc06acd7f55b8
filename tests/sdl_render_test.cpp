// Frames drawn by the SDL software renderer onto an offscreen surface.
#ifdef BLOODSPIRE_HAVE_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "platform/resources.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui/element.h"

namespace bs::sdl {
namespace {

struct Rgb {
    int r, g, b;
};
// Unpacks ARGB8888 and drops the alpha: 0xff802020 gives 128, 32, 32.
Rgb Split(Uint32 argb) {
    return {static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff),
            static_cast<int>(argb & 0xff)};
}

// Pixels in the area that differ from the colour at its top-left corner.
int DifferentPixels(const OffscreenCanvas& canvas, int x0, int y0, int w, int h) {
    // The first pixel stands for the background, so the area's top-left corner must be free of
    // ink. An area of one colour counts 0.
    const Uint32 background = canvas.PixelAt(x0, y0);
    int count = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            count += canvas.PixelAt(x, y) != background ? 1 : 0;
        }
    }
    return count;
}

std::filesystem::path TempFolder() {
    // mkdtemp replaces the X's in place, so the string must be writable and holds the new folder's
    // name after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-sdl-XXXXXX").string();
    return ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern)
                                                : std::filesystem::temp_directory_path();
}

class OffscreenFrameTest : public ::testing::Test {
  protected:
    OffscreenFrameTest()
        : folder(TempFolder()),
          resources(folder),
          canvas(FontLibrary::Shared()),
          root(std::make_shared<ui::Canvas>("root")) {}
    ~OffscreenFrameTest() override { std::filesystem::remove_all(folder); }

    void Draw() { canvas.Draw({root.get()}, resources); }

    // A picture file of one colour under the asset folder.
    void MakePicture(const std::string& path, Uint32 argb) {
        // Elements name a picture without its .png, and the path may hold subfolders, which
        // IMG_SavePNG does not create.
        std::filesystem::create_directories((folder / path).parent_path());
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        // The surface is ARGB8888, so argb is already the pixel value and needs no SDL_MapRGBA.
        SDL_FillRect(surface, nullptr, argb);
        IMG_SavePNG(surface, (folder / (path + ".png")).string().c_str());
        SDL_FreeSurface(surface);
    }

    // Members are built in this order: resources takes folder, so folder must stay above it.
    std::filesystem::path folder;
    Resources resources;
    OffscreenCanvas canvas;
    std::shared_ptr<ui::Canvas> root;
};

TEST_F(OffscreenFrameTest, AFrameWithPanelsPicturesAndTextIsNotBlank) {
    ASSERT_TRUE(canvas.Ready());
    auto panel = root->Add<ui::Panel>("panel", Rect{0, 0, 720, 200});
    panel->color = Color::Hex(0x802020);
    auto text = root->Add<ui::Text>("title", Rect{40, 300, 640, 80}, "Bloodspire");
    text->style.size = 48;
    root->Add<ui::Image>("missing", Rect{100, 600, 200, 200})->picture = "Images/None/none";
    Draw();

    const Rgb fill = Split(canvas.PixelAt(360, 100));
    EXPECT_EQ(fill.r, 0x80);
    EXPECT_EQ(fill.g, 0x20);
    EXPECT_GT(DifferentPixels(canvas, 40, 300, 640, 80), 500) << "the title drew no glyphs";
    // The missing picture is a magenta and black checker, not nothing.
    int magenta = 0;
    // Row 700 is the middle of the picture. Every third pixel over its 200 columns makes 67
    // samples, and asking for more than 10 magenta ones leaves the size of the squares open.
    for (int x = 100; x < 300; x += 3) {
        const Rgb p = Split(canvas.PixelAt(x, 700));
        magenta += (p.r == 255 && p.g == 0 && p.b == 255) ? 1 : 0;
    }
    EXPECT_GT(magenta, 10);
    EXPECT_TRUE(canvas.SavePng(folder / "frame.png"));
    EXPECT_GT(std::filesystem::file_size(folder / "frame.png"), 1000u);
}

TEST_F(OffscreenFrameTest, TintAndOpacityBlendOverWhatIsBelow) {
    root->Add<ui::Panel>("white", Rect{0, 0, 720, 1280})->color = Color::White();
    auto veil = root->Add<ui::Panel>("veil", Rect{0, 0, 360, 1280});
    veil->color = Color::Hex(0x000000, 0.5f);
    MakePicture("Images/Test/white", 0xffffffff);
    auto image = root->Add<ui::Image>("tinted", Rect{400, 0, 100, 100});
    image->picture = "Images/Test/white";
    // A white picture takes on the tint itself, so red must drop to 0 while green stays 255.
    image->color = Color::Hex(0x00ff00);
    // A group's opacity fades what it holds.
    auto group = root->Add<ui::Group>("group", Rect{0, 600, 720, 100});
    group->SetAlpha(0.25f);
    // The panel's place is relative to its group: y 0 in a group at y 600 lands at 600, hence the
    // sample at (450, 650).
    group->Add<ui::Panel>("inside", Rect{400, 0, 100, 100})->color = Color::Black();
    Draw();

    // Half-opaque black over white leaves 255 * 0.5 = 127.5, and quarter-opaque black leaves 255 *
    // 0.75 = 191.25; the tolerance of 2 takes up rounding. The other two samples lie at x 450,
    // beyond the veil's edge at 360, so it does not darken them.
    EXPECT_NEAR(Split(canvas.PixelAt(100, 100)).r, 128, 2);
    const Rgb tinted = Split(canvas.PixelAt(450, 50));
    EXPECT_EQ(tinted.r, 0);
    EXPECT_EQ(tinted.g, 255);
    EXPECT_NEAR(Split(canvas.PixelAt(450, 650)).r, 191, 2);
}

TEST_F(OffscreenFrameTest, TheHitFlashCoversTheWholeCanvasAtItsOpacity) {
    root->Add<ui::Panel>("black", Rect{0, 0, 720, 1280})->color = Color::Black();
    auto flash = root->Add<ui::Flash>("flash");
    Draw();
    EXPECT_EQ(canvas.PixelAt(360, 640) & 0xffffff, 0u);  // at rest it is clear
    // Over black, red shows the opacity directly: 255 * 100 / 255 = 100. The corners are sampled
    // because the flash is given no rectangle here and must still reach them.
    flash->SetAlpha(100.0f / 255.0f);
    Draw();
    for (const SDL_Point p : {SDL_Point{0, 0}, SDL_Point{719, 1279}, SDL_Point{360, 640}}) {
        const Rgb pixel = Split(canvas.PixelAt(p.x, p.y));
        EXPECT_NEAR(pixel.r, 100, 2);
        EXPECT_EQ(pixel.g, 0);
    }
}

TEST_F(OffscreenFrameTest, PicturesAndGlyphsAreMadeOnceAndReused) {
    MakePicture("Images/Test/red", 0xffff0000);
    for (int i = 0; i < 5; ++i) {
        root->Add<ui::Image>("red" + std::to_string(i), Rect{i * 100.0f, 0, 90, 90})->picture =
            "Images/Test/red";
    }
    root->Add<ui::Text>("line", Rect{0, 200, 720, 60}, "勇者の塔 climbs 勇者");
    Draw();
    EXPECT_EQ(canvas.Renderer().Pictures().LoadedCount(), 1);
    EXPECT_EQ(Split(canvas.PixelAt(45, 45)).r, 255);
    const long long glyphs = canvas.Renderer().Atlas().RasterisedCount();
    // "勇者" twice and the space twice: each distinct character once.
    EXPECT_EQ(glyphs, 11);
    Draw();
    Draw();
    EXPECT_EQ(canvas.Renderer().Atlas().RasterisedCount(), glyphs);
    EXPECT_EQ(canvas.Renderer().Pictures().LoadedCount(), 1);
}

TEST_F(OffscreenFrameTest, TheRevealShowsOnlyTheFirstCharacters) {
    auto text = root->Add<ui::Text>("message", Rect{0, 0, 720, 200}, "AB\nCD");
    text->style.size = 60;
    text->visibleCharacters = 0;
    Draw();
    EXPECT_EQ(DifferentPixels(canvas, 0, 0, 720, 200), 0);
    // Three code points: "A", "B" and the line feed; "C" waits.
    text->visibleCharacters = 3;
    Draw();
    const float line = canvas.Metrics().LineHeight("en", 60);
    // Only the first line may hold ink. The 2 rows skipped below it leave room for edges that fall
    // between pixels; the rows after them must stay blank.
    EXPECT_GT(DifferentPixels(canvas, 0, 0, 720, static_cast<int>(line)), 100);
    EXPECT_EQ(DifferentPixels(canvas, 0, static_cast<int>(line) + 2, 720, 100), 0);
}

TEST(GlyphAtlasTest, AFullAtlasStartsOverAndStillDrawsEveryGlyph) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    FontLibrary& fonts = *FontLibrary::Shared();
    {
        GlyphAtlas atlas(renderer, fonts, 64);  // a few glyphs per page
        // 200 different characters at size 40 cannot fit in eight 64 x 64 pages, so the atlas has
        // to clear itself on the way. Each glyph is checked before the next Get, which may clear
        // it.
        for (char32_t c = U'一'; c < U'一' + 200; ++c) {
            const GlyphAtlas::Glyph& glyph = atlas.Get(fonts.FaceFor("zh", c), c, 40);
            EXPECT_NE(glyph.texture, nullptr) << static_cast<unsigned>(c);
            EXPECT_GT(glyph.source.w, 0);
        }
        EXPECT_GT(atlas.ClearCount(), 0);
        EXPECT_LE(atlas.PageCount(), 8);
    }
    // The atlas has gone out of scope by now. Its textures belong to the renderer, which frees
    // them when destroyed, so the atlas must go first; the surface drawn on goes last.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(OffscreenLetterboxTest, TheCanvasIsFittedWithBlackBarsAndNothingDrawsOnThem) {
    struct Case {
        const char* name;
        int w, h;
        SDL_Point bar;     // a pixel on a bar
        SDL_Point inside;  // a pixel well inside the canvas
    };
    // The sample points follow from fitting 720 x 1280 by the smaller ratio. In the wide window
    // the height rules: 900 / 1280 gives a canvas about 506 pixels wide, which leaves x 50 on a
    // bar and x 800 inside.
    const Case cases[] = {{"wide", 1600, 900, {50, 450}, {800, 450}},
                          {"tall", 720, 1600, {360, 50}, {360, 800}},
                          {"square", 1000, 1000, {50, 500}, {500, 500}}};
    Resources resources(std::filesystem::temp_directory_path());
    auto root = std::make_shared<ui::Canvas>("root");
    // Wider than the canvas: the part past its edges must not reach the bars.
    root->Add<ui::Panel>("fill", Rect{-500, -500, 1720, 2280})->color = Color::Hex(0x3060c0);
    for (const Case& c : cases) {
        OffscreenCanvas canvas(FontLibrary::Shared(), c.w, c.h);
        canvas.Draw({root.get()}, resources);
        EXPECT_EQ(canvas.PixelAt(c.bar.x, c.bar.y) & 0xffffff, 0u) << c.name;
        EXPECT_EQ(canvas.PixelAt(c.inside.x, c.inside.y) & 0xffffff, 0x3060c0u) << c.name;
    }
}

TEST(RenderToPngTest, WritesAPictureOfTheCanvasesAndRefusesAnUnwritablePath) {
    Resources resources(std::filesystem::temp_directory_path());
    auto root = std::make_shared<ui::Canvas>("root");
    root->Add<ui::Panel>("fill", Rect{0, 0, 720, 1280})->color = Color::Hex(0x204080);
    const std::filesystem::path file = TempFolder() / "shot.png";
    ASSERT_TRUE(RenderToPng({root.get()}, resources, file));
    // Reading the file back shows it is a PNG that decodes, at the canvas's own size, which the
    // return value alone does not.
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);
    SDL_FreeSurface(shot);
    std::filesystem::remove_all(file.parent_path());
    EXPECT_FALSE(RenderToPng({root.get()}, resources, "/nonexistent-folder/shot.png"));
}

}  // namespace
}  // namespace bs::sdl

#endif  // BLOODSPIRE_HAVE_SDL
