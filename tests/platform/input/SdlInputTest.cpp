/*
 * Builds SDL events by hand, passes them to an SdlInput, runs engine frames and checks what the
 * static Input queries then report. Most tests go through Step, which packs the pointer flags and
 * position into one short string, so each expectation covers a whole frame. State carries over
 * from one Step to the next within a test, so the order of the calls tells a story: press, drag,
 * release. The finger expectations rest on a screen of 540 by 960, since SDL gives touch positions
 * as fractions of the window: 0.5, 0.5 becomes 270,480.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "tests/support/UIFixture.h"

using namespace platform;

namespace {

// SDL_Event is a union, so the fields must be written through the member that fits the type.
// Motion and button events keep x and y at different offsets.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
}

// Handle only feeds the input object. The flags are read after engine.Frame(), so all events of
// one call count as the same frame, and an empty list runs a frame without news.
class SdlInputTest : public uitest::UIFixture {
protected:
    // Feeds the events, runs a frame, and reports the pointer as D(own) H(eld) U(p) and its position.
    std::string Step(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events)
            sdl.Handle(e, input);
        engine.Frame();
        std::string s;
        s += Input::GetPointerDown() ? 'D' : '-';
        s += Input::GetPointer() ? 'H' : '-';
        s += Input::GetPointerUp() ? 'U' : '-';
        const Vector2 p = Input::pointerPosition();
        return s + " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    SdlInput sdl;
};

} // namespace

TEST_F(SdlInputTest, TheLeftMouseButtonIsThePointer) {
    EXPECT_EQ(Step({Mouse(SDL_MOUSEMOTION, 10, 20)}), "--- 10,20");
    // A right press neither presses the pointer nor moves it: the position stays 10,20 although
    // the event carries 100,200.
    EXPECT_EQ(Step({Mouse(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_RIGHT)}), "--- 10,20");
    EXPECT_EQ(Step({Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)}), "DH- 100,200");
    EXPECT_EQ(Step({Mouse(SDL_MOUSEMOTION, 110, 200), Mouse(SDL_MOUSEBUTTONUP, 120, 210)}), "--U 120,210");
}

TEST_F(SdlInputTest, TheFirstFingerIsThePointerAndMadeUpMouseEventsAreSkipped) {
    // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID. If this one were taken,
    // the position would read 1,1.
    EXPECT_EQ(Step({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f),
                    Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
              "DH- 270,480");
    EXPECT_EQ(Step({Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f)}),
              "-H- 270,480")
        << "a second finger is ignored";
    EXPECT_EQ(Step({Finger(SDL_FINGERUP, 8, 0.2f, 0.2f)}), "-H- 270,480");
    // Finger 7 still owns the pointer after finger 8 came and went: 0.25 of 540 is 135.
    EXPECT_EQ(Step({Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f)}), "-H- 135,480");
    EXPECT_EQ(Step({Finger(SDL_FINGERUP, 7, 0.25f, 0.5f),
                    Mouse(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
              "--U 135,480");
    EXPECT_EQ(Step({Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)}), "--- 135,480")
        << "touches made up from the mouse are skipped";
}

TEST_F(SdlInputTest, KeysWindowSizeAndFocus) {
    sdl.Handle(Key(SDL_KEYDOWN, SDLK_AC_BACK), input);
    sdl.Handle(Key(SDL_KEYDOWN, SDLK_u), input);
    engine.Frame();
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKeyDown("U"));
    // The back key is reported under the name "Escape", and releasing it leaves "U" held.
    sdl.Handle(Key(SDL_KEYUP, SDLK_AC_BACK), input);
    engine.Frame();
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
    EXPECT_TRUE(Input::GetKey("U"));

    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 720;
    resize.window.data2 = 1280;
    sdl.Handle(resize, input);
    // The new size can be read straight after Handle, with no frame in between.
    EXPECT_EQ(Input::screenSize(), (Vector2{720, 1280}));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sdl.Handle(focus, input);
    engine.Frame();
    // No key-up for U was ever sent, so this release comes from losing the focus.
    EXPECT_TRUE(Input::GetKeyUp("U"));
}

TEST_F(SdlInputTest, AFingerThatLandsAndMovesInOneFrameIsPressedWhereItLanded) {
    EXPECT_EQ(Step({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f)}),
              "DH- 270,480");
    EXPECT_EQ(Step({}), "-H- 135,480") << "the move is the next frame's drag";
    // The drag is measured from the landing point: 135 - 270 = -135.
    EXPECT_EQ(input.pointerDelta(), (Vector2{-135, 0}));
}
