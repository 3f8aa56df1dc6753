#pragma once
// Window: the game's one SDL2 window and the OpenGL context drawn into it.
//
// Open asks for an OpenGL 3.3 core context and, when the driver has none, for OpenGL ES 3.0
// (the shaders are written for both). When there is no display to show a window on, or no
// context can be made, Open says so in one log line and returns null: the caller runs
// headless. SDL's off-screen and dummy video drivers count as no display unless they were
// asked for by name (SDL_VIDEODRIVER), which is how tests draw without a screen.
//
// The context is current on the calling thread from Open until the window is destroyed; GL
// objects must be deleted before that. SDL stays out of this header: the event is only declared.

#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace platform {

struct WindowDef {
    std::string title = {};
    /// Size of the drawable area in pixels; portrait by default.
    int width = 540;
    int height = 960;
    bool resizable = true;
    /// Never shown on screen (tests and benchmarks); it is drawn into all the same.
    bool hidden = false;
    /// Asks for an OpenGL ES 3.0 context straight away instead of OpenGL 3.3 core.
    bool gles = false;
    /// Gives the window's own buffer a depth buffer, for 3D drawn straight into it; a frame
    /// drawn off screen and copied in needs none.
    bool depthBuffer = false;
};

class Window {
public:
    /// Opens the window and makes its context current; null (after one log line) when it can't.
    [[nodiscard]] static std::unique_ptr<Window> Open(const WindowDef& def = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Takes the next pending event; false when there is none.
    bool PollEvent(SDL_Event& event);
    /// Shows what was drawn since the last call.
    void Present();
    /// 0: present at once; 1: wait for every vertical blank (a driver may not honour it).
    void SetSwapInterval(int interval);

    /// Size of the drawable area in pixels, as it is now.
    [[nodiscard]] int drawableWidth() const;
    [[nodiscard]] int drawableHeight() const;
    /// True when the context is OpenGL ES (shaders then take the ES header).
    [[nodiscard]] bool isGles() const noexcept { return gles_; }
    /// "OpenGL 4.5 (Core Profile) Mesa …, llvmpipe …" for log lines.
    [[nodiscard]] const std::string& description() const noexcept { return description_; }

private:
    Window(SDL_Window* window, void* context, bool gles);

    SDL_Window* window_;
    void* context_;
    bool gles_;
    int swapInterval_ = -1;
    std::string description_;
};

} // namespace platform
