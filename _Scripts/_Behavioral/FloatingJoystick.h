#pragma once
// FloatingJoystick: the game's on-screen stick. Its ring stays hidden until a finger lands on
// the touch area, then shows up centred under that finger; the axes, handle range, dead zone
// and snapping are the engine joystick's. While it is held it tells the character
// (openUpgrade true, which the workers read), and a press closes the butterfly panel once any
// butterfly is owned.
//
// Content puts it on a full-screen touch area of the canvas: the area's UIRect with this
// component, the ring ("Background", an Image) as a direct child of the area, and the knob
// ("Handle") as a child of the ring; `background` and `handle` point at them.

#include "platform/core/Ref.h"
#include "platform/input/Joystick.h"

class CharacterController;

class FloatingJoystick : public platform::Joystick {
public:
    using Joystick::Joystick;

    /// The character told about presses and releases; found in the scene at start.
    platform::Ref<CharacterController> character;

    /// Finds the character and hides the ring until the first press.
    void Start() override;
    /// Centres the ring under the finger, shows it, handles the press as the first drag, sets
    /// the character's openUpgrade and closes the butterfly panel when a butterfly is owned.
    void OnPointerDown(platform::PointerEvent& event) override;
    /// Hides the ring, sets the axes to 0 and the knob to the centre; openUpgrade false.
    void OnPointerUp(platform::PointerEvent& event) override;
};
