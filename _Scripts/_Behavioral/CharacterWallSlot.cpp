/*
 * Lays the last carried piece on a wall slot: the slot is closed and the piece reparented at once,
 * then a tween flies it over and hands it to the slot's WallSort before it sinks away. The carry
 * counts and level progress are settled in the call itself, without waiting for the flight.
 */
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/WallSort.h"
#include "_Managers/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kFlightTime = 0.25f;
constexpr platform::Vector3 kTiltInFlight{70, 0, 0};
constexpr float kTiltTime = 0.2f;
// The piece goes down into the ground as its wall grows out of it.
constexpr float kSinkDepth = 9.0f;
constexpr float kSinkTime = 0.45f;
} // namespace

void CharacterController::PlaceWallPiece(platform::Collider& slot) {
    // Entered and stayed in are both asked: a slot switched off earlier in the same step has
    // its piece already.
    if (junkCapacity <= 0 || !slot.enabled()) return;
    platform::SceneObject* point = collectPoint.get();
    if (!point || point->transform().childCount() == 0) return;
    slot.SetEnabled(false);

    platform::Transform& site = slot.transform();
    platform::Transform& piece = point->transform().GetChild(point->transform().childCount() - 1);
    // Reparenting takes the piece off the carry point, so the next call finds the one below it as
    // the last child.
    piece.SetParent(&site);
    platform::Ref<WallSort> wall = slot.object().GetComponent<WallSort>();
    if (!wall)
        platform::Log::Error(slot.object().Path() +
                             ": a wall slot without a WallSort; the piece is counted but no wall grows");

    platform::Ref<platform::Transform> flying = piece;
    // The flight ends one step back along the slot's forward axis, not on its centre. The callback
    // holds Refs because piece or wall may be destroyed meanwhile.
    platform::Tween::Move(piece, site.position() - site.forward(), kFlightTime).OnComplete([flying, wall] {
        if (AudioManager* audio = AudioManager::instance.get()) audio->PlayWallAudio();
        platform::Transform* p = flying.get();
        if (!p) return;
        if (WallSort* sort = wall.get())
            sort->ArrangeWall(p->object());
        else
            p->object().SetActive(false);
        platform::Tween::MoveY(*p, p->position().y - kSinkDepth, kSinkTime);
    });
    platform::Tween::LocalRotate(piece, kTiltInFlight, kTiltTime);

    junkCapacity -= 1;
    // Laying the last piece, 1 down to 0, also ends the carrying pose.
    if (junkCapacity <= 0) CarryItem(false);
    itemNumber -= lastHeight;
    IncreaseLevelProgress();
}
