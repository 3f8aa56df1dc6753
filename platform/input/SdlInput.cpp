/*
 * Translates SDL events into calls on the InputSystem, mostly queued changes, with positions as
 * fractions of the screen. Mouse and touch share one primary pointer: finger_ and mouseHeld_
 * record which of them owns it, and the other is ignored until it is let go. The result tells
 * whether the event is of a kind handled here, so ignored duplicates also return true.
 */
#include "platform/input/SdlInput.h"

#include <SDL2/SDL.h>

#include "platform/input/InputSystem.h"

namespace platform {

bool SdlInput::Handle(const SDL_Event& event, InputSystem& input) {
    const Vector2 screen = input.screenSize();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const auto& b = event.button;
        if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT || finger_ >= 0) return true;
        // Mouse positions arrive in window units and are divided by the screen size, so x = 270 on
        // a 540 wide screen gives 0.5; finger positions are already fractions.
        const float x = static_cast<float>(b.x) / screen.x, y = static_cast<float>(b.y) / screen.y;
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            mouseHeld_ = true;
            input.QueuePointerDown(x, y);
        } else {
            mouseHeld_ = false;
            // A queued release carries no position, so the lifting point has to be sent as a move
            // first.
            input.QueuePointerMove(x, y);
            input.QueuePointerUp();
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || finger_ >= 0) return true;
        input.QueuePointerMove(static_cast<float>(event.motion.x) / screen.x,
                               static_cast<float>(event.motion.y) / screen.y);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const auto& f = event.tfinger;
        if (f.touchId == SDL_MOUSE_TOUCHID) return true;
        if (event.type == SDL_FINGERDOWN) {
            if (finger_ >= 0 || mouseHeld_) return true;
            finger_ = f.fingerId;
            input.QueuePointerDown(f.x, f.y);
        } else if (f.fingerId == finger_) {
            input.QueuePointerMove(f.x, f.y);
            if (event.type == SDL_FINGERUP) {
                input.QueuePointerUp();
                finger_ = -1;
            }
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A repeat would not count as a new press, but it would use up the key's one change per
        // frame and hold back whatever is queued behind it.
        if (event.key.repeat) return true;
        const SDL_Keycode code = event.key.keysym.sym;
        const char* name = code == SDLK_AC_BACK ? "Escape" : SDL_GetKeyName(code);
        if (!name || !*name) return true;
        if (event.type == SDL_KEYDOWN) {
            input.QueueKeyDown(name);
        } else {
            input.QueueKeyUp(name);
        }
        return true;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            input.SetScreenSize(static_cast<float>(event.window.data1),
                                static_cast<float>(event.window.data2));
            return true;
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Buttons released while another window had the focus never reach us.
            input.ReleaseAll();
            // Ownership is dropped along with the queued release, otherwise a finger whose lift
            // was never heard would block the mouse and later fingers.
            finger_ = -1;
            mouseHeld_ = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace platform
