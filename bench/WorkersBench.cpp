// Figures: a headless minute of the garden scene (3,600 frames of 1/60 s, 3,000 physics steps)
// with John, Sara and Adam hired and the character standing at the gate, against the same
// minute without workers. The workers walk their tours, their mowers stamp the cut masks and
// the patches measure what they cut. Goal: the minute with three workers in under 0.3 s of
// wall time on one core (200 × real time).
//
// Counters: `minute_ms` the whole minute, `perStep_us` what the workers add to one physics step
// (their agents, painting and the measurement of the masks they change: the difference to the
// minute without them, over its 3,000 steps), `frame_us` one whole headless frame of the minute
// with them (3,600 frames), `bales` the bales the minute made.
//
// Measured (RelWithDebInfo on the shared build machine, one core, medians of 3:
// `taskset -c 7 build/mowhouse_bench --benchmark_filter=Workers --benchmark_repetitions=3`):
//   minute_ms 208 to 243 over four runs (goal < 300), idleMinute_ms 42 to 54, perStep_us 53 to
// 66, frame_us 58 to 68, bales 114, with the machine's load average between 23 and 35 on its 15
// cores, and the meadow's and the orchard's gardens built and hidden beside the lawn's.
// A profile of the minute puts a quarter of it in the brush stamps (three mowers, one 83-texel
// disc a frame each) and about a third in the headless render pass over the renderers, which
// the workers' figures and their 114 bales add to.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "_Statics/EventManager.h"
#include "content/BuildList.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "platform/core/SceneList.h"
#include "platform/store/Preferences.h"

namespace {

constexpr double kMinute = 60;
constexpr double kStepsInAMinute = 60 / 0.02;
constexpr double kFramesInAMinute = 60 * 60;

long Bales() {
    const auto& lines = platform::Log::Lines();
    return static_cast<long>(
        std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "CIMMM"; }));
}

/// Wall seconds of one headless minute of the garden with `workers` hired (0 to 3).
double Minute(benchmark::State& state, int workers, long& bales) {
    state.PauseTiming();
    platform::Log::SetEcho(false);
    platform::Log::Clear();
    EventManager::ClearAll();
    auto engine = std::make_unique<platform::Engine>();
    platform::AddStandardModules(*engine);
    AddBuildScenes(engine->scenes());
    engine->Start(2);
    engine->Frame();
    const char* keys[] = {"JohnWorkerCount", "SaraWorkerCount", "AdamWorkerCount"};
    for (int i = 0; i < 3; ++i)
        platform::Preferences::SetInt(keys[i], i < workers ? 1 : 0);
    platform::SceneList::LoadScene(2); // hired workers come back at a load
    engine->Frame();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    engine->RunFor(kMinute);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    bales = Bales();
    engine.reset();
    EventManager::ClearAll();
    state.ResumeTiming();
    return seconds;
}

void BM_WorkersHeadlessMinute(benchmark::State& state) {
    double with = 0, without = 0;
    long bales = 0, idleBales = 0;
    for (auto _ : state) {
        with += Minute(state, 3, bales);
        without += Minute(state, 0, idleBales);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["minute_ms"] = with / runs * 1e3;
    state.counters["idleMinute_ms"] = without / runs * 1e3;
    state.counters["perStep_us"] = (with - without) / runs / kStepsInAMinute * 1e6;
    state.counters["frame_us"] = with / runs / kFramesInAMinute * 1e6;
    state.counters["bales"] = static_cast<double>(bales);
    state.counters["idleBales"] = static_cast<double>(idleBales);
}

} // namespace

BENCHMARK(BM_WorkersHeadlessMinute)->Unit(benchmark::kMillisecond)->Iterations(3);
