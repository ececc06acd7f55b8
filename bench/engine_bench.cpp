// The engine's own costs: one headless frame of a busy screen, and stepping many routines.

#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene.h"
#include "platform/ui/painter.h"

namespace bs {
namespace {

// Measures two costs: a frame and paint of a mixed grid of elements, and one step over a crowd of
// routines that all stay waiting. The behaviour fills the scene's canvas when it awakes, the
// engine runs frames over it, and the painter then sends its drawing to a renderer that only
// counts. The routine benchmark needs no engine: it starts its routines on a runner of its own and
// steps that directly.
class FiftyElements : public Behaviour {
  protected:
    void Awake() override {
        ui::Canvas& canvas = GetScene().Canvas();
        for (int i = 0; i < 50; ++i) {
            // Five columns, with i / 5 divided as integers to give the row: element 7 lands in
            // column 2, row 1, at x 280, y 120. The last, 49, starts at 560, 1080.
            const Rect rect{static_cast<float>(i % 5) * 140.0f, static_cast<float>(i / 5) * 120.0f,
                            130, 100};
            const std::string id = "element." + std::to_string(i);
            // The remainder interleaves the kinds: 13 buttons, 13 texts, 12 panels and 12 images.
            switch (i % 4) {
                case 0:
                    canvas.Add<ui::Button>(id, rect, "Command");
                    break;
                case 1:
                    canvas.Add<ui::Text>(id, rect, "The knight climbs.")->bestFit = true;
                    break;
                case 2:
                    canvas.Add<ui::Panel>(id, rect);
                    break;
                default:
                    canvas.Add<ui::Image>(id, rect)->picture = "Images/UI/Frame";
                    break;
            }
        }
    }
};

// Draws nothing but walks the whole tree as a real renderer would.
class NullRenderer final : public Renderer {
  public:
    void FillRect(const Rect&, Color) override { ++calls; }
    void DrawPicture(const Picture&, const Rect&, Color) override { ++calls; }
    void DrawText(const TextLayout& layout, std::string_view, Vec2, Color, int) override {
        // Text counts by glyph, so an empty layout adds nothing while any other drawing call adds
        // one.
        calls += static_cast<long>(layout.glyphs.size());
    }
    void DrawOutline(const Rect&, Color, float) override { ++calls; }
    long calls = 0;
};

DeviceInfo BenchDevice() {
    DeviceInfo device;
    device.dataFolder = "/tmp";
    device.assetFolder = BLOODSPIRE_ASSET_DIR;
    return device;
}

void BM_HeadlessFrameFiftyElements(benchmark::State& state) {
    HeadlessBackend backend;
    Engine engine(BenchDevice(), backend, std::make_unique<VirtualClock>());
    engine.Scenes().Register("Main", [](Scene& scene) { scene.Create<FiftyElements>(); });
    engine.Scenes().Load("Main");
    engine.Scenes().ApplyRequests();
    // One frame before the loop keeps first-frame work out of the measurement.
    engine.Frame();
    NullRenderer renderer;
    for (auto _ : state) {
        engine.Frame();
        // The headless backend shows nothing; paint too, so the cost of a drawn frame shows.
        ui::Paint(engine.Canvases(), renderer, engine.GetResources(), backend.Metrics(), nullptr);
    }
    // Uses the count after the loop, so the compiler cannot discard the counting as dead work.
    benchmark::DoNotOptimize(renderer.calls);
}
BENCHMARK(BM_HeadlessFrameFiftyElements);

// The flag is held by reference across the suspension, so the caller's variable must outlive every
// step of the routine; a temporary would dangle.
Routine WaitForFlag(const bool& flag) {
    co_await Until([&flag] { return flag; });
}

Routine WaitForTime() {
    // Far beyond reach: at 1/60 a step, 1e9 takes 6e10 steps.
    co_await Wait(1e9);
}

void BM_StepThousandWaitingRoutines(benchmark::State& state) {
    RoutineRunner runner;
    const bool flag = false;
    for (int i = 0; i < 1000; ++i) {
        // Even indices wait on the flag, which stays false, and odd ones on time, 500 of each.
        // None finishes, so every step meets the full thousand.
        runner.Start(nullptr, i % 2 == 0 ? WaitForFlag(flag) : WaitForTime());
    }
    for (auto _ : state) {
        runner.Step(1.0 / 60.0);
    }
    // An item is one routine stepped once: 200 iterations count as 200,000 items.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_StepThousandWaitingRoutines);

}  // namespace
}  // namespace bs
