/*
 * Moves each hand part of the way to its target once per LateUpdate, recording its local position
 * before and after so the next pull can tell its own result from a fresh pose.
 */
#include "platform/anim/ArmIK.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

ArmIK::ArmIK(const Definition& definition) {
    left_.hand = definition.leftHand;
    right_.hand = definition.rightHand;
    left_.target = definition.leftTarget;
    right_.target = definition.rightTarget;
    SetPositionWeight(Arm::Left, definition.leftWeight);
    SetPositionWeight(Arm::Right, definition.rightWeight);
}

void ArmIK::SetHand(Arm arm, Ref<Transform> hand) {
    Solver& s = solver(arm);
    s.hand = std::move(hand);
    // The recorded positions belong to the previous hand and must not be restored onto this one.
    s.pulled = false;
}

void ArmIK::SetTarget(Arm arm, Ref<Transform> target) { solver(arm).target = std::move(target); }

void ArmIK::SetPositionWeight(Arm arm, float weight) noexcept {
    // A NaN would slip past the `weight <= 0` test in Pull and spoil the hand's position.
    solver(arm).weight = std::isnan(weight) ? 0.0f : Math::Clamp01(weight);
}

void ArmIK::LateUpdate() {
    Pull(left_);
    Pull(right_);
}

void ArmIK::Pull(Solver& s) {
    Transform* hand = s.hand.get();
    if (!hand) return;
    Vector3 posed = hand->localPosition();
    // Untouched since our last pull: the pose is the one we pulled from, not where we left it.
    if (s.pulled && posed == s.pulledLocal) posed = s.posedLocal;
    Transform* target = s.target.get();
    if (!target || s.weight <= 0) {
        // Undoes the last pull; a hand re-posed since then just gets its current position again.
        if (s.pulled) hand->SetLocalPosition(posed);
        s.pulled = false;
        return;
    }
    const Transform* parent = hand->parent();
    const Vector3 posedWorld = parent ? parent->TransformPoint(posed) : posed;
    // With the pose at x = 0, the target at 10 and weight 0.5, every frame gives 5, not 5 and then
    // 7.5.
    hand->SetPosition(Math::Lerp(posedWorld, target->position(), s.weight));
    s.pulled = true;
    s.posedLocal = posed;
    // Read back, not computed, because the next pull compares it exactly.
    s.pulledLocal = hand->localPosition();
}

} // namespace platform
