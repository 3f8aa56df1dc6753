// A window that goes out of sight (minimised; in a browser, the tab switched away or a phone's
// home or back gesture) hears no more releases than one that lost the focus: the held pointer
// must be let go, or the character walks on by itself when the player comes back.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "GlTestSupport.h"
#include "platform/app/Engine.h"
#include "platform/app/RunOptions.h"
#include "platform/app/WindowRunner.h"
#include "platform/input/Input.h"

using namespace platform;

namespace {

void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

SDL_Event LeftButtonDown() {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 100;
    e.button.y = 200;
    return e;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

} // namespace

TEST(WindowRunnerSight, HiddenMinimisedOrUnfocusedLetsGoOfThePointer) {
    if (!gltest::HasDisplay()) GTEST_SKIP() << "no display";
    Log::SetEcho(false);
    RunOptions options;
    options.width = 200;
    options.height = 300;
    auto window = WindowRunner::Open(options, "Window test");
    ASSERT_TRUE(window) << "no window under a display";
    Engine engine;
    window->Install(engine);
    for (const auto gone : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST}) {
        SCOPED_TRACE(static_cast<int>(gone));
        Push(LeftButtonDown());
        ASSERT_TRUE(window->PumpEvents());
        engine.Frame();
        ASSERT_TRUE(Input::GetPointer());

        Push(WindowEvent(gone));
        ASSERT_TRUE(window->PumpEvents());
        engine.Frame();
        EXPECT_TRUE(Input::GetPointerUp());
        engine.Frame();
        EXPECT_FALSE(Input::GetPointer());
    }
}
