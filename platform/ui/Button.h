#pragma once
// Button: a control that runs its click listeners when tapped.
//
// A tap is a press on the button and a release over it (see InputSystem for the dispatch).
// A button that is not interactable still stops the pointer — what lies under it is not
// pressed — but does not click. The look of its state is a tint laid over its target
// graphic (the Image on its own object unless content names another).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIEvent.h"

namespace platform {

struct ButtonDef {
    bool interactable = true;
    /// Tint of the target graphic while interactable.
    Color normalColor = Color::White();
    /// Tint while not interactable: greyed and half transparent.
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// The graphic that shows the state; none: the Image on the button's object.
    Ref<Graphic> targetGraphic = {};
};

class Button : public Component {
  public:
    using Definition = ButtonDef;
    explicit Button(ButtonDef def = {});

    /// Listeners run when the button is tapped while interactable.
    UIEvent onClick;

    [[nodiscard]] bool interactable() const noexcept { return def_.interactable; }
    /// Turns taps on or off and shows it on the target graphic.
    void SetInteractable(bool interactable);
    [[nodiscard]] Color normalColor() const noexcept { return def_.normalColor; }
    [[nodiscard]] Color disabledColor() const noexcept { return def_.disabledColor; }
    void SetColors(Color normal, Color disabled);
    [[nodiscard]] Graphic* targetGraphic() const noexcept { return def_.targetGraphic.get(); }
    void SetTargetGraphic(Ref<Graphic> graphic);

    /// Runs the click listeners as a tap does: only while interactable and active and enabled.
    /// Returns whether it clicked.
    bool Click();

    void Awake() override;
    void OnEnable() override;

  private:
    void ApplyTint();

    ButtonDef def_;
};

} // namespace platform
