/*
 * One trigger entry switches the scene over to the paint view. The tag and the view are checked
 * first, so an entry that fails either leaves the scene unchanged; a missing camera, character or
 * parent only skips its own step.
 */
#include "_Behavioral/PaintPad.h"

#include "_Behavioral/CharacterController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

void PaintPad::OnTriggerEnter(platform::Collider& other) {
    if (!other.object().CompareTag("Mower")) return;
    platform::SceneObject* view = paintCanvas.get();
    if (!view) {
        // Without a view there is no accept button to give the input back: leave the player free.
        platform::Log::Error(Describe() + ": no paint view to open");
        return;
    }
    view->SetActive(true);
    platform::Tween::Scale(*view, kViewScale, kOpenTime);
    platform::SetActive(paintCam, true);
    if (auto* character = platform::FindObjectOfType<CharacterController>()) {
        // Child 0 of the character is taken as its model; only that is hidden, so the character
        // itself stays active.
        if (character->transform().childCount() > 0)
            character->transform().GetChild(0).object().SetActive(false);
        character->CloseInput();
    }
    if (platform::Transform* parent = transform().parent()) parent->object().SetActive(false);
}
