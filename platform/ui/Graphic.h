#pragma once
// Graphic: what Image and Text share: a colour, the tint a Button lays over it, and whether
// it catches the pointer.
//
// A graphic is drawn over the rectangle of the UIRect on its object; without one it is
// neither drawn nor hit. The colour is the element's own (content sets it, fades and saves
// change it); the tint is the look of a control's state and is multiplied in when drawn, so
// disabling a button never overwrites the colour its image was given.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class UIRect;

class Graphic : public Component {
  public:
    [[nodiscard]] Color color() const noexcept { return color_; }
    void SetColor(const Color& color) noexcept { color_ = color; }
    /// The colour's alpha, 0..1.
    [[nodiscard]] float alpha() const noexcept { return color_.a; }
    /// Sets the alpha and keeps the colour.
    void SetAlpha(float alpha) noexcept { color_.a = alpha; }

    /// The tint of the control that drives this graphic (white when none).
    [[nodiscard]] Color tint() const noexcept { return tint_; }
    void SetTint(const Color& tint) noexcept { tint_ = tint; }
    /// The colour to draw with: the colour times the tint, channel by channel.
    [[nodiscard]] Color drawColor() const noexcept;

    /// Whether the pointer can hit this element (and is stopped by it).
    [[nodiscard]] bool raycastTarget() const noexcept { return raycastTarget_; }
    void SetRaycastTarget(bool target) noexcept { raycastTarget_ = target; }

    /// The rectangle this graphic covers, or null when its object has no UIRect.
    [[nodiscard]] UIRect* rect() const;

  protected:
    Graphic(Color color, bool raycastTarget) : color_(color), raycastTarget_(raycastTarget) {}

  private:
    Color color_;
    Color tint_ = Color::White();
    bool raycastTarget_;
};

} // namespace platform
