#pragma once
// Input: what gameplay code asks about the pointer and the keys this frame.
//
// A static facade over the current InputSystem; with none (a test without input) every
// query reads as nothing pressed, at the top left of a default-sized screen. The primary
// pointer is the first finger on the screen or the left mouse button.

#include <string_view>

#include "platform/core/Math.h"

namespace platform {

class Input {
  public:
    /// True in the frame the primary pointer went down.
    [[nodiscard]] static bool GetPointerDown() noexcept;
    /// True while the primary pointer is held (including the frame it went down).
    [[nodiscard]] static bool GetPointer() noexcept;
    /// True in the frame the primary pointer went up.
    [[nodiscard]] static bool GetPointerUp() noexcept;
    /// The pointer's position in screen pixels from the top left; where it last was when up.
    [[nodiscard]] static Vector2 pointerPosition() noexcept;

    /// True in the frame key `name` went down ("U", "Escape"; the back button is "Escape").
    [[nodiscard]] static bool GetKeyDown(std::string_view name);
    /// True while key `name` is held.
    [[nodiscard]] static bool GetKey(std::string_view name);
    /// True in the frame key `name` went up.
    [[nodiscard]] static bool GetKeyUp(std::string_view name);

    /// The screen (window) size in pixels.
    [[nodiscard]] static Vector2 screenSize() noexcept;
};

} // namespace platform
