/*
 * Adds a ring that appears under the finger to the engine's joystick, and passes press and release
 * on to the character and the HUD. The base class still handles the pointer itself; ring,
 * character and HUD are each optional, so a missing one skips only its own step.
 */
#include "_Behavioral/FloatingJoystick.h"

#include "_Behavioral/CharacterController.h"
#include "_Managers/UIManager.h"
#include "_Statics/UpgradeManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/UIRect.h"

void FloatingJoystick::Start() {
    character = platform::FindObjectOfType<CharacterController>();
    if (platform::UIRect* ring = background.get()) {
        ring->object().SetActive(false);
    } else {
        platform::Log::Error(Describe() + ": the joystick has no background, so it shows no ring");
    }
}

void FloatingJoystick::OnPointerDown(platform::PointerEvent& event) {
    if (platform::UIRect* ring = background.get()) {
        // The ring is placed before the base class handles the press as a first drag, so that drag
        // is measured with the ring already under the finger.
        ring->SetAnchoredPosition(ScreenPointToAnchoredPosition(event.position));
        ring->object().SetActive(true);
    }
    Joystick::OnPointerDown(event);
    if (CharacterController* player = character.get()) player->openUpgrade = true;
    // Owning a butterfly means its panel may be open; a touch on the stick puts it away.
    if (UpgradeManager::UpdateButterflyUI()) {
        if (UIManager* hud = UIManager::instance.get()) hud->ButterflyPanelOpen(1);
    }
}

void FloatingJoystick::OnPointerUp(platform::PointerEvent& event) {
    if (platform::UIRect* ring = background.get()) ring->object().SetActive(false);
    Joystick::OnPointerUp(event);
    if (CharacterController* player = character.get()) player->openUpgrade = false;
}
