#pragma once
// Joystick: the on-screen stick that turns a finger on its touch area into two axes in −1..1.
//
// The touch area is the joystick's own UIRect (it catches the pointer without an image). The
// background is the stick's ring and the handle the knob inside it, a child of the
// background. While the finger is down the axes are
//   input = (finger − background centre) / background radius      (canvas pixels)
// per axis, limited to the chosen axes; inside the dead zone (by length) the input is zero,
// past the rim it is cut back to length 1. The handle follows at input × radius × handle
// range. Snapping turns an axis into −1, 0 or 1: it is 0 while the direction lies within
// 22.5° of the other axis (so a snapped stick has eight directions), else the sign.
// Releasing sets both axes to 0 and the handle back to the centre.
//
// Game classes extend it (a floating stick that shows up where the finger lands) and call up
// to OnPointerDown, OnDrag and OnPointerUp; the base press handles the press as the first drag.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class UIRect;

enum class AxisOptions { Both, Horizontal, Vertical };

struct JoystickDef {
    /// How far the handle travels, in background radii.
    float handleRange = 1;
    /// Inputs shorter than this (in background radii) read as zero.
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Ref<UIRect> background = {};
    Ref<UIRect> handle = {};
};

class Joystick : public Component {
  public:
    using Definition = JoystickDef;
    explicit Joystick(JoystickDef def = {});

    /// The ring the axes are measured against; content sets it.
    Ref<UIRect> background;
    /// The knob that follows the finger (a child of the background); optional.
    Ref<UIRect> handle;

    /// The horizontal axis in −1..1 (snapped when `snapX`).
    [[nodiscard]] float Horizontal() const noexcept;
    /// The vertical axis in −1..1, up positive (snapped when `snapY`).
    [[nodiscard]] float Vertical() const noexcept;
    /// (Horizontal(), Vertical()).
    [[nodiscard]] Vector2 Direction() const noexcept { return {Horizontal(), Vertical()}; }

    [[nodiscard]] float handleRange() const noexcept { return handleRange_; }
    /// Sets the handle range; negative values count as 0.
    void SetHandleRange(float range) noexcept { handleRange_ = range < 0 ? 0 : range; }
    [[nodiscard]] float deadZone() const noexcept { return deadZone_; }
    /// Sets the dead zone; negative values count as 0.
    void SetDeadZone(float zone) noexcept { deadZone_ = zone < 0 ? 0 : zone; }
    [[nodiscard]] AxisOptions axisOptions() const noexcept { return axisOptions_; }
    void SetAxisOptions(AxisOptions options) noexcept { axisOptions_ = options; }
    [[nodiscard]] bool snapX() const noexcept { return snapX_; }
    void SetSnapX(bool snap) noexcept { snapX_ = snap; }
    [[nodiscard]] bool snapY() const noexcept { return snapY_; }
    void SetSnapY(bool snap) noexcept { snapY_ = snap; }

    /// A screen point (pixels from the top left) in the touch area's own space: the anchored
    /// position that puts a direct child of the joystick (the background) under that point.
    [[nodiscard]] Vector2 ScreenPointToAnchoredPosition(Vector2 screenPoint) const;

    /// Handles the press as the first drag.
    void OnPointerDown(PointerEvent& event) override;
    /// Recomputes the axes from the finger and moves the handle.
    void OnDrag(PointerEvent& event) override;
    /// Axes back to 0, handle back to the centre.
    void OnPointerUp(PointerEvent& event) override;

    void Awake() override;

  private:
    [[nodiscard]] float Snap(float value) const noexcept;

    float handleRange_;
    float deadZone_;
    AxisOptions axisOptions_;
    bool snapX_, snapY_;
    Vector2 input_{0, 0};
};

} // namespace platform
