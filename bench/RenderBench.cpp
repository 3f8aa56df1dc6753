// Figures: frames per second of the window smoke scene (ground, a cube, a grass patch with a
// cut stripe, a UI badge and title) drawn by the OpenGL back end into a 540×960 window under
// Mesa's software renderer, and the draw calls per frame; the same with the whole patch cut
// (no blades left standing: what the grass costs); and the same frame on the headless null
// back end, the simpler method the GL figure is measured against. Needs a display: run as
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/mowhouse_bench --benchmark_filter=Render
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../tests/platform/render/gl/GlSmokeScene.h"
#include "platform/app/Engine.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/gl/GlBladeFields.h"
#include "platform/render/gl/GlRenderer.h"

using namespace platform;

namespace {

enum class Backend { Gl, Null };

void RunSmokeScene(benchmark::State& state, Backend kind, bool cutEverything) {
    Log::SetEcho(false);
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderBackend> backend;
    if (kind == Backend::Gl) {
        const char* display = std::getenv("DISPLAY");
        if (display && *display) window = Window::Open({.width = 540, .height = 960, .hidden = false});
        if (!window) {
            state.SkipWithError("no display to open a window on (run under xvfb-run)");
            return;
        }
        backend = GlRenderer::Create({.present = [w = window.get()] { w->Present(); }});
        window->SetSwapInterval(0);
    }
    {
        Engine engine;
        engine.AddModule(std::make_unique<InputSystem>()).SetScreenSize(540, 960);
        auto& render = engine.AddModule(std::make_unique<RenderModule>(std::move(backend)));
        engine.scenes().Add("Smoke", [](Scene&) {});
        engine.Start(0);
        const auto scene = gltest::GlSmokeScene::Build();
        if (cutEverything) scene.mask->Fill(Color::White());
        engine.Frame(); // uploads and scatters happen once, before the figure
        for (auto _ : state)
            engine.Frame();
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["drawCalls"] = render.lastFrame().drawCalls;
        state.counters["blades"] = cutEverything ? 0 : 64 * GlBladeFields::kDensity;
    }
}

void BM_RenderSmokeSceneGl(benchmark::State& state) { RunSmokeScene(state, Backend::Gl, false); }
void BM_RenderSmokeSceneGlAllCut(benchmark::State& state) { RunSmokeScene(state, Backend::Gl, true); }
void BM_RenderSmokeSceneNull(benchmark::State& state) { RunSmokeScene(state, Backend::Null, false); }

} // namespace

BENCHMARK(BM_RenderSmokeSceneGl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderSmokeSceneGlAllCut)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderSmokeSceneNull)->Unit(benchmark::kMicrosecond);
