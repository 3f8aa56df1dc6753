/*
 * Sets the goal, the floor points and the stacking at once, while tweens open the crate and raise
 * the pieces over the next seconds. An unset reference skips just its own step.
 */
#include "_Behavioral/Quests/FloorQuest.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kPieceSpacing = 0.1f;
// The pieces rise into view once the crate has grown (1 s) and its lid is open.
constexpr float kPiecesAfter = 1.7f;
} // namespace

void FloorQuest::StartQuest() {
    FindCharacter();
    if (CharacterController* character = characterController.get()) {
        character->levelEndPercentageChecker = floorNumber;
        character->isTarrowLevel = isTarrowLevel;
    }
    for (const auto& point : floorPositionPoints)
        platform::SetActive(point, true);

    if (platform::SceneObject* crate = floorLoader.get()) {
        crate->SetActive(true);
        platform::Tween::Scale(*crate, 1.0f, 1.0f)
            .SetEase(platform::Ease::InOutElastic)
            .SetOwner(*this)
            .OnComplete([this] {
                if (platform::Animator* lid = _anim.get()) lid->SetTrigger("BoxOpen");
            });
    }
    if (platform::SceneObject* stack = floorParent.get()) {
        StackChildren(*stack, kPieceSpacing);
        // Timed from the quest's start, not from the crate's callback: it begins at 1.7 s, 0.7 s
        // after the crate is full size, and ends at 2.2 s.
        platform::Tween::Scale(*stack, 1.0f, 0.5f).SetEase(platform::Ease::OutQuad).SetDelay(kPiecesAfter);
    }

    // A missing key reads as 0, so the flag is written on the first floor quest only.
    if (platform::Preferences::GetInt("Floor", 0) == 0) {
        // The arrow at onboardingPoint (2 s) comes with the onboarding guide.
        platform::Preferences::SetInt("Floor", 1);
    }
    QuestManager::StartQuest();
}

void FloorQuest::EndQuest() {
    // The counter lives in PlayerStats and outlasts this quest, so units left in it would carry
    // over.
    if (PlayerStats* stats = PlayerStats::instance.get()) stats->levelPassCounter = 0;
    platform::SetActive(floorLoader, false);
}
