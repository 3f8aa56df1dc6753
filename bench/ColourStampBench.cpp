// Figures: one brush stamp into a colour (RGBA8) surface whose change counter watches it, as the
// chores paint: the mop's hard 0.45-unit brush replacing dirt with a clean look on a floor of 20
// texels a unit (9 texels across), and a soft round brush three times as wide in alpha blend.
//
//   taskset -c 3 build/mowhouse_bench --benchmark_filter=ColourStamp --benchmark_repetitions=5
//
// Measured (RelWithDebInfo, shared build machine, instructions per stamp by callgrind, which a
// busy machine does not disturb): Mop 33.7k, Soft 168k. Building each row first and writing it
// in one pass, as masks are written, took 17.8k and 134k instructions but ran 15 to 60 % slower
// in wall-clock time (a second pass over four channels), so colour stamps write texel by texel.

#include <benchmark/benchmark.h>

#include <glm/mat2x2.hpp>
#include <random>
#include <vector>

#include "platform/render/Brush.h"
#include "platform/render/Texture2D.h"
#include "platform/render/detail/BrushStamp.h"

using namespace platform;

namespace {

constexpr int kFloor = 200; // texels a side: a 10 × 10 room at 20 texels a unit

void StampColour(benchmark::State& state, const Brush& brush) {
    auto floor = Texture2D::Create(kFloor, kFloor, TextureFormat::RGBA8);
    floor->Fill({0.45f, 0.35f, 0.2f, 1}); // dirt
    // The change counter's watch: clean within 0.1 of white.
    floor->WatchDifference({.target = {255, 255, 255, 0}, .limit = 25});
    const glm::mat2 uvPerWorld{{1.0f / 10, 0}, {0, 1.0f / 10}};
    std::mt19937 random(1);
    std::uniform_real_distribution<float> along(0, 1);
    std::vector<Vector2> points(1024);
    for (auto& p : points)
        p = {along(random), along(random)};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(detail::StampBrush(*floor, brush, points[i++ % points.size()], uvPerWorld));
    state.counters["differing"] = static_cast<double>(floor->differingTexels());
}

void BM_ColourStampMop(benchmark::State& state) {
    StampColour(state, Brush{.size = 0.45f, .color = {1, 1, 1, 0}, .blend = BlendMode::Replace});
}
BENCHMARK(BM_ColourStampMop);

void BM_ColourStampSoft(benchmark::State& state) {
    StampColour(state, Brush{.size = 1.35f, .hardness = 0.5f, .color = {0.30f, 0.62f, 0.24f, 1}});
}
BENCHMARK(BM_ColourStampSoft);

} // namespace
