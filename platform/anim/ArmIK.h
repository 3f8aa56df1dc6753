#pragma once
// ArmIK: the stand-in for inverse kinematics on the character's two arms.
//
// Each arm has a hand (a part of the generated model), a target object (a grip on the tool it
// holds) and a position weight in 0..1. In LateUpdate, after the animator posed the model, the
// hand is placed at lerp(posed position, target position, weight) in world space. Without a
// target, or at weight 0, the hand keeps its pose.
//
// The hand's posed position is remembered: when nothing re-posed the hand since the last pull
// (a still clip, no animator), the pull starts again from that pose instead of from where the
// last pull left it, so a weight below 1 does not creep toward the target frame by frame.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

enum class Arm { Left, Right };

class ArmIK : public Component {
public:
    struct Definition {
        Ref<Transform> leftHand{};
        Ref<Transform> rightHand{};
        Ref<Transform> leftTarget{};
        Ref<Transform> rightTarget{};
        float leftWeight = 0;
        float rightWeight = 0;
    };

    ArmIK() = default;
    explicit ArmIK(const Definition& definition);

    /// The model part that the arm's pull moves.
    void SetHand(Arm arm, Ref<Transform> hand);
    [[nodiscard]] Ref<Transform> hand(Arm arm) const { return solver(arm).hand; }
    /// The object the hand is pulled toward; null: none (the hand keeps its pose).
    void SetTarget(Arm arm, Ref<Transform> target);
    [[nodiscard]] Ref<Transform> target(Arm arm) const { return solver(arm).target; }
    /// How far the hand moves from its pose to the target, kept in 0..1 (not a number: 0).
    void SetPositionWeight(Arm arm, float weight) noexcept;
    [[nodiscard]] float positionWeight(Arm arm) const noexcept { return solver(arm).weight; }

    void LateUpdate() override;

private:
    struct Solver {
        Ref<Transform> hand;
        Ref<Transform> target;
        float weight = 0;
        bool pulled = false;          // the hand was moved by the last pull
        Vector3 posedLocal{0, 0, 0};  // its local position before that pull
        Vector3 pulledLocal{0, 0, 0}; // and the one the pull left
    };
    [[nodiscard]] Solver& solver(Arm arm) noexcept { return arm == Arm::Left ? left_ : right_; }
    [[nodiscard]] const Solver& solver(Arm arm) const noexcept { return arm == Arm::Left ? left_ : right_; }
    static void Pull(Solver& solver);

    Solver left_, right_;
};

} // namespace platform
