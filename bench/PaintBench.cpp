// Figures: the cost of one brush stamp into a lawn's cut mask (a 32 × 32-texel brush, and the
// mower's, into a 512 × 512 R8 mask), and the cost of reading the mowed share — the O(1) running mean against
// the full copy / dispatch / read-back / sum it stands in for.
//
// Measured (RelWithDebInfo on the shared build machine, pinned to one core, medians of 5:
// `taskset -c 3 build/mowhouse_bench --benchmark_filter=Paint --benchmark_repetitions=5`):
//   BM_PaintStampRound32      ~4.5 µs per stamp   (hard round brush, max blend, running sums kept;
//                                                  5.2 µs before rows were clipped to the disc)
//   BM_PaintStampTexture32    ~19 µs per stamp    (soft 32 × 32 texture brush turned 30°: a larger
//                                                  footprint and four bilinear reads per texel)
//   BM_PaintStampMowerBrush   ~20 µs per stamp    (the mower's soft 83-texel brush; 29 µs before)
//   BM_PaintStampThenRecount  ~115 µs per stamp   (the simpler way to keep the mean: re-sum all
//                                                  262144 texels after each stamp; ~21× the stamp alone)
//   BM_PaintMeanRunningSum    ~2 ns per read
//   BM_PaintMeanFullPath      ~2.5 ms per read    (copy, 64 × 64 groups of 8 × 8 threads, read-back
//                                                  of 262144 floats, float sum; ~10^6× the running mean)
// Then with mask rows written 16 bytes at a time without a test per texel and the core table kept
// between stamps, instructions per stamp by callgrind (old and new; wall-clock medians swung by
// half at a load of 34): Round32 54.5k → 38.0k, Texture32 170k → 158k, MowerBrush 261k → 179k
// (wall-clock 27.6–42.6 → 21.1–21.2 µs).
// One stamp per mower per frame costs well under 0.1 % of a 60 Hz frame. The full measurement
// takes 2.5 ms per patch, so a garden of several patches measured every step would eat most of
// a frame; the running mean reads the same value for nothing.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Brush.h"
#include "platform/render/ComputeShader.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsBuffer.h"
#include "platform/render/KernelArgs.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

using namespace platform;

namespace {

constexpr int kMask = 512;
constexpr float kPatch = 10;                     // world units across
constexpr float kBrush = 32.0f * kPatch / kMask; // 32 texels in world units

// A 10 × 10 lawn patch with a 512 × 512 R8 cut mask, and stamp points spread over it.
struct Lawn {
    Scene scene{2, "Bench"};
    PaintCanvas* canvas = nullptr;
    std::vector<Vector3> points;

    Lawn() {
        Log::SetEcho(false);
        Scene::SetActive(&scene);
        SceneObject& patch = SceneObject::Create("Patch");
        patch.AddComponent<MeshFilter>(PrimitiveMesh::Plane(kPatch, 8));
        patch.AddComponent<MeshRenderer>(Material::Create({.shader = "Blades"}));
        canvas = &patch.AddComponent<PaintCanvas>(PaintCanvasDef{
            .textureSlot = "_CoverMask", .width = kMask, .height = kMask, .format = TextureFormat::R8});
        std::mt19937 random(1);
        std::uniform_real_distribution<float> along(-kPatch / 2, kPatch / 2);
        for (int i = 0; i < 1024; ++i)
            points.push_back({along(random), 0, along(random)});
    }
    ~Lawn() { Scene::SetActive(nullptr); }
};

std::shared_ptr<Texture2D> SoftDisc() {
    auto disc = Texture2D::Create(32, 32, TextureFormat::R8);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float d = glm::length(Vector2{x + 0.5f - 16, y + 0.5f - 16}) / 16;
            disc->SetPixel(x, y, {std::max(0.0f, 1 - d * d), 0, 0, 1});
        }
    }
    return disc;
}

void StampLoop(benchmark::State& state, const Brush& brush, bool recount) {
    Lawn lawn;
    std::size_t i = 0;
    std::uint64_t total = 0;
    for (auto _ : state) {
        lawn.canvas->Paint(brush, lawn.points[i++ % lawn.points.size()]);
        if (recount) {
            total = 0;
            for (std::uint8_t v : lawn.canvas->texture()->texels())
                total += v;
            benchmark::DoNotOptimize(total);
        }
    }
    state.counters["mean"] = lawn.canvas->texture()->ChannelMean(0);
}

void BM_PaintStampRound32(benchmark::State& state) {
    StampLoop(state, Brush{.size = kBrush, .blend = BlendMode::Maximum}, false);
}
BENCHMARK(BM_PaintStampRound32);

void BM_PaintStampTexture32(benchmark::State& state) {
    StampLoop(state,
              Brush{.texture = SoftDisc(), .size = kBrush, .rotation = 30, .blend = BlendMode::Maximum},
              false);
}
BENCHMARK(BM_PaintStampTexture32);

// The character's mower brush as the garden sets it (1.3 units, hardness 0.8, at the lawn's 64
// texels a unit): about 83 texels across, a soft rim around a fully cut core.
void BM_PaintStampMowerBrush(benchmark::State& state) {
    StampLoop(state, Brush{.size = 83.0f * kPatch / kMask, .hardness = 0.8f, .blend = BlendMode::Maximum},
              false);
}
BENCHMARK(BM_PaintStampMowerBrush);

void BM_PaintStampThenRecount(benchmark::State& state) {
    StampLoop(state, Brush{.size = kBrush, .blend = BlendMode::Maximum}, true);
}
BENCHMARK(BM_PaintStampThenRecount);

void BM_PaintMeanRunningSum(benchmark::State& state) {
    Lawn lawn;
    for (const Vector3& p : lawn.points)
        lawn.canvas->Paint(Brush{.size = kBrush}, p);
    for (auto _ : state)
        benchmark::DoNotOptimize(lawn.canvas->texture()->ChannelMean(0));
}
BENCHMARK(BM_PaintMeanRunningSum);

void BM_PaintMeanFullPath(benchmark::State& state) {
    Lawn lawn;
    for (const Vector3& p : lawn.points)
        lawn.canvas->Paint(Brush{.size = kBrush}, p);
    auto shader = ComputeShader::Register(
        "BenchMeasure", {{.name = "CSMain",
                          .textures = {"Input"},
                          .buffers = {"diffSum"},
                          .floats = {"resolution"},
                          .body = [](const KernelArgs& args, UInt3 id) {
                              const auto row = static_cast<std::size_t>(args.floatValue(0));
                              args.buffer(0).Store<float>(id.y * row + id.x,
                                                          args.texture(0).GetPixel(int(id.x), int(id.y)).r);
                          }}});
    const int kernel = shader->FindKernel("CSMain");
    const auto& mask = lawn.canvas->texture();
    auto sum = GraphicsBuffer::Create({.count = kMask * kMask, .stride = 4});
    std::vector<float> results(static_cast<std::size_t>(kMask) * kMask);
    for (auto _ : state) {
        auto copy = RenderTexture::GetTemporary(
            {.width = kMask, .height = kMask, .format = TextureFormat::R8, .enableRandomWrite = true});
        Graphics::CopyTexture(*mask, *copy);
        shader->SetBuffer(kernel, "diffSum", sum);
        shader->SetFloat("resolution", float(kMask));
        shader->SetTexture(kernel, "Input", copy);
        shader->Dispatch(kernel, kMask / 8, kMask / 8, 1);
        sum->GetData(std::span<float>(results));
        RenderTexture::ReleaseTemporary(copy);
        float total = 0;
        for (float r : results)
            total += r;
        benchmark::DoNotOptimize(total / float(results.size()));
    }
}
BENCHMARK(BM_PaintMeanFullPath)->Unit(benchmark::kMillisecond);

} // namespace
