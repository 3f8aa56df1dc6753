#pragma once
// WindowRunner: what a run with a window adds to a headless one — the SDL window and its GL
// context, the OpenGL back end behind the render module, the window's events fed to the
// input system, frame time from the clock paced by Application::targetFrameRate and
// QualitySettings::vSyncCount, and screenshots of the last frame.
//
// The app asks for one unless told to run headless; when Open gives none (no display, no GL
// context, shaders that do not build — each said in one log line) the run goes on headless,
// exactly as with --headless. It must outlive the engine it was installed in: the back end's
// GL objects go with the engine, the context with this.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/FramePacer.h"
#include "platform/app/ScenarioRunner.h"

namespace platform {

class Engine;
class GlRenderer;
class InputSystem;
class RenderBackend;
class SdlInput;
class Window;
struct RunOptions;

class WindowRunner {
public:
    /// Opens a window titled `title` of the size `options` ask for (--size) with the GL back end
    /// ready; null after one line saying why when that cannot be done. With `screenshots` each
    /// frame is kept off screen for Screenshot; without, frames go straight into the window
    /// (the cheaper way on a software rasteriser) and Screenshot writes none.
    [[nodiscard]] static std::unique_ptr<WindowRunner>
    Open(const RunOptions& options, const std::string& title, bool screenshots = true);
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    /// The GL back end, for a render module the caller builds itself (the standard modules);
    /// Install then adds none.
    [[nodiscard]] std::unique_ptr<RenderBackend> TakeBackend();
    /// Adds the render module drawing through the GL back end to `engine` unless the back end
    /// was taken, and listens to the window for the engine's input system (one is added when
    /// the engine has none).
    void Install(Engine& engine);
    /// The scenario's `screenshot FILE`: the last frame as a PNG.
    [[nodiscard]] std::function<bool(const std::filesystem::path&)> ScreenshotHook();

    /// Hands the window's pending events to input (a window hidden or minimised counts as one
    /// that lost the focus); false once the window was closed.
    bool PumpEvents();
    /// Waits as the frame-rate cap asks (not in a browser, whose page paces the frames; see
    /// FramePacer), then gives the seconds the next frame advances game time by: the time since
    /// the last frame on the clock, at most a third of a second.
    [[nodiscard]] double NextFrameTime();
    /// Writes the last frame drawn as a PNG; false after one error line naming the file.
    bool Screenshot(const std::filesystem::path& file) const;

private:
    WindowRunner(std::unique_ptr<Window> window, std::unique_ptr<GlRenderer> renderer);
    void SyncScreenSize();

    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> pending_; // until Install hands it to the render module
    GlRenderer* renderer_;
    InputSystem* input_ = nullptr;
    std::unique_ptr<SdlInput> events_;
    FramePacer pacer_;
    unsigned long long lastCounter_ = 0;
};

} // namespace platform
