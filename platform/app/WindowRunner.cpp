#include "platform/app/WindowRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/app/RunOptions.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInput.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderModule.h"
#include "platform/render/gl/GlRenderer.h"

namespace platform {

namespace {
// A frame that took longer (a stall, a dragged window) counts as this long, so game time
// does not jump and tweens do not finish in one frame.
constexpr double kMaxFrameTime = 1.0 / 3.0;
#ifdef __EMSCRIPTEN__
constexpr bool kPagePaced = true;
#else
constexpr bool kPagePaced = false;
#endif
} // namespace

std::unique_ptr<WindowRunner> WindowRunner::Open(const RunOptions& options, const std::string& title,
                                                 bool screenshots) {
    auto window = Window::Open(
        {.title = title, .width = options.width, .height = options.height, .depthBuffer = !screenshots});
    if (!window) return nullptr;
    auto renderer =
        GlRenderer::Create({.dialect = window->isGles() ? GlslDialect::Es300 : GlslDialect::Glsl330,
                            .present = [w = window.get()] { w->Present(); },
                            .keepFrame = screenshots});
    if (!renderer) {
        Log::Error("no OpenGL drawing possible: running headless");
        return nullptr;
    }
    Log::Debug("window " + std::to_string(window->drawableWidth()) + "x" +
               std::to_string(window->drawableHeight()) + ": " + window->description());
    return std::unique_ptr<WindowRunner>(new WindowRunner(std::move(window), std::move(renderer)));
}

WindowRunner::WindowRunner(std::unique_ptr<Window> window, std::unique_ptr<GlRenderer> renderer)
    : window_(std::move(window)), pending_(std::move(renderer)), renderer_(pending_.get()),
      events_(std::make_unique<SdlInput>()) {}

WindowRunner::~WindowRunner() = default;

std::unique_ptr<RenderBackend> WindowRunner::TakeBackend() { return std::move(pending_); }

void WindowRunner::Install(Engine& engine) {
    input_ = engine.FindModule<InputSystem>();
    if (!input_) input_ = &engine.AddModule(std::make_unique<InputSystem>());
    if (pending_) engine.AddModule(std::make_unique<RenderModule>(std::move(pending_)));
    SyncScreenSize();
}

std::function<bool(const std::filesystem::path&)> WindowRunner::ScreenshotHook() {
    return [this](const std::filesystem::path& file) { return Screenshot(file); };
}

void WindowRunner::SyncScreenSize() {
    // The input system holds the one screen size the engine knows: the camera, the canvas
    // and the pointer all read it there.
    const Vector2 drawable(static_cast<float>(window_->drawableWidth()),
                           static_cast<float>(window_->drawableHeight()));
    if (input_ && input_->screenSize() != drawable) input_->SetScreenSize(drawable.x, drawable.y);
}

bool WindowRunner::PumpEvents() {
    SDL_Event event;
    bool open = true;
    while (window_->PollEvent(event)) {
        if (event.type == SDL_QUIT) open = false;
        if (!input_) continue;
        // A window put out of sight (minimised, a browser tab switched away, a phone's home or
        // back gesture) hears no releases any more than one that lost the focus.
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_HIDDEN ||
                                              event.window.event == SDL_WINDOWEVENT_MINIMIZED)) {
            event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        }
        events_->Handle(event, *input_);
    }
    SyncScreenSize();
    return open;
}

double WindowRunner::NextFrameTime() {
    window_->SetSwapInterval(QualitySettings::vSyncCount > 0 ? QualitySettings::vSyncCount : 0);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto seconds = [frequency](Uint64 counter) { return static_cast<double>(counter) / frequency; };
    Uint64 now = SDL_GetPerformanceCounter();
    // A browser page paces its frames itself (one per animation frame) and must not be held up.
    const double period =
        Application::targetFrameRate > 0 && !kPagePaced ? 1.0 / Application::targetFrameRate : 0.0;
    const double start = pacer_.StartAt(seconds(now), period);
    // Sleep most of the wait, then watch the clock: sleeps are only good to a millisecond or so.
    for (double left = start - seconds(now); left > 0; left = start - seconds(now)) {
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
        now = SDL_GetPerformanceCounter();
    }
    if (lastCounter_ == 0) {
        lastCounter_ = now;
        return 1.0 / 60.0;
    }
    const double elapsed = seconds(now - lastCounter_);
    lastCounter_ = now;
    return std::clamp(elapsed, 0.0, kMaxFrameTime);
}

bool WindowRunner::Screenshot(const std::filesystem::path& file) const {
    return renderer_->SaveScreenshot(file);
}

} // namespace platform
