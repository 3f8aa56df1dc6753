// Figures: the cost of one frame of the garden scene with the HUD on screen while the money
// counter counts up (a bank paying 25 coins every sixth frame, so the counter's text changes
// every frame), against the same scene without the HUD, the simpler method it is measured
// against: headless (update, tweens and texts only) and in a 540×960 window drawn by the
// OpenGL back end under Mesa's software renderer, with draw calls per frame. The goal: the
// HUD costs under 10 % of the window frame, and no glyph rasterised per frame. The window figures need a
// display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/mowhouse_bench --benchmark_filter=Hud
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "UiBenchWindow.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/SceneSystem.h"
#include "content/hud/HudCanvas.h"
#include "content/scenes/GardenPlay.h"
#include "content/scenes/GardenScenery.h"
#include "content/scenes/GardenStage.h"
#include "platform/app/Engine.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/TextRasterizer.h"

using namespace platform;

namespace {

void Garden(Scene& scene, bool withHud) {
    scene.CreateObject("SceneSystem").AddComponent<SceneSystem>().sceneType = SceneTypes::Game;
    BuildGardenScenery(scene);
    BuildGardenPlay(scene, BuildGardenStage(scene));
    if (withHud) BuildHud(scene);
}

void RunGarden(benchmark::State& state, bool window, bool withHud) {
    Log::SetEcho(false);
    uibench::BenchWindow shown;
    if (window) {
        shown = uibench::OpenBenchWindow(state);
        if (!shown.window) return;
    }
    std::unique_ptr<RenderBackend> backend = std::move(shown.backend);
    {
        Engine engine;
        engine.AddModule(std::make_unique<InputSystem>()).SetScreenSize(540, 960);
        RenderModule* render =
            backend ? &engine.AddModule(std::make_unique<RenderModule>(std::move(backend))) : nullptr;
        for (int i = 0; i < 3; ++i)
            engine.scenes().Add(
                "Garden", i < 2 ? SceneList::Builder{} : [withHud](Scene& s) { Garden(s, withHud); });
        engine.Start(2);
        engine.RunFor(3); // past the cover's fade and the first frames' uploads
        const std::uint64_t rasterised = TextRasterizer::rasterizationCount();
        int frame = 0;
        for (auto _ : state) {
            if (frame++ % 6 == 0) {
                if (PlayerStats* stats = PlayerStats::instance.get()) stats->IncreaseMoney(25);
            }
            engine.Frame();
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        if (render) state.counters["drawCalls"] = render->lastFrame().drawCalls;
        // Glyphs the font engine drew while the counter counted: 0 once its digits are known.
        state.counters["rasterisationsPerFrame"] =
            static_cast<double>(TextRasterizer::rasterizationCount() - rasterised) /
            static_cast<double>(state.iterations());
    }
}

void BM_HudFrameHeadless(benchmark::State& state) { RunGarden(state, false, true); }
void BM_HudFrameHeadlessWithoutHud(benchmark::State& state) { RunGarden(state, false, false); }
void BM_HudFrameWindow(benchmark::State& state) { RunGarden(state, true, true); }
void BM_HudFrameWindowWithoutHud(benchmark::State& state) { RunGarden(state, true, false); }

} // namespace

BENCHMARK(BM_HudFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudFrameHeadlessWithoutHud)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudFrameWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HudFrameWindowWithoutHud)->Unit(benchmark::kMillisecond)->UseRealTime();
