/*
 * Runs a wall slot in two steps: the wall is flattened at start, then grown by a tween when a
 * piece arrives, and the end of that tween hides the piece.
 */
#include "_Behavioral/WallSort.h"

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

void WallSort::Start() {
    if (transform().childCount() == 0) {
        platform::Log::Error(Describe() + ": the wall slot has no wall to grow (child 0)");
        return;
    }
    transform().GetChild(0).SetLocalScale({1, 0, 1});
}

void WallSort::ArrangeWall(platform::SceneObject& piece) {
    // Switched off before anything else, so the slot's trigger is already closed while the wall
    // grows, and also when there is no wall.
    if (auto* trigger = GetComponent<platform::Collider>()) trigger->SetEnabled(false);
    const platform::Transform& slot = transform();
    if (slot.childCount() > 1) slot.GetChild(1).object().SetActive(false);
    if (slot.childCount() == 0) {
        // Told at start already; the piece still goes, so the level is not left waiting on it.
        piece.SetActive(false);
        return;
    }
    // Only y is animated, since Start left x and z at 1. The callback holds a Ref instead of a
    // plain reference because it runs half a second later.
    platform::Tween::ScaleY(slot.GetChild(0), 1.0f, kGrowTime)
        .SetOwner(*this)
        .OnComplete(
            [target = platform::Ref<platform::SceneObject>(piece)] { platform::SetActive(target, false); });
}
