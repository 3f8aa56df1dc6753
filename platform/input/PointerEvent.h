#pragma once
// PointerEvent: what a UI element's OnPointerDown, OnDrag and OnPointerUp receive.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class SceneObject;

struct PointerEvent {
    /// Where the pointer is, in screen pixels from the top left.
    Vector2 position{0, 0};
    /// The same point in canvas units of the receiving element's canvas: from the bottom left
    /// of the screen, y up (the space UI objects' world positions are in).
    Vector2 canvasPosition{0, 0};
    /// Screen pixels moved since the previous frame.
    Vector2 delta{0, 0};
    /// Screen pixels where the press began.
    Vector2 pressPosition{0, 0};
    /// The object that received the press (the pointer-up and drag go to it); null once it is
    /// destroyed.
    Ref<SceneObject> pressed;
};

} // namespace platform
