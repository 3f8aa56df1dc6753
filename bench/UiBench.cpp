// Figures: what the HUD costs a frame, with its money counter written every frame (a new
// number each frame, the heaviest case for texts) and with nothing on it changing.
//   headless   the garden scene on the null back end, with the synthetic HUD and without: the
//              difference is the UI layer's cost per frame (the counter, layout queries, input)
//   window     the same at 540×960 through the OpenGL back end (Mesa's software renderer under
//              Xvfb), frames per second and draw calls with the HUD and without; the goal is a
//              HUD under 10 % of the frame
//   rasterisations per frame: glyphs the font engine drew, goal 0 once the counter's digits
//              are known (and 0 whenever no text changed)
// The UI pass alone draws the HUD into a 540×960 framebuffer and waits for the software
// renderer to finish it: the HUD's own share of a frame, free of the noise of whole frames.
// The same window pair over a cheap 3D scene (the smoke test's, all its grass cut) shows the
// HUD's own share more sharply. The UI queries (the draw list and a hit test over the HUD) are
// measured on their own too.
// The window figures need a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/mowhouse_bench --benchmark_filter=Ui
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../tests/platform/render/gl/GlSmokeScene.h"
#include "UiSyntheticHud.h"
#include "content/BuildList.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlFramebuffer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlUiPass.h"
#include "platform/render/gl/TextRasterizer.h"
#include "platform/render/gl/detail/Gl.h"
#include "platform/ui/UI.h"

using namespace platform;

namespace {

enum class Hud { None, Counting, Still };
enum class World { Garden, Smoke };

void Run(benchmark::State& state, bool window, World world, Hud hud) {
    Log::SetEcho(false);
    std::unique_ptr<Window> shown;
    std::unique_ptr<RenderBackend> backend;
    if (window) {
        const char* display = std::getenv("DISPLAY");
        if (display && *display) shown = Window::Open({.width = 540, .height = 960, .hidden = false});
        if (!shown) {
            state.SkipWithError("no display to open a window on (run under xvfb-run)");
            return;
        }
        backend = GlRenderer::Create({.present = [w = shown.get()] { w->Present(); }});
        shown->SetSwapInterval(0);
    }
    {
        Engine engine;
        StandardModules modules = AddStandardModules(engine, std::move(backend));
        modules.input.SetScreenSize(540, 960);
        if (world == World::Garden) {
            AddBuildScenes(engine.scenes());
            engine.Start(2);
        } else {
            // A cheap 3D scene (the smoke test's, every blade cut), where the HUD's share shows.
            engine.scenes().Add("Smoke", [](Scene&) {});
            engine.Start(0);
            gltest::GlSmokeScene::Build().mask->Fill(Color::White());
        }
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
        state.counters["drawCalls"] = modules.render.lastFrame().drawCalls;
        state.counters["rasterisationsPerFrame"] =
            static_cast<double>(TextRasterizer::rasterizationCount() - before) / frames;
    }
}

void BM_UiGardenHeadlessNoHud(benchmark::State& state) { Run(state, false, World::Garden, Hud::None); }
void BM_UiGardenHeadlessHudCounting(benchmark::State& state) {
    Run(state, false, World::Garden, Hud::Counting);
}
void BM_UiGardenWindowNoHud(benchmark::State& state) { Run(state, true, World::Garden, Hud::None); }
void BM_UiGardenWindowHudCounting(benchmark::State& state) { Run(state, true, World::Garden, Hud::Counting); }
void BM_UiGardenWindowHudStill(benchmark::State& state) { Run(state, true, World::Garden, Hud::Still); }
void BM_UiSmokeWindowNoHud(benchmark::State& state) { Run(state, true, World::Smoke, Hud::None); }
void BM_UiSmokeWindowHudCounting(benchmark::State& state) { Run(state, true, World::Smoke, Hud::Counting); }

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
        GlUiPass ui(device, TextRasterizer::kDefaultFont);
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
BENCHMARK(BM_UiGardenHeadlessNoHud)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiGardenHeadlessHudCounting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiGardenWindowNoHud)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_UiGardenWindowHudCounting)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_UiGardenWindowHudStill)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_UiSmokeWindowNoHud)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_UiSmokeWindowHudCounting)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
