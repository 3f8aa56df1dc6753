#pragma once
// SdlInput: turns the window's SDL events into queued input.
//
// The window's event loop hands every event to Handle; what concerns input is queued on the
// InputSystem and applied at the next frame, the same path a scenario takes. The primary
// pointer is the left mouse button, or the first finger on the screen: a second finger is
// ignored until the first lifts. The mouse events SDL makes up from touches (and the touches
// it makes up from the mouse) are skipped so a tap is not seen twice. A window resize sets
// the screen size. Key names are SDL's ("U", "Escape"); the device back button ("AC Back")
// is Escape. SDL stays out of this header: the event is only declared.

#include <cstdint>

union SDL_Event;

namespace platform {

class InputSystem;

class SdlInput {
  public:
    /// Queues what `event` means for input on `input`; returns whether it was an input event.
    bool Handle(const SDL_Event& event, InputSystem& input);

  private:
    std::int64_t finger_ = -1; // the finger that is the primary pointer, -1 when none
    bool mouseHeld_ = false;
};

} // namespace platform
