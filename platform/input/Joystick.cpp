/*
 * Turns pointer events into a stick vector kept in input_, which the axis getters read later.
 * Press and drag share one computation in OnDrag, and lifting clears the vector. Snapping is
 * applied on reading, not on storing, so the handle follows the unsnapped finger and the snap
 * settings can change in mid-drag.
 */
#include "platform/input/Joystick.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"

namespace platform {

namespace {
// sin 22.5°: an axis counts when the direction is more than 22.5° away from the other axis.
constexpr float kSnapShare = 0.38268343f;
} // namespace

Joystick::Joystick(JoystickDef def)
    : background(std::move(def.background)), handle(std::move(def.handle)), handleRange_(0), deadZone_(0),
      axisOptions_(def.axisOptions), snapX_(def.snapX), snapY_(def.snapY) {
    // Goes through the setter so that a negative value in the definition becomes 0.
    SetHandleRange(def.handleRange);
    SetDeadZone(def.deadZone);
}

void Joystick::Awake() {
    if (!GetComponent<UIRect>()) Log::Error(Describe() + ": a joystick needs a UIRect for its touch area");
}

float Joystick::Snap(float value) const noexcept {
    if (value == 0) return 0;
    // The threshold scales with the current length, so only the direction matters: input (0.9,
    // 0.3) has length about 0.95 and threshold about 0.36, so x snaps to 1 and y to 0.
    if (std::abs(value) < kSnapShare * glm::length(input_)) return 0;
    return value > 0 ? 1.0f : -1.0f;
}

float Joystick::Horizontal() const noexcept { return snapX_ ? Snap(input_.x) : input_.x; }
float Joystick::Vertical() const noexcept { return snapY_ ? Snap(input_.y) : input_.y; }

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPoint) const {
    const Canvas* canvas = Canvas::Of(object());
    const UIRect* area = GetComponent<UIRect>();
    if (!canvas || !area) return {0, 0};
    return area->CanvasToLocal(canvas->ScreenToCanvas(screenPoint));
}

void Joystick::OnPointerDown(PointerEvent& event) { OnDrag(event); }

void Joystick::OnDrag(PointerEvent& event) {
    const Canvas* canvas = Canvas::Of(object());
    UIRect* ring = background.get();
    if (!canvas || !ring) return;
    // The radius on the canvas includes the ring's scale; the handle moves in the ring's own
    // unscaled space, so it uses the local radius.
    const Vector2 localRadius = ring->size() * 0.5f;
    const Vector3 scale = ring->transform().lossyScale();
    const Vector2 radius = localRadius * Vector2{std::abs(scale.x), std::abs(scale.y)};
    // A ring without area would mean dividing by zero below; the previous input stays in place.
    if (radius.x <= 0 || radius.y <= 0) return;

    Vector2 input = (canvas->ScreenToCanvas(event.position) - ring->CanvasCenter()) / radius;
    // Has to come before the length is taken: with Horizontal, (3, 4) becomes (3, 0) and then (1,
    // 0), whereas cutting to the rim first would leave x at 0.6.
    if (axisOptions_ == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions_ == AxisOptions::Vertical) input.x = 0;
    const float length = glm::length(input);
    if (length <= deadZone_) {
        input = {0, 0};
    } else if (length > 1) {
        input /= length;
    }
    input_ = input;
    if (UIRect* knob = handle.get()) knob->SetAnchoredPosition(input_ * localRadius * handleRange_);
}

void Joystick::OnPointerUp(PointerEvent&) {
    input_ = {0, 0};
    if (UIRect* knob = handle.get()) knob->SetAnchoredPosition({0, 0});
}

} // namespace platform
