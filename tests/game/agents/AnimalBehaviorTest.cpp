// The butterfly agent: it trails the character's follow point at the speed the character had
// 0.2 s after the butterfly appeared, facing the character.
#include <gtest/gtest.h>

#include "AgentWorld.h"
#include "_Behavioral/AnimalBehavior.h"
#include "platform/core/Math.h"

using agenttest::AgentWorld;
using platform::Vector3;

namespace {
class AnimalBehaviorTest : public AgentWorld {};
} // namespace

TEST_F(AnimalBehaviorTest, TrailsTheFollowPointAtTheSpeedTakenWhenItAppeared) {
    AnimalBehavior* butterfly = nullptr;
    StartWorld([&](platform::Scene& s) {
        character->characterSpeed = 8;
        auto& root = s.CreateObject("Butterfly");
        root.transform().SetPosition(agenttest::kCharacterAt + Vector3{10, 0, -2});
        butterfly = &root.AddComponent<AnimalBehavior>();
    });
    EXPECT_EQ(butterfly->movePoint.get(), character->followPoint.get());
    Run(0.25f);
    ASSERT_TRUE(butterfly->canMove);
    EXPECT_FLOAT_EQ(butterfly->speed, 8);
    character->characterSpeed = 12; // an upgrade after it appeared
    const Vector3 before = butterfly->transform().position();
    Run(0.5f);
    const float walked = glm::distance(before, butterfly->transform().position());
    EXPECT_NEAR(walked, 8 * 0.5f, 8 * 0.02f * 2) << "still at the speed it took";

    Run(2);
    EXPECT_EQ(butterfly->transform().position(), FollowPointAt());
    // On the follow point behind the character it has turned to face it (+z).
    const Vector3 facing = butterfly->transform().rotation() * Vector3{0, 0, 1};
    EXPECT_GT(facing.z, 0.99f);
}
