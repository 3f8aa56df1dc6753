#pragma once
// InputSystem: the frame's pointer and keys, and the dispatch of UI pointer events.
//
// Everything that feeds input — the window's SDL events (SdlInput) and the scenario runner —
// queues it here through the Queue operations below, and ReadInput (frame phase 1) applies the queue, so a
// finger, a mouse and a scenario line take the same path. ReadInput latches the state for
// the whole frame: "went down", "went up" and "key pressed" hold from one ReadInput to the
// next.
//
// Queued changes are applied in the order they came. A finger needs at least a frame between
// touching and lifting, so ReadInput applies at most one press or release of the pointer, and
// one press or release of each key, per frame; whatever is queued after that waits for the
// next frame. The frame of a press also ends at the first move after it: the press is seen
// where the finger landed and the move arrives as the next frame's drag. A `press` followed
// at once by `release` in a scenario is therefore a one-frame tap, not a press nobody saw, and
// one followed at once by `move` is a press and then a drag.
//
// UI dispatch, after the state is latched:
//   press    the topmost raycast target under the pointer is found (UI::Raycast); the event
//            goes to the nearest object from it upward that holds a Button or a Joystick (the
//            element itself when there is none), to all of that object's live components;
//   drag     while held and moving (also in the frame it lifts), OnDrag goes to the pressed
//            object;
//   release  OnPointerUp goes to the pressed object; a Button there clicks when the release is
//            over that same object.
//
// Positions handed to the Queue operations are fractions 0..1 of the screen from the top left
// (as scenario lines give them); the state reads in screen pixels.

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class SceneObject;

class InputSystem : public EngineModule {
public:
    /// The portrait window size the game is laid out for.
    static constexpr Vector2 kDefaultScreenSize{540, 960};

    /// Becomes the current input system.
    InputSystem();
    /// Stops being the current input system.
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// The input system the static facades (Input, UI) read; null when none was made.
    [[nodiscard]] static InputSystem* Current() noexcept { return current_; }

    // --- screen -----------------------------------------------------------------------------
    /// Sets the screen (window) size in pixels and re-places the scene's canvases; sizes below
    /// one pixel are refused with an error line.
    void SetScreenSize(float width, float height);
    /// The screen size in pixels (540×960 until set).
    [[nodiscard]] Vector2 screenSize() const noexcept { return screenSize_; }

    // --- feeding (applied at the next ReadInput) -------------------------------------------
    /// The primary pointer goes down at (x, y), 0..1 of the screen from the top left. While the
    /// pointer is already held it only moves.
    void QueuePointerDown(float x, float y);
    /// The pointer moves to (x, y), held or not.
    void QueuePointerMove(float x, float y);
    /// The primary pointer goes up where it is; nothing when it is not held.
    void QueuePointerUp();
    /// Key `name` is pressed in the next frame and released in the one after.
    void QueueKey(std::string_view name);
    /// Key `name` goes down (a window's key-down); it stays held until QueueKeyUp.
    void QueueKeyDown(std::string_view name);
    /// Key `name` goes up (a window's key-up).
    void QueueKeyUp(std::string_view name);
    /// Lifts the pointer and every held key at the next frames, with the usual events (the
    /// window lost the focus and will not hear the real releases).
    void ReleaseAll();

    // --- this frame's state -------------------------------------------------------------------
    /// The primary pointer went down this frame.
    [[nodiscard]] bool pointerWentDown() const noexcept { return wentDown_; }
    /// The primary pointer is held (including the frame it went down).
    [[nodiscard]] bool pointerHeld() const noexcept { return held_; }
    /// The primary pointer went up this frame.
    [[nodiscard]] bool pointerWentUp() const noexcept { return wentUp_; }
    /// Screen pixels from the top left.
    [[nodiscard]] Vector2 pointerPosition() const noexcept { return position_; }
    /// Screen pixels moved since the previous frame.
    [[nodiscard]] Vector2 pointerDelta() const noexcept { return delta_; }
    /// Key names are matched without regard to case; "Back" is "Escape".
    [[nodiscard]] bool keyWentDown(std::string_view name) const;
    [[nodiscard]] bool keyHeld(std::string_view name) const;
    [[nodiscard]] bool keyWentUp(std::string_view name) const;
    /// The object that received the current press, or null.
    [[nodiscard]] SceneObject* pressedObject() const noexcept { return pressed_.get(); }

    /// The canonical form of a key name ("u" → "U", "back" → "Escape").
    [[nodiscard]] static std::string KeyName(std::string_view name);

    /// Frame phase 1: applies the queue, latches the frame's state, dispatches UI pointer events.
    void ReadInput() override;
    /// Forgets the pressed object of the old scene and places the new scene's canvases.
    void SceneLoaded() override;

private:
    struct Queued {
        enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, KeyTap } kind;
        Vector2 at{0, 0}; // 0..1 of the screen
        std::string key;
    };
    void ApplyQueue();
    void Dispatch();
    [[nodiscard]] Vector2 ToPixels(Vector2 fraction) const noexcept;

    static inline InputSystem* current_ = nullptr;
    Vector2 screenSize_ = kDefaultScreenSize;
    std::deque<Queued> queue_;
    bool held_ = false, wentDown_ = false, wentUp_ = false;
    Vector2 position_{0, 0}, previous_{0, 0}, delta_{0, 0}, pressPosition_{0, 0};
    std::set<std::string, std::less<>> keysHeld_, keysDown_, keysUp_, releaseNext_;
    Ref<SceneObject> pressed_;
};

} // namespace platform
