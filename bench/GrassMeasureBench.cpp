// Figure: what measuring the mowed share of a garden costs per physics step — 12 patches with
// 512 × 512 one-byte cut masks, 4 mowers stamping a 1-unit brush each step — the game's way
// (the mask's running sum) against the kernel's copy / dispatch / read-back / sum, both in the
// same run and on the same masks. Each step the two must agree (to float rounding) or the run
// stops with an error.
//
// Counters, per step: `stamps_us` the 4 stamps, `runningSum_us` and `reference_us` the 12
// measurements each way, `ratio` reference / running sum of the measurements (goal ≥ 100),
// `stepRatio` the same with the stamps counted on both sides.
//
// Measured (RelWithDebInfo on the shared build machine, medians of 3:
// `build/mowhouse_bench --benchmark_filter=GrassMeasure --benchmark_repetitions=3`), a third
// of each mowed patch cut:
//   stamps_us ~82, runningSum_us ~0.6 (mostly the clock read around it), reference_us ~31000;
//   ratio ~5×10^4, stepRatio ~380.
// The kernel's way would take two frames' time for each step; the running sum makes measuring
// vanish next to the stamps.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "Garden/Scripts/CutMeasureKernel.h"
#include "Garden/Scripts/GrassShader.h"
#include "Garden/Scripts/ReferenceCutMeasurement.h"
#include "Garden/Scripts/RunningSumCutMeasurement.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Brush.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderTexture.h"

using namespace platform;

namespace {

constexpr int kPatches = 12;
constexpr int kMowers = 4;
constexpr int kMask = 512;
constexpr float kPatch = 10; // world units across
constexpr float kSpacing = 12;

// A row of patches 12 units apart along x, each with its cut mask, and mowers going up and
// down their own patch in lanes, as a mower mows a lawn.
struct Garden {
    Scene scene{2, "Bench"};
    std::vector<PaintCanvas*> canvases;
    std::vector<Vector3> mowers;
    int step = 0;

    Garden() {
        Log::SetEcho(false);
        Scene::SetActive(&scene);
        const auto grass = Material::Create({.name = "Grass", .shader = GrassShader::Register().name()});
        for (int i = 0; i < kPatches; ++i) {
            SceneObject& patch = SceneObject::Create("Patch " + std::to_string(i));
            patch.transform().SetPosition({kSpacing * static_cast<float>(i), 0, 0});
            patch.AddComponent<MeshFilter>(PrimitiveMesh::Plane(kPatch, 8));
            patch.AddComponent<MeshRenderer>(grass);
            canvases.push_back(&patch.AddComponent<PaintCanvas>(PaintCanvasDef{
                .textureSlot = "_NoGrassTex", .width = kMask, .height = kMask, .format = TextureFormat::R8}));
        }
        mowers.resize(kMowers);
    }
    ~Garden() { Scene::SetActive(nullptr); }

    /// Mower m mows patch 3m: lanes a unit apart, 0.1 units a step (5 units a second).
    void Stamp(const Brush& brush) {
        for (int m = 0; m < kMowers; ++m) {
            const int along = (step + 37 * m) % 100, lane = (step + 37 * m) / 100 % 10;
            const float z = -4.95f + 0.1f * static_cast<float>(lane % 2 == 0 ? along : 99 - along);
            const int patch = 3 * m;
            mowers[m] = {kSpacing * static_cast<float>(patch) - 4.5f + static_cast<float>(lane), 0, z};
            (void)canvases[patch]->Paint(brush, mowers[m]);
        }
        ++step;
    }
};

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_GrassMeasureBothWays(benchmark::State& state) {
    Garden garden;
    const Brush brush{.size = 1, .blend = BlendMode::Maximum};
    const auto shader = RegisterCutMeasureKernel();
    RunningSumCutMeasurement runningSum;
    std::vector<std::unique_ptr<ReferenceCutMeasurement>> references;
    std::vector<std::shared_ptr<Texture>> masks;
    for (PaintCanvas* canvas : garden.canvases) {
        references.push_back(std::make_unique<ReferenceCutMeasurement>(shader, kMask, kMask));
        masks.push_back(canvas->texture());
    }
    // Start from a garden that is partly mowed, as most of a level is.
    for (int i = 0; i < 300; ++i)
        garden.Stamp(brush);

    Clock::duration stamps{}, fast{}, reference{};
    std::vector<float> fastShares(kPatches), referenceShares(kPatches);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        garden.Stamp(brush);
        const auto t1 = Clock::now();
        for (int p = 0; p < kPatches; ++p)
            fastShares[p] = runningSum.Measure(masks[p]);
        const auto t2 = Clock::now();
        for (int p = 0; p < kPatches; ++p)
            referenceShares[p] = references[p]->Measure(masks[p]);
        const auto t3 = Clock::now();
        stamps += t1 - t0;
        fast += t2 - t1;
        reference += t3 - t2;
        benchmark::DoNotOptimize(fastShares.data());
        benchmark::DoNotOptimize(referenceShares.data());
        for (int p = 0; p < kPatches; ++p) {
            if (std::abs(fastShares[p] - referenceShares[p]) > 1e-6f) {
                state.SkipWithError("the running sum and the kernel disagree");
                return;
            }
        }
    }
    const double steps = static_cast<double>(state.iterations());
    const double stampsUs = Microseconds(stamps) / steps, fastUs = Microseconds(fast) / steps,
                 referenceUs = Microseconds(reference) / steps;
    state.counters["stamps_us"] = stampsUs;
    state.counters["runningSum_us"] = fastUs;
    state.counters["reference_us"] = referenceUs;
    state.counters["ratio"] = referenceUs / fastUs;
    state.counters["stepRatio"] = (stampsUs + referenceUs) / (stampsUs + fastUs);
    state.counters["mowed"] = fastShares[0];
}
BENCHMARK(BM_GrassMeasureBothWays)->Unit(benchmark::kMillisecond);

} // namespace
