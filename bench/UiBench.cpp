// Figures: what the UI layer costs a frame with a HUD on screen whose money counter is written
// every frame (a new number each frame, the heaviest case for texts), on a synthetic HUD of
// the game's shape (UiSyntheticHud.h). The garden frame with the game's own HUD against the
// same without it is HudBench's.
//   UI pass alone   the HUD drawn into a 540×960 framebuffer by the OpenGL back end, waiting
//                   for Mesa's software renderer to finish it: the HUD's own share of a frame,
//                   free of the noise of whole frames; rasterisations per frame are the glyphs
//                   the font engine drew (goal 0 once the counter's digits are known)
//   window pair     a cheap 3D scene (the smoke test's, all its grass cut) in a 540×960 window
//                   with the HUD and without, frames per second and draw calls
//   UI queries      the draw list and a hit test over the HUD, what input and the renderer ask
// The window figures need a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/mowhouse_bench --benchmark_filter=Ui
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../tests/platform/render/gl/GlSmokeScene.h"
#include "UiBenchWindow.h"
#include "UiSyntheticHud.h"
#include "platform/app/Engine.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlFramebuffer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlUiPass.h"
#include "platform/render/gl/GlUiProgram.h"
#include "platform/render/gl/TextRasterizer.h"
#include "platform/render/gl/detail/Gl.h"
#include "platform/ui/UI.h"

using namespace platform;

namespace {

enum class Hud { None, Counting, Still };

void RunSmoke(benchmark::State& state, Hud hud) {
    Log::SetEcho(false);
    uibench::BenchWindow shown = uibench::OpenBenchWindow(state);
    if (!shown.window) return;
    std::unique_ptr<RenderBackend> backend = std::move(shown.backend);
    {
        Engine engine;
        engine.AddModule(std::make_unique<InputSystem>()).SetScreenSize(540, 960);
        auto& render = engine.AddModule(std::make_unique<RenderModule>(std::move(backend)));
        engine.scenes().Add("Smoke", [](Scene&) {});
        engine.Start(0);
        gltest::GlSmokeScene::Build().mask->Fill(Color::White());
        uibench::MoneyCounter* counter = hud == Hud::None ? nullptr : &uibench::BuildSyntheticHud();
        // Uploads, scatters and the counter's first digits happen before the figure.
        for (int i = 0; i < 30; ++i)
            engine.Frame();
        if (counter) counter->counting = hud == Hud::Counting;
        engine.Frame();
        const std::uint64_t before = TextRasterizer::rasterizationCount();
        for (auto _ : state)
            engine.Frame();
        const double frames = static_cast<double>(state.iterations());
        state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
        state.counters["drawCalls"] = render.lastFrame().drawCalls;
        state.counters["rasterisationsPerFrame"] =
            static_cast<double>(TextRasterizer::rasterizationCount() - before) / frames;
    }
}

void BM_UiSmokeWindowNoHud(benchmark::State& state) { RunSmoke(state, Hud::None); }
void BM_UiSmokeWindowHudCounting(benchmark::State& state) { RunSmoke(state, Hud::Counting); }
void BM_UiSmokeWindowHudStill(benchmark::State& state) { RunSmoke(state, Hud::Still); }

// The questions the input and the renderer ask the UI layer every frame, over the HUD alone.
void BM_UiDrawListAndHitTest(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    engine.AddModule(std::make_unique<InputSystem>()).SetScreenSize(540, 960);
    engine.scenes().Add("Hud", [](Scene&) {});
    engine.Start(0);
    uibench::BuildSyntheticHud();
    engine.Frame();
    std::size_t drawn = 0;
    for (auto _ : state) {
        drawn = UI::DrawList().size();
        benchmark::DoNotOptimize(UI::Raycast({300, 640}));
    }
    state.counters["graphics"] = static_cast<double>(drawn);
}

void BM_UiPassAlone(benchmark::State& state) {
    Log::SetEcho(false);
    const char* display = std::getenv("DISPLAY");
    std::unique_ptr<Window> shown;
    if (display && *display) shown = Window::Open({.width = 540, .height = 960, .hidden = true});
    if (!shown) {
        state.SkipWithError("no display to open a window on (run under xvfb-run)");
        return;
    }
    {
        Engine engine;
        engine.AddModule(std::make_unique<InputSystem>()).SetScreenSize(540, 960);
        engine.scenes().Add("Hud", [](Scene&) {});
        engine.Start(0);
        uibench::MoneyCounter& counter = uibench::BuildSyntheticHud();
        GlDevice device(GlShaders::Build(GlslDialect::Glsl330));
        GlUiPass ui(device, GlUiProgram::Build(GlslDialect::Glsl330), TextRasterizer::kDefaultFont);
        GlFramebuffer frame;
        frame.Resize(540, 960);
        frame.Bind();
        for (int i = 0; i < 10; ++i) {
            counter.Update();
            ui.Draw(540, 960);
        }
        glFinish();
        const std::uint64_t before = TextRasterizer::rasterizationCount();
        for (auto _ : state) {
            counter.Update(); // a new number every frame
            ui.Draw(540, 960);
            glFinish();
        }
        state.counters["rasterisationsPerFrame"] =
            static_cast<double>(TextRasterizer::rasterizationCount() - before) /
            static_cast<double>(state.iterations());
    }
}

} // namespace

BENCHMARK(BM_UiPassAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UiDrawListAndHitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiSmokeWindowNoHud)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_UiSmokeWindowHudCounting)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_UiSmokeWindowHudStill)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
