#pragma once
// The window the UI and HUD benchmarks draw into: shown at 540×960, the OpenGL back end
// presenting into it without waiting for the display's refresh.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/app/Window.h"
#include "platform/render/gl/GlRenderer.h"

namespace uibench {

struct BenchWindow {
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::RenderBackend> backend;
};

/// Opens the window and its back end; both null, with the benchmark marked skipped, when there
/// is no display (run under xvfb-run).
inline BenchWindow OpenBenchWindow(benchmark::State& state) {
    BenchWindow out;
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        out.window = platform::Window::Open({.width = 540, .height = 960, .hidden = false});
    if (!out.window) {
        state.SkipWithError("no display to open a window on (run under xvfb-run)");
        return out;
    }
    out.backend = platform::GlRenderer::Create({.present = [w = out.window.get()] { w->Present(); }});
    out.window->SetSwapInterval(0);
    return out;
}

} // namespace uibench
