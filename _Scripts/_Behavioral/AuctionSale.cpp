/*
 * Opens the offer panel and closes the character's input when the mower's collider enters.
 */
#include "_Behavioral/AuctionSale.h"

#include "_Behavioral/CharacterController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kPanelScale = 1.4f;
constexpr float kPanelGrow = 0.4f;
} // namespace

void AuctionSale::OnTriggerEnter(platform::Collider& other) {
    if (!other.object().CompareTag("Mower")) return;
    auto* character = other.object().GetComponentInParent<CharacterController>();
    // A mower collider outside the character's hierarchy has no such parent, so the scene is
    // searched instead.
    if (!character) character = platform::FindObjectOfType<CharacterController>();
    if (character) character->CloseInput();
    if (platform::SceneObject* panel = offerUi.get()) {
        panel->SetActive(true);
        // Started after activation, so the growth is visible.
        platform::Tween::Scale(panel->transform(), kPanelScale, kPanelGrow);
    }
}
