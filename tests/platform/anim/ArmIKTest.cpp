/*
 * Checks how ArmIK pulls a hand from its pose toward a target by a weight, with and without an
 * Animator posing the hand. The fixture's hand starts at world x = 1 and the grip at x = 3, so
 * weight 0.5 should give x = 2. Weights are set directly on the component, and positions are read
 * after engine frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/anim/Animator.h"
#include "platform/anim/ArmIK.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using namespace platform;

namespace {

// A character with one arm: the hand hangs 1 unit right of the body, the tool's grip 2 further.
class ArmIKFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        engine.scenes().Add("Arms", [](Scene&) {});
        engine.Start(0);
        body = &SceneObject::Create("Body");
        body->transform().SetPosition({1, 0, 0});
        hand = &body->AddChild("Hand").transform();
        grip = &SceneObject::Create("Grip").transform();
        grip->SetPosition({3, 0, 0});
        // Added last because its definition refers to the hand and the grip, which must exist by
        // then.
        ik = &body->AddComponent<ArmIK>(ArmIK::Definition{.rightHand = *hand, .rightTarget = *grip});
    }
    Engine engine;
    SceneObject* body = nullptr;
    Transform* hand = nullptr;
    Transform* grip = nullptr;
    ArmIK* ik = nullptr;
};

} // namespace

TEST_F(ArmIKFixture, WeightIsKeptBetweenZeroAndOne) {
    // NaN has its own case: it compares false with both bounds, so an ordinary clamp would let it
    // through.
    const std::pair<float, float> cases[] = {
        {-0.5f, 0}, {0, 0}, {0.7f, 0.7f}, {1, 1}, {1.5f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto [given, kept] : cases) {
        ik->SetPositionWeight(Arm::Left, given);
        EXPECT_EQ(ik->positionWeight(Arm::Left), kept) << given;
    }
}

TEST_F(ArmIKFixture, PullsTheHandFromItsPoseTowardTheTarget) {
    ik->SetPositionWeight(Arm::Right, 0.5f);
    engine.Frame();
    EXPECT_NEAR(hand->position().x, 2.0f, 1e-5f);
    // Were the pull to start from its own last result, x would go on to 2.5 and then 2.75.
    engine.Frame();
    engine.Frame();
    EXPECT_NEAR(hand->position().x, 2.0f, 1e-5f) << "an unposed hand must not creep toward the target";

    ik->SetPositionWeight(Arm::Right, 0);
    engine.Frame();
    EXPECT_NEAR(hand->position().x, 1.0f, 1e-5f) << "weight 0 gives the pose back";

    ik->SetPositionWeight(Arm::Right, 1);
    Destroy(grip->object());
    // The grip lives to the end of this frame; the next is the first without it.
    engine.Frame();
    engine.Frame();
    EXPECT_NEAR(hand->position().x, 1.0f, 1e-5f) << "without a target the hand keeps its pose";
}

TEST_F(ArmIKFixture, PullsFromThePoseTheAnimatorGaveThisFrame) {
    // The walk lifts the hand by one unit; the pull then runs from the lifted pose.
    AnimationClip lift{.name = "Walk", .pose = [](SceneObject& root, float) {
                           root.transform().GetChild(0).SetLocalPosition({0, 1, 0});
                       }};
    // The animator joins after ArmIK, yet its pose must be applied before the pull.
    body->AddComponent<Animator>(std::make_shared<const AnimatorController>(
        AnimatorController{.layers = {{.states = {{.name = "Walk", .clip = lift}}}}}));
    ik->SetPositionWeight(Arm::Right, 0.5f);
    engine.Frame();
    engine.Frame();
    // Halfway from the lifted hand at (1, 1, 0) to the grip at (3, 0, 0).
    EXPECT_NEAR(hand->position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(hand->position().y, 0.5f, 1e-5f);
}
