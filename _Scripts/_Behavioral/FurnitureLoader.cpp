#include "_Behavioral/FurnitureLoader.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/AudioManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace {
// Gathered physics time is compared in single precision: two 0.02 s steps make exactly 0.04,
// which is not above it, so a box comes off on every third step.
constexpr float kHandOutEvery = 0.04f;
constexpr float kIntoArms = 0.1f;
constexpr float kShrink = 0.3f;
// A box in the arms is a little smaller than on the pallet, so the carried column stays narrow.
constexpr float kCarriedScale = 0.9f;
} // namespace

void FurnitureLoader::OnTriggerStay(platform::Collider& other) {
    if (!other.object().CompareTag("Mower")) return;
    t += platform::Time::fixedDeltaTime;
    if (t <= kHandOutEvery) return;
    t = 0;

    CharacterController* character = other.object().GetComponentInParent<CharacterController>();
    const PlayerStats* stats = PlayerStats::instance.get();
    if (!character || !stats || transform().childCount() == 0) return;
    // Ten boxes at the quest's capacity of ten, never an eleventh.
    if (static_cast<float>(character->junkCapacity) >= stats->carryingCapacity) return;

    const float h = character->itemNumber;
    platform::SceneObject& box = transform().GetChild(0).object();
    character->CollectItems(box, height, false);
    platform::Tween::LocalMove(box, platform::Math::Up * h, kIntoArms);
    platform::Tween::LocalRotate(box, rotate, kIntoArms);
    platform::Tween::Scale(box, kCarriedScale * box.transform().localScale().x, kShrink);
    if (!character->isHolding) character->CarryItem(true);
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayTakeAudio();
}
