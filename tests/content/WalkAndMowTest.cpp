// A whole headless run of the first garden from an empty data directory, driven by the
// shipped walk-and-mow scenario: the thumb goes down low on the screen, pushes up for ten
// seconds, and lets go.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "tests/support/GameRun.h"

TEST(WalkAndMow, HoldingTheStickUpMowsIntoTheLawnAndStoresTheFirstRun) {
    const testsupport::GameRun run =
        testsupport::PlayGameScenario(testsupport::ShippedScenario("walk-and-mow.txt"));
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.printed.size(), 2u) << "a probe and a dump";

    const auto& probe = run.printed[0];
    EXPECT_EQ(probe["probe"], "Character");
    const float z = probe["position"][2].get<float>();
    EXPECT_GT(z, 10.0f) << "the character walked up the lawn, toward +z";
    EXPECT_NEAR(probe["position"][0].get<float>(), -8.0f, 0.01f) << "straight up, no drift";
    EXPECT_FLOAT_EQ(probe["position"][1].get<float>(), 0.0f) << "on the ground";

    const auto& lines = platform::Log::Lines();
    EXPECT_GE(std::count_if(lines.begin(), lines.end(),
                            [](const platform::LogLine& l) { return l.text == "CIMMM"; }),
              1)
        << "mowing paid at least one bale";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);

    const auto& prefs = run.printed[1]["prefs"];
    EXPECT_EQ(prefs["FirstPlayValue"], 1);
    EXPECT_EQ(prefs["CharacterSpeed"], 8.0);
    EXPECT_EQ(prefs["CarryingCapacity"], 10.0);
    EXPECT_EQ(prefs["SawBladeSize"], 1.0);
    EXPECT_EQ(prefs["JohnMoney"], 300);
}
