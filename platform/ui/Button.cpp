/*
 * Keeps the target graphic's tint in step with the interactable flag and runs the click listeners.
 * Each setter changes def_ first and then calls ApplyTint, which does nothing without a target
 * graphic.
 */
#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace platform {

Button::Button(ButtonDef def) : def_(std::move(def)) {}

void Button::Awake() {
    if (!def_.targetGraphic) def_.targetGraphic = GetComponent<Image>();
}

void Button::OnEnable() { ApplyTint(); }

void Button::SetInteractable(bool interactable) {
    def_.interactable = interactable;
    ApplyTint();
}

void Button::SetColors(Color normal, Color disabled) {
    def_.normalColor = normal;
    def_.disabledColor = disabled;
    ApplyTint();
}

void Button::SetTargetGraphic(Ref<Graphic> graphic) {
    // The old graphic returns to white, or it would go on showing this button's last tint.
    if (Graphic* old = def_.targetGraphic.get()) old->SetTint(Color::White());
    def_.targetGraphic = std::move(graphic);
    ApplyTint();
}

void Button::ApplyTint() {
    if (Graphic* target = def_.targetGraphic.get()) {
        target->SetTint(def_.interactable ? def_.normalColor : def_.disabledColor);
    }
}

bool Button::Click() {
    if (!def_.interactable || !isActiveAndEnabled()) return false;
    onClick.Invoke(*this, "onClick");
    return true;
}

} // namespace platform
