/*
 * Carries a gem from pickup to reward: the collider is armed after a delay, a touch lifts the gem,
 * and it then shrinks into the character. Collected runs at the end of that chain, so the diamond
 * is counted only once the gem has vanished.
 */
#include "_Behavioral/GemBehavior.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "_Statics/UpgradeManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kArmDelay = 0.8f;
constexpr float kRiseHeight = 10;
} // namespace

void GemBehavior::OnEnable() {
    // A collected gem has its collider off; enabling its object again arms it after the same
    // delay.
    Invoke(
        [this] {
            if (auto* collider = GetComponent<platform::Collider>()) collider->SetEnabled(true);
        },
        kArmDelay);
}

void GemBehavior::OnTriggerEnter(platform::Collider& other) {
    if (!other.object().CompareTag("Player") && !other.object().CompareTag("Mower")) return;
    // Switched off first, since a second collider touching the gem would start another flight and
    // count it twice.
    if (auto* collider = GetComponent<platform::Collider>()) collider->SetEnabled(false);
    const platform::Vector3 at = transform().position();
    platform::Tween::Move(transform(), {at.x, kRiseHeight, at.z}, 0.6f).OnComplete([this] {
        CharacterController* character = platform::FindObjectOfType<CharacterController>();
        if (!character) return;
        // Parented to the character, the gem closes in on local zero even while the character
        // walks.
        transform().SetParent(&character->transform());
        platform::Tween::LocalMove(transform(), {0, 0, 0}, 0.7f);
        platform::Tween::Scale(transform(), 0.0f, 0.8f).OnComplete([this] { Collected(); });
    });
}

void GemBehavior::Collected() {
    if (PlayerStats* stats = PlayerStats::instance.get()) stats->IncreaseDiamond(1);
    object().SetActive(false);
    UIManager* hud = UIManager::instance.get();
    // The first-diamond guide runs while the store still says "Yes" for it.
    if (UpgradeManager::IsFirstDiamondOBL() == "Yes") {
        if (hud) hud->ButterflyPopUpOpen(1);
        // Storing "No" sends later diamonds to the branch that enables the button.
        UpgradeManager::DiamondOnBoardingSituation("No");
        if (CharacterController* character = platform::FindObjectOfType<CharacterController>())
            character->CloseInput();
    } else if (hud) {
        hud->EnableButterflyButton();
    }
}
