#pragma once
// The game scene drawn by the OpenGL back end into a shown 540 × 960 window, on one house
// level, for the benchmarks that look at a house from the game camera: frames per second
// (uncapped) and draw calls per frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "_Statics/EventManager.h"
#include "content/BuildList.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/store/Preferences.h"

namespace benchscene {

/// Starts the game scene on house level `gameLevel` and runs it a second; then `setUp` puts the
/// scene where it is measured (an empty answer, or why it cannot), 1.5 s more settle it, and
/// every iteration draws one frame. Skipped without a display (run under xvfb-run).
inline void MeasureHouse(benchmark::State& state, int gameLevel,
                         const std::function<std::string(platform::Engine&)>& setUp) {
    const char* display = std::getenv("DISPLAY");
    std::unique_ptr<platform::Window> window;
    if (display && *display)
        window = platform::Window::Open({.width = 540, .height = 960, .resizable = false});
    if (!window) {
        state.SkipWithError("no display to open a window on (run under xvfb-run)");
        return;
    }
    window->SetSwapInterval(0);
    platform::Log::SetEcho(false);
    EventManager::ClearAll();
    {
        auto engine = std::make_unique<platform::Engine>();
        auto modules = platform::AddStandardModules(
            *engine, platform::GlRenderer::Create({.present = [w = window.get()] { w->Present(); }}));
        modules.input.SetScreenSize(540, 960);
        AddBuildScenes(engine->scenes());
        engine->Start(2);
        platform::Preferences::SetInt("GameLevel", gameLevel);
        engine->RunFor(1.0);
        if (const std::string problem = setUp(*engine); !problem.empty()) {
            state.SkipWithError(problem.c_str());
            return;
        }
        engine->RunFor(1.5);

        double drawCalls = 0;
        for (auto _ : state) {
            engine->Frame();
            drawCalls += modules.render.lastFrame().drawCalls;
        }
        const auto frames = static_cast<double>(state.iterations());
        state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
        state.counters["drawCalls"] = drawCalls / frames;
        engine.reset();
    }
    EventManager::ClearAll();
}

} // namespace benchscene
