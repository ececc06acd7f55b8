// Drawing through the SDL software renderer: a busy screen, and a message window of text with
// a fresh glyph atlas (the first time those glyphs are seen) and a warm one.
#ifdef BLOODSPIRE_HAVE_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/resources.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/ui/element.h"

namespace bs::sdl {
namespace {

// A picture on disk, so the screen draws real textures as well as the missing-picture checker.
std::filesystem::path PictureFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "bloodspire-render-bench";
    std::filesystem::create_directories(folder / "Images");
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0xff804020);
    IMG_SavePNG(surface, (folder / "Images" / "bench.png").string().c_str());
    SDL_FreeSurface(surface);
    return folder;
}

// Fifty elements of every kind a screen has: buttons with labels, texts, panels, pictures.
std::shared_ptr<ui::Canvas> BusyScreen() {
    auto canvas = std::make_shared<ui::Canvas>("bench");
    canvas->Add<ui::Panel>("backdrop", Rect{0, 0, 720, 1280})->color = Color::Hex(0x140c10);
    for (int i = 0; i < 49; ++i) {
        const Rect rect{static_cast<float>(i % 5) * 140.0f + 10,
                        static_cast<float>(i / 5) * 125.0f + 10, 130, 110};
        const std::string id = "element." + std::to_string(i);
        switch (i % 4) {
            case 0:
                canvas->Add<ui::Button>(id, rect, "Walk on");
                break;
            case 1:
                canvas->Add<ui::Text>(id, rect, "The knight climbs the tower.");
                break;
            case 2:
                canvas->Add<ui::Panel>(id, rect)->color = Color::Hex(0x2a2230, 0.8f);
                break;
            default:
                canvas->Add<ui::Image>(id, rect)->picture =
                    i % 8 == 3 ? "Images/bench" : "Images/none";
                break;
        }
    }
    return canvas;
}

void BM_FrameOfFiftyElements(benchmark::State& state) {
    Resources resources(PictureFolder());
    OffscreenCanvas canvas(FontLibrary::Shared());
    auto screen = BusyScreen();
    canvas.Draw({screen.get()}, resources);  // pictures and glyphs made once, as in the game
    for (auto _ : state) {
        canvas.Draw({screen.get()}, resources);
    }
}
BENCHMARK(BM_FrameOfFiftyElements)->Unit(benchmark::kMillisecond);

// The same screen in a 1920x1080 window: the bars beside the canvas black (0) or showing the
// scene's backdrop softened (1).
void BM_WideWindowFrame(benchmark::State& state) {
    Resources resources(PictureFolder());
    OffscreenCanvas canvas(FontLibrary::Shared(), 1920, 1080);
    auto screen = BusyScreen();
    auto backdrop = std::make_shared<ui::Image>("backdrop.picture", Rect{0, 0, 720, 1280});
    backdrop->picture = "Images/bench";
    backdrop->backdrop = state.range(0) == 1;
    screen->AddChild(backdrop);
    backdrop->SetAlpha(0.0f);  // drawn in the bars only, so both cases paint the same canvas
    canvas.Draw({screen.get()}, resources);
    for (auto _ : state) {
        canvas.Draw({screen.get()}, resources);
    }
}
BENCHMARK(BM_WideWindowFrame)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// A full message window: three lines at the message window's size.
const char* kMessages[] = {
    "ゴブリンが現れた！騎士は剣を構えた。ゴブリンの攻撃、騎士は120のダメージを受けた。"
    "騎士の反撃！",
    "A goblin appears! The knight draws his sword. The goblin strikes: the knight takes 120 "
    "damage.",
};
const char* kKeys[] = {"ja", "en"};

void MessageWindow(benchmark::State& state, bool cold) {
    const char* text = kMessages[state.range(0)];
    const char* key = kKeys[state.range(0)];
    TextStyle style;
    style.fontKey = key;
    style.size = 32;
    const Vec2 box{660, 130};
    auto fonts = FontLibrary::Shared();
    auto canvas = std::make_unique<OffscreenCanvas>(fonts);
    {
        const TextLayout layout = LayoutText(canvas->Metrics(), text, style, box);
        if (layout.lines.size() != 3 || layout.overflows) {
            state.SkipWithError("the message is not three lines in the box");
            return;
        }
        canvas->Renderer().DrawText(layout, key, {30, 1000}, Color::White(), -1);
    }
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            canvas = std::make_unique<OffscreenCanvas>(fonts);
            state.ResumeTiming();
        }
        const TextLayout layout = LayoutText(canvas->Metrics(), text, style, box);
        canvas->Renderer().DrawText(layout, key, {30, 1000}, Color::White(), -1);
        benchmark::DoNotOptimize(layout.glyphs.data());
    }
    state.SetLabel(key);
}

void BM_MessageWindowCold(benchmark::State& state) {
    MessageWindow(state, true);
}
void BM_MessageWindowWarm(benchmark::State& state) {
    MessageWindow(state, false);
}
BENCHMARK(BM_MessageWindowCold)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MessageWindowWarm)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bs::sdl

#endif  // BLOODSPIRE_HAVE_SDL
