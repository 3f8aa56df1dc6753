#include "_Behavioral/FloorLoader.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/AudioManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace {
// Physics time is summed in single precision: two 0.02 s steps make exactly 0.04, which is not
// above it, so a piece goes out every third step.
constexpr float kHandOutAfter = 0.04f;
} // namespace

void FloorLoader::OnTriggerStay(platform::Collider& other) {
    // Only the working collider counts: the feet stay in the trigger too, and counting their
    // steps as well would let the two reset each other's time before either hands anything out.
    if (!other.object().CompareTag("Mower")) return;
    t += platform::Time::fixedDeltaTime;
    if (t <= kHandOutAfter) return;
    t = 0;

    CharacterController* character = PlayerStats::instance ? PlayerStats::instance->character.get() : nullptr;
    if (!character) character = platform::FindObjectOfType<CharacterController>();
    const PlayerStats* stats = PlayerStats::instance.get();
    if (!character || !stats || transform().childCount() == 0) return;
    if (stats->carryingCapacity < static_cast<float>(character->junkCapacity)) return;

    const float h = character->itemNumber;
    platform::Transform& piece = transform().GetChild(0);
    character->CollectItems(piece.object(), height, false);
    platform::Tween::LocalMove(piece, platform::Math::Up * h, 0.1f);
    platform::Tween::LocalRotate(piece, rotate, 0.1f);
    platform::Tween::Scale(piece, 0.9f * piece.localScale().x, 0.3f);
    if (!character->isHolding) character->CarryItem(true);
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayTakeAudio();
}
