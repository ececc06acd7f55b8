// Allocations per frame, counted by this program's own operator new: a steady frame (the battle
// screen waiting for the knight's command, nothing moving) should allocate nothing; a frame of a
// whole battle is given beside it for scale.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "battle_fixture.h"

namespace {

// Every allocation of the program, the benchmarks' own included (the count is read around the
// frames only). One counter for the process: this file alone replaces operator new.
long long g_allocations = 0;

void* Allocate(std::size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++g_allocations;
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace {

// The knight's turn in an endless battle, the game quiet and waiting: frame after frame.
void BM_AllocationsPerSteadyFrame(benchmark::State& state) {
    bench::BattleBench bench(bs::SaveMedium::Memory, bs::PrefsFile::Durability::Synced);
    bench.StartEndless(1);
    bs::Engine& engine = bench.GetEngine();
    if (!engine.IsQuiet()) {
        state.SkipWithError("the battle screen is not quiet");
        return;
    }
    engine.Frame();  // anything kept from frame to frame is made by now
    long long frames = 0;
    const long long before = g_allocations;
    for (auto _ : state) {
        engine.Frame();
        ++frames;
    }
    state.counters["allocations/frame"] =
        static_cast<double>(g_allocations - before) / static_cast<double>(std::max(frames, 1LL));
}
BENCHMARK(BM_AllocationsPerSteadyFrame)->Unit(benchmark::kMicrosecond);

// Whole battles against enemy 1: the frames that play the commands, their words and saves.
void BM_AllocationsPerBattleFrame(benchmark::State& state) {
    bench::BattleBench bench(bs::SaveMedium::Memory, bs::PrefsFile::Durability::Synced);
    bench::BattleFigures figures;
    const long long before = g_allocations;
    for (auto _ : state) {
        if (auto error = bench.Fight(1, figures)) {
            state.SkipWithError(error->c_str());
            return;
        }
    }
    const double frames = static_cast<double>(std::max(figures.frames, 1LL));
    state.counters["allocations/frame"] = static_cast<double>(g_allocations - before) / frames;
    state.counters["allocations/battle"] = static_cast<double>(g_allocations - before) /
                                           static_cast<double>(std::max(figures.battles, 1LL));
}
BENCHMARK(BM_AllocationsPerBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
