// The shell's per-message costs: a text lookup by key, and laying out a full message-window text.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/master_data.h"
#include "platform/text_layout.h"
#include "shell/language_manager.h"
#include "shell/shell_layout.h"

namespace bs {
namespace {

// The tables are loaded once, on the first call, and shared after that; calling this before the
// timed loop keeps the file reading out of the measurement. The folder is worked out from this
// source file's path, so the source tree must still be in place at run time.
const MasterData& ShippedTables() {
    static const MasterData data = [] {
        MasterData loaded;
        loaded.Load(std::filesystem::path(__FILE__).parent_path().parent_path() / "content" /
                    "tables");
        return loaded;
    }();
    return data;
}

void BM_GetStringByKey(benchmark::State& state) {
    LanguageManager language(ShippedTables());
    language.currentLanguage = Language::FR;
    int key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(language.GetString(static_cast<StringKey>(key)));
        // 97 is prime, so the walk 0, 97, 194 and on reaches every key before repeating, unless
        // the count is a multiple of 97.
        key = (key + 97) % kStringKeyCount;
    }
}
BENCHMARK(BM_GetStringByKey);

void BM_LayoutFullMessageWindow(benchmark::State& state) {
    const ApproximateFontMetrics metrics;
    TextStyle style;
    style.fontKey = "ja";
    style.size = layout::kMessageText.size;
    const Rect box = layout::kMessageText.rect;
    const std::string text =
        "塔の奥から冷たい風が吹いてくる。騎士は剣を握り直し、暗い回廊の先を見据えた。"
        "\n足元の石畳には古い血の跡が続いている。";
    for (auto _ : state) {
        benchmark::DoNotOptimize(LayoutText(metrics, text, style, {box.w, box.h}));
    }
}
BENCHMARK(BM_LayoutFullMessageWindow);

}  // namespace
}  // namespace bs
