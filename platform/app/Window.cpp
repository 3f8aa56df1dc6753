/*
 * Opens the SDL window with its OpenGL context, falling back from desktop GL to ES, and ties SDL's
 * video subsystem to the window's lifetime. Open builds a Window only once both handles exist, so
 * the other methods use them unchecked. A failed Open gives back whatever it had started before
 * returning null, and the destructor does the same for a window that did open.
 */
#include "platform/app/Window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/render/gl/detail/Gl.h"

namespace platform {

namespace {

// SDL falls back to these when it finds no screen; a window there is seen by nobody.
bool IsDisplaylessDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// Must run before SDL_CreateWindow, since the window's pixel format is chosen from these
// attributes. The reset clears what an earlier attempt asked for.
void AskForContext(bool gles, bool depth) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// Needs a current context: without one glGetString returns null, and "?" stands in for the text.
std::string Describe(bool gles) {
    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s ? s : "?");
    };
    return std::string(gles ? "OpenGL ES " : "OpenGL ") + text(GL_VERSION) + ", " + text(GL_RENDERER);
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowDef& def) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("no display to open a window on (") + SDL_GetError() +
                     "): running headless");
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // An off-screen driver is turned down only when SDL picked it by itself; with the variable
    // set, it goes through.
    if (!std::getenv("SDL_VIDEODRIVER") && (!driver || IsDisplaylessDriver(driver))) {
        // Video did start on this path, so it has to be shut down again, unlike after the failed
        // init above.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Log::Warning("no display to open a window on: running headless");
        return nullptr;
    }

    Uint32 flags = SDL_WINDOW_OPENGL | (def.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    std::string failure;
    // With def.gles false this tries 3.3 core, then ES. With it true both entries are ES, and the
    // break after the first failed context saves a pointless repeat. A window that fails to open
    // ends the loop at once.
    for (const bool gles : {def.gles, true}) {
        AskForContext(gles, def.depthBuffer);
        SDL_Window* window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                              SDL_WINDOWPOS_CENTERED, def.width, def.height, flags);
        if (!window) {
            failure = std::string("could not open a ") + std::to_string(def.width) + "x" +
                      std::to_string(def.height) + " window: " + SDL_GetError();
            break;
        }
        SDL_GLContext context = SDL_GL_CreateContext(window);
        // Creating the context also makes it current, which the constructor relies on to read the
        // description.
        if (context) return std::unique_ptr<Window>(new Window(window, context, gles));
        failure = std::string("could not create an ") + (gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                  " context: " + SDL_GetError();
        // The attributes are fixed when a window is created, so the ES attempt needs a new one.
        SDL_DestroyWindow(window);
        if (gles) break;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Log::Error(failure + "; running headless");
    return nullptr;
}

Window::Window(SDL_Window* window, void* context, bool gles)
    : window_(window), context_(context), gles_(gles), description_(Describe(gles)) {}

// Reverse order of Open: the context goes before its window, and the subsystem last, matching the
// one init in Open.
Window::~Window() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PollEvent(SDL_Event& event) { return SDL_PollEvent(&event) == 1; }

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::SetSwapInterval(int interval) {
    // The stored value starts at -1, so a first request for 0 or 1 still reaches SDL; repeating
    // the same interval every frame then costs only this comparison.
    if (interval == swapInterval_) return;
    swapInterval_ = interval;
    // Drivers without the control (a virtual X server) refuse it; frames then come as fast as
    // they are drawn, which the frame-rate cap still limits.
    SDL_GL_SetSwapInterval(interval);
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

} // namespace platform
