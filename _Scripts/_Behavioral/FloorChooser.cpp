/*
 * Turns a step onto a pad into an open design view, either paint mixing or the wheel's choice. The
 * trigger handler picks the view by isWall and goes on only if it opened; then it stops the
 * character's input, retires the pad and registers itself with the wheel.
 */
#include "_Behavioral/FloorChooser.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FortuneWheelMesh.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

void FloorChooser::OnTriggerEnter(platform::Collider& other) {
    if (!other.object().CompareTag("Mower")) return;
    CharacterController* character = other.object().GetComponentInParent<CharacterController>();
    // Opening comes first because a failed view must leave both the input and the pad untouched.
    if (!(isWall ? OpenPaintView(character) : OpenChoiceView())) return;

    if (character) character->CloseInput();
    // The pad is used once.
    if (platform::Transform* pad = transform().parent()) {
        // Switching off the parent takes this object with it; a pad without a parent switches off
        // only itself.
        pad->object().SetActive(false);
    } else {
        object().SetActive(false);
    }
    if (FortuneWheelMesh* wheel = fortuneWheel.get()) wheel->floorChooser = *this;
}

bool FloorChooser::OpenPaintView(CharacterController* character) {
    platform::SceneObject* view = paintCanvas.get();
    if (!view) {
        platform::Log::Error(object().Path() + ": the paint pad has no paint view to open");
        return false;
    }
    view->SetActive(true);
    platform::Tween::Scale(*view, kPaintViewScale, kPaintOpenTime);
    // The model hidden next is shown again by FinalColorCalculator::SelectMat when the colour is
    // accepted.
    platform::SetActive(paintCam, true);
    // The close-up looks at the table past where the character stands.
    if (character && character->transform().childCount() > 0)
        character->transform().GetChild(0).object().SetActive(false);
    return true;
}

bool FloorChooser::OpenChoiceView() {
    if (!uiOpen) {
        platform::Log::Error(object().Path() + ": the floor pad has no choice view to open");
        return false;
    }
    if (auto* picture = spriteRenderer1.get()) picture->sprite = sprite1;
    if (auto* picture = spriteRenderer2.get()) picture->sprite = sprite2;
    uiOpen->SetActive(true);
    // Growing is optional: without a panel or a second child, the view is still active and the pad
    // counts as used.
    if (platform::Transform* panel = uiOpen->transform().parent()) {
        platform::Tween::Scale(*panel, 1.0f, 0.5f);
        if (platform::Transform* view = panel->parent(); view && view->childCount() > 1)
            platform::Tween::Scale(view->GetChild(1), 1.0f, 0.5f);
    }
    return true;
}
