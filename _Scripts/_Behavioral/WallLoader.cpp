/*
 * Sums physics time over the stay callbacks and, once past the threshold, makes one attempt to
 * hand out a piece: the first child joins the character's stack and is tweened into place. The sum
 * restarts after an attempt whether or not a piece was given.
 */
#include "_Behavioral/WallLoader.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace {
// Stays shorter than this hand out nothing yet.
constexpr float kHandOutEvery = 0.04f;
} // namespace

void WallLoader::Start() {
    if (!character) character = platform::FindObjectOfType<CharacterController>();
}

void WallLoader::OnTriggerStay(platform::Collider& other) {
    t += platform::Time::fixedDeltaTime;
    if (t <= kHandOutEvery) return;
    CharacterController* carrier = character.get();
    const PlayerStats* stats = PlayerStats::instance.get();
    // A junkCapacity of 10 against a carryingCapacity of 10 still passes; 11 does not.
    if (carrier && stats && other.object().CompareTag("Mower") && transform().childCount() > 0 &&
        stats->carryingCapacity >= static_cast<float>(carrier->junkCapacity))
        HandOut(*carrier);
    t = 0;
}

void WallLoader::HandOut(CharacterController& carrier) {
    // Read before CollectItems, so the height the piece moves to does not depend on what that call
    // does to itemNumber.
    const float h = carrier.itemNumber;
    platform::Transform& piece = transform().GetChild(0);
    carrier.CollectItems(piece.object(), height, false);
    platform::Tween::LocalMove(piece, platform::Math::Up * h, 0.1f);
    platform::Tween::LocalRotate(piece, rotate, 0.1f);
    // The target is relative to the scale the piece has after CollectItems: an x scale of 2
    // shrinks to 1.8.
    platform::Tween::Scale(piece, 0.9f * piece.localScale().x, 0.3f);
    if (!carrier.isHolding) carrier.CarryItem(true);
}
