// Figures: what the floor choice view costs a frame of the garden scene. Closed (as it will
// wait in a house level until the floor zone opens it) against the same garden without it, the
// simpler method: headless, where it is only its per-frame checks and its pointer in the
// physics world. Open and spinning in a 540×960 window drawn by the OpenGL back end under Mesa's
// software renderer, with frames per second and draw calls per frame, against the window frame
// with the view closed and without it. The window figures need a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/mowhouse_bench --benchmark_filter=Fortune
#include <benchmark/benchmark.h>

#include <memory>

#include "UiBenchWindow.h"
#include "_Behavioral/FortuneWheelMesh.h"
#include "_Managers/SceneSystem.h"
#include "content/renovation/FortuneView.h"
#include "content/scenes/GardenPlay.h"
#include "content/scenes/GardenScenery.h"
#include "content/scenes/GardenStage.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderModule.h"

using namespace platform;

namespace {

enum class View { None, Closed, Spinning };

void RunGarden(benchmark::State& state, bool window, View view) {
    Log::SetEcho(false);
    uibench::BenchWindow shown;
    if (window) {
        shown = uibench::OpenBenchWindow(state);
        if (!shown.window) return;
    }
    {
        Engine engine;
        StandardModules modules = AddStandardModules(engine, std::move(shown.backend));
        modules.input.SetScreenSize(540, 960);
        renovation::FortuneView fortune;
        for (int i = 0; i < 3; ++i)
            engine.scenes().Add(
                "Garden", i < 2 ? SceneList::Builder{} : [&fortune, view](Scene& s) {
                    s.CreateObject("SceneSystem").AddComponent<SceneSystem>().sceneType = SceneTypes::Game;
                    BuildGardenScenery(s);
                    BuildGardenPlay(s, BuildGardenStage(s));
                    if (view != View::None) fortune = renovation::BuildFortuneView(s);
                });
        engine.Start(2);
        if (view == View::Spinning) renovation::OpenFortuneView(fortune);
        engine.RunFor(1);
        int frame = 0;
        for (auto _ : state) {
            // A new spin every 4 s keeps the wheel turning through the measurement.
            if (view == View::Spinning && frame++ % 240 == 0) fortune.wheel->SpinWheel(5, 3, 6);
            engine.Frame();
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        if (window) state.counters["drawCalls"] = modules.render.lastFrame().drawCalls;
    }
}

void BM_FortuneClosedHeadless(benchmark::State& state) { RunGarden(state, false, View::Closed); }
void BM_FortuneNoneHeadless(benchmark::State& state) { RunGarden(state, false, View::None); }
void BM_FortuneSpinningWindow(benchmark::State& state) { RunGarden(state, true, View::Spinning); }
void BM_FortuneClosedWindow(benchmark::State& state) { RunGarden(state, true, View::Closed); }
void BM_FortuneNoneWindow(benchmark::State& state) { RunGarden(state, true, View::None); }

} // namespace

BENCHMARK(BM_FortuneClosedHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FortuneNoneHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FortuneSpinningWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FortuneClosedWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FortuneNoneWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
