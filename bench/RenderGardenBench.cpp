// Figures: the real first garden, as the game builds it, drawn by the OpenGL back end into a
// 540 × 960 window: frames per second (uncapped), draw calls and blades sent per frame —
//   Gate      the character at the garden gate, the whole lawn ahead (the first view of a run)
//   Mowing    the thumb holds the stick up from the gate: the character mows its way up the beds
//   AllCut    every bed fully mowed: what is left once no blade stands (goal: no blades sent)
//   GateScaled the gate view with the 3D pass at 0.75 of the window's size, the UI at full size
//   GateKept  the gate view drawn off screen and copied to the window (a run taking screenshots)
// All but GateKept draw straight into the window, as a run without screenshots does.
// `cpu_ms` is the processor time of every thread of the process per frame (the renderer's
// threads included): the figure that a machine busy with other work disturbs least.
// And the headless frame while mowing (null back end): time per frame and the share of it that
// goes to rendering (`renderShare`, goal under 5 %).
//
// The GL figures need a display, and Mesa's llvmpipe reads its thread count once per process:
//   LP_NUM_THREADS=4 xvfb-run -a -s "-screen 0 1280x1024x24"
//       build/mowhouse_bench --benchmark_filter=RenderGarden --benchmark_repetitions=3
// Goals at the gate with 4 render threads: ≥ 73 FPS uncapped (so a 60 FPS cap holds with room to
// spare) and ≤ 100 draw calls.
//
// Measured on the shared build machine while others built (load 15 to 25 on 15 cores, which
// slowed the smoke scene's all-cut frame from 2.6 ms to 8.5 ms), LP_NUM_THREADS=4, medians of 3,
// the code before these changes run in turn with it:
//   Gate     21 → 45 FPS, 159 → 65 draw calls, 73 → 48 ms of processor time a frame, 21.6k blades
//   Mowing   23 → 41 FPS, 121 → 65 draw calls
//   AllCut   32 → 48 FPS, 371 → 59 draw calls (the bales included), no blades sent
//   Headless 46 → 41 µs a frame, render share 24 % → 4.3 %
//
// Then, on the same machine under a load of 30 to 35 on 15 cores, LP_NUM_THREADS=4, medians of 3,
// the code before and after drawing straight into the window, handing the blades to the
// rasteriser's threads early, lighting flat fields once, instancing copies of a mesh and the
// border's lighter flowers, run in turn:
//   Gate     36 → 44 FPS, 76 → 59 draw calls
//   AllCut   53 → 58 FPS, 253 → 54 draw calls (the bales: one draw per kind of part)
// Wall-clock figures swing by a third between runs at that load; cpu_ms swings less.
//
// The headless frame, before and after the null back end kept each view's draw-call count (the
// same renderers drawn and no mesh renderer's count moved: only sprites, lines, particles and
// terrain are asked again) and the mower's stamp took mask rows 16 bytes at a time, old and new
// in turn pinned to one core, medians of 5, load 24 to 34 on 15 cores:
//   HeadlessMowing  84.0 → 71.0 µs a frame, render share 8.8 % → 3.1 %
// Instructions (callgrind over the headless walk-and-mow scenario, 786 frames, loads left out):
// rendering 21.9k → 5.4k a frame of 411k → 350k.
//
// Then the blade fields alone: programs compiled for what a field needs (a flat bed is lit once,
// a mask with nothing painted on it is not read), every blade standing out to 14 units but bent
// only within 7, and far tiles thinned on to an eighth. LP_NUM_THREADS=4, each view in a process
// of its own, the code before and after in turn, medians of 3, two rounds, under a load of 17 to
// 39 on 15 cores (wall-clock FPS is noise at that load; the CPU column is the drawing thread's):
//   Gate     drawing thread 16.2, 16.4 → 9.6, 8.8 ms a frame; cpu_ms 65, 66 → 57, 52;
//            21.6k → 15.0k blades
//   Mowing   drawing thread 15.0, 15.4 → 10.7, 9.1 ms; cpu_ms 59, 61 → 57, 49; 21.9k → 19.3k blades
//   AllCut   unchanged (6.0, 6.1 → 6.1, 6.3 ms; no blades either way)
//
// And, measured before the blades, HUD and headless work beside it had landed (load 18 to 24,
// LP_NUM_THREADS=4, medians of 3, two rounds, old and new in turn), one
// surface program per need instead of uniform branches, and the opaque meshes drawn first and
// handed over with each blade draw so the rasteriser's threads work while the calling thread
// shades the next draw (the calling thread's own time a frame stays ≈ 13–16 ms, the blades'):
//   Gate     38.9 / 42.2 → 56.1 / 50.8 FPS, 68.9 / 62.9 → 53.5 / 53.7 ms of processor time a frame
//   Mowing   43.8 / 46.0 → 68.2 / 53.2 FPS, 59.5 / 53.9 → 43.2 / 47.0 ms
//   AllCut   58.9 / 50.1 → 112.8 / 91.5 FPS, 47.1 / 47.1 → 22.9 / 18.5 ms
//   GlShadersBuild: every program in ≈ 5 ms
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>

#include "_Statics/EventManager.h"
#include "content/BuildList.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/null/NullRenderer.h"

using namespace platform;

namespace {

enum class View { Gate, Mowing, AllCut };

// The headless back end with a clock around each frame's rendering: from the start of the frame's
// render phase (BeginFrame) to its end (EndFrame), which spans gathering the views too.
class TimedNullRenderer final : public RenderBackend {
public:
    [[nodiscard]] std::string_view name() const noexcept override { return "timed null"; }
    void BeginFrame(int width, int height) override {
        start_ = Clock::now();
        inner_.BeginFrame(width, height);
    }
    void DrawView(const RenderView& view) override { inner_.DrawView(view); }
    void EndFrame() override {
        inner_.EndFrame();
        spent_ += Clock::now() - start_;
    }
    [[nodiscard]] RenderStats lastFrame() const noexcept override { return inner_.lastFrame(); }
    [[nodiscard]] bool drawsPixels() const noexcept override { return inner_.drawsPixels(); }
    [[nodiscard]] double seconds() const { return std::chrono::duration<double>(spent_).count(); }
    void Reset() { spent_ = {}; }

private:
    using Clock = std::chrono::steady_clock;
    NullRenderer inner_;
    Clock::time_point start_{};
    Clock::duration spent_{};
};

// The game's garden scene in an engine of its own, started at the gate.
struct Garden {
    std::unique_ptr<Engine> engine;
    RenderModule* render = nullptr;
    InputSystem* input = nullptr;

    explicit Garden(std::unique_ptr<RenderBackend> backend) {
        Log::SetEcho(false);
        EventManager::ClearAll();
        engine = std::make_unique<Engine>();
        auto modules = AddStandardModules(*engine, std::move(backend));
        render = &modules.render;
        input = &modules.input;
        input->SetScreenSize(540, 960);
        AddBuildScenes(engine->scenes());
        engine->Start(2);
        // The first frames wake the stage, scatter the blades and upload the masks.
        for (int i = 0; i < 30; ++i)
            engine->Frame();
    }
    ~Garden() {
        engine.reset();
        EventManager::ClearAll();
    }

    void Prepare(View view) {
        if (view == View::AllCut) {
            for (PaintCanvas* canvas : FindObjectsOfType<PaintCanvas>())
                canvas->texture()->Fill(Color::White());
        }
        if (view == View::Mowing) {
            // As the walk-and-mow scenario: the thumb low on the screen, pushed up and held.
            input->QueuePointerDown(0.5f, 0.8f);
            engine->Frame();
            input->QueuePointerMove(0.5f, 0.7f);
            for (int i = 0; i < 60; ++i) // a second's walk: the mower is in the first bed
                engine->Frame();
        }
        engine->Frame();
    }
};

// User and system time of every thread of the process: the renderer's own threads included,
// which a busy machine slows down but does not hide, as it does wall-clock time.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::unique_ptr<Window> OpenWindow(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    std::unique_ptr<Window> window;
    if (display && *display)
        window = Window::Open({.width = 540, .height = 960, .resizable = false, .depthBuffer = true});
    if (!window) state.SkipWithError("no display to open a window on (run under xvfb-run)");
    return window;
}

// As a window run without screenshots draws, straight into the window; `keepFrame` draws each
// frame off screen and copies it in, as a run that takes screenshots does.
void RunGardenGl(benchmark::State& state, View view, float renderScale, bool keepFrame = false) {
    auto window = OpenWindow(state);
    if (!window) return;
    window->SetSwapInterval(0);
    const float scaleBefore = RenderSettings::renderScale;
    const bool autoBefore = RenderSettings::autoRenderScale;
    RenderSettings::renderScale = renderScale;
    RenderSettings::autoRenderScale = false;
    {
        Garden garden(
            GlRenderer::Create({.present = [w = window.get()] { w->Present(); }, .keepFrame = keepFrame}));
        garden.Prepare(view);
        double drawCalls = 0, blades = 0;
        const double cpuBefore = ProcessCpuSeconds();
        for (auto _ : state) {
            garden.engine->Frame();
            drawCalls += garden.render->lastFrame().drawCalls;
            blades += garden.render->lastFrame().blades;
        }
        const auto frames = static_cast<double>(state.iterations());
        state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpuBefore) * 1000 / frames;
        state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
        state.counters["drawCalls"] = drawCalls / frames;
        state.counters["blades"] = blades / frames;
    }
    RenderSettings::renderScale = scaleBefore;
    RenderSettings::autoRenderScale = autoBefore;
}

void BM_RenderGardenGate(benchmark::State& state) { RunGardenGl(state, View::Gate, 1); }
void BM_RenderGardenMowing(benchmark::State& state) { RunGardenGl(state, View::Mowing, 1); }
void BM_RenderGardenAllCut(benchmark::State& state) { RunGardenGl(state, View::AllCut, 1); }
void BM_RenderGardenGateScaled(benchmark::State& state) { RunGardenGl(state, View::Gate, 0.75f); }
void BM_RenderGardenGateKept(benchmark::State& state) { RunGardenGl(state, View::Gate, 1, true); }

// What building the back end's programs costs when a renderer is made (every surface variant
// and the blades), in the window's context; a driver compiles each state's machine code
// later, at its first draw.
void BM_GlShadersBuild(benchmark::State& state) {
    const auto window = OpenWindow(state);
    if (!window) return;
    for (auto _ : state)
        benchmark::DoNotOptimize(GlShaders::Build(GlslDialect::Glsl330));
}

void BM_RenderGardenHeadlessMowing(benchmark::State& state) {
    auto backend = std::make_unique<TimedNullRenderer>();
    TimedNullRenderer& timed = *backend;
    Garden garden(std::move(backend));
    garden.Prepare(View::Mowing);
    timed.Reset();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        garden.engine->Frame();
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["renderShare"] = timed.seconds() / total;
    state.counters["drawCalls"] = garden.render->lastFrame().drawCalls;
}

} // namespace

// Fixed frame counts: the mowing walk reaches the house after about nine seconds of game time.
BENCHMARK(BM_RenderGardenGate)->Iterations(240)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderGardenMowing)->Iterations(240)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderGardenAllCut)->Iterations(240)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderGardenGateScaled)->Iterations(240)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderGardenGateKept)->Iterations(240)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderGardenHeadlessMowing)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlShadersBuild)->Iterations(10)->Unit(benchmark::kMillisecond);
