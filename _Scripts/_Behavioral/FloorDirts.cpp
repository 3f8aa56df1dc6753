#include "_Behavioral/FloorDirts.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/store/Preferences.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kRiseTime = 0.15f;
constexpr float kSettleTime = 0.1f;
constexpr float kCarriedScale = 0.45f;
// Past this many pieces on its back the player is shown where the floor quest will start.
constexpr int kArrowAfterPieces = 10;
} // namespace

void FloorDirts::OnTriggerEnter(platform::Collider& other) {
    if (!other.object().CompareTag("Mower") || isCollectingBack) return;
    if (!characterController) characterController = platform::FindObjectOfType<CharacterController>();
    CharacterController* character = characterController.get();
    if (!character || !character->isTrashQuest) return;

    const PlayerStats* stats = PlayerStats::instance.get();
    const float capacity = stats ? stats->carryingCapacity : 0;
    if (capacity <= static_cast<float>(character->junkCapacity)) {
        if (UIManager* hud = UIManager::instance.get()) hud->OpenFullText(true);
        return;
    }

    isCollectingBack = true;
    const float h = character->itemNumber;
    if (auto* own = GetComponent<platform::Collider>()) own->SetEnabled(false);
    character->CollectItemsOnBack(object(), height, true);

    if (character->junkCapacity > kArrowAfterPieces && platform::Preferences::GetInt("FloorDirt", 0) == 0) {
        // The arrow toward the floor crate comes with the onboarding guide; the flag is kept now
        // so that it shows once per installation when it exists.
        platform::Preferences::SetInt("FloorDirt", 1);
    }

    const platform::Vector3 onStack = platform::Math::Up * h;
    platform::Ref<platform::SceneObject> self = object();
    platform::Tween::LocalMove(transform(), onStack, kRiseTime).OnComplete([self, onStack] {
        if (platform::SceneObject* piece = self.get())
            platform::Tween::LocalMove(piece->transform(), onStack, kSettleTime);
    });
    platform::Tween::Scale(transform(), kCarriedScale * transform().localScale().x, kRiseTime);
}
