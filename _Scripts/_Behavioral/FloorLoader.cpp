#include "_Behavioral/FloorLoader.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/AudioManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace {
// Physics time is summed in single precision: two 0.02 s steps make exactly 0.04, which is not
// above it, so a piece goes out every third step.
constexpr float kHandOutAfter = 0.04f;
constexpr float kIntoArms = 0.1f;
constexpr float kShrink = 0.3f;
// A piece in the arms is a little smaller than on its stack, so the carried column stays narrow.
constexpr float kCarriedScale = 0.9f;
} // namespace

void FloorLoader::OnTriggerStay(platform::Collider& other) {
    // Only the working collider counts: the feet stay in the trigger too, and counting their
    // steps as well would let the two reset each other's time before either hands anything out.
    if (!other.object().CompareTag("Mower")) return;
    t += platform::Time::fixedDeltaTime;
    if (t <= kHandOutAfter) return;
    t = 0;

    CharacterController* character = other.object().GetComponentInParent<CharacterController>();
    const PlayerStats* stats = PlayerStats::instance.get();
    if (!character || !stats || transform().childCount() == 0) return;
    if (!HasRoom(*character, *stats)) return;

    const float h = character->itemNumber;
    platform::Transform& piece = transform().GetChild(0);
    character->CollectItems(piece.object(), height, false);
    platform::Tween::LocalMove(piece, platform::Math::Up * h, kIntoArms);
    platform::Tween::LocalRotate(piece, rotate, kIntoArms);
    platform::Tween::Scale(piece, kCarriedScale * piece.localScale().x, kShrink);
    if (!character->isHolding) character->CarryItem(true);
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayTakeAudio();
}

bool FloorLoader::HasRoom(const CharacterController& character, const PlayerStats& stats) const {
    const auto carried = static_cast<float>(character.junkCapacity);
    return takesOneOverCapacity ? stats.carryingCapacity >= carried : stats.carryingCapacity > carried;
}
