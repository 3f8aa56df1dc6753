// The garden is closed: the character walking into its fences and gate from inside stays on
// the ground within them, and slides along a fence it meets at a slant.
#include <gtest/gtest.h>

#include "tests/support/GameRun.h"

namespace {

struct Spot {
    float x, y, z;
};

Spot At(const nlohmann::json& probe) {
    return {probe["position"][0].get<float>(), probe["position"][1].get<float>(),
            probe["position"][2].get<float>()};
}

// Where the fences stand (their middle lines) and where the character starts.
constexpr float kLeftFence = -16.5f, kRightFence = 10.5f, kFrontFence = -11, kBackFence = 37;
constexpr Spot kStart{-8, 0, -5.6f};

} // namespace

TEST(GardenEdge, TheCharacterStaysInsideTheFencesAndSlidesAlongThem) {
    const testsupport::GameRun run =
        testsupport::PlayGameScenario(testsupport::ShippedScenario("garden-edge.txt"));
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.printed.size(), 5u) << "four probes of the character and one of the ground";
    const auto& ground = run.printed[4];
    ASSERT_EQ(ground["probe"], "Garden/Ground");
    // A plane primitive is ten units a side before its scale.
    const float halfX = ground["scale"][0].get<float>() * 5, halfZ = ground["scale"][2].get<float>() * 5;
    const Spot middle = At(ground);

    for (std::size_t i = 0; i < 4; ++i) {
        const Spot s = At(run.printed[i]);
        SCOPED_TRACE("probe " + std::to_string(i));
        EXPECT_GT(s.x, kLeftFence);
        EXPECT_LT(s.x, kRightFence);
        EXPECT_GT(s.z, kFrontFence) << "not out through the gate";
        EXPECT_LT(s.z, kBackFence);
        EXPECT_FLOAT_EQ(s.y, 0.0f) << "on the ground";
        EXPECT_LT(std::abs(s.x - middle.x), halfX) << "with ground under it";
        EXPECT_LT(std::abs(s.z - middle.z), halfZ) << "with ground under it";
    }
    const Spot atGate = At(run.printed[0]), alongFront = At(run.printed[1]), alongLeft = At(run.printed[2]);
    EXPECT_LT(atGate.z, kStart.z - 4) << "the press and the move walked it down to the gate";
    EXPECT_NEAR(atGate.x, kStart.x, 0.01f);
    EXPECT_LT(alongFront.x, atGate.x - 2) << "pushed at a slant into the front fence, it slid along it";
    EXPECT_NEAR(alongFront.z, atGate.z, 0.1f);
    EXPECT_GT(alongLeft.z, alongFront.z + 8) << "and up along the left fence";
    EXPECT_LT(alongLeft.x, kLeftFence + 1);
}
