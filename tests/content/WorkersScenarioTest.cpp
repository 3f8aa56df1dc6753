// The workers scenario from a save with money: the character walks round the lawn to the worker
// station and hires John and Sara on its cards; they mow the gardens while it stands there
// (their bales spawn), then follow it, each on a place of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "tests/support/GameRun.h"

namespace {
platform::Vector3 At(const nlohmann::json& probe) {
    const auto& p = probe["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}
} // namespace

TEST(WorkersScenario, TwoWorkersMowTheGardensThenFollowTheCharacter) {
    const auto run = testsupport::PlayGameScenario(testsupport::ShippedScenario("workers.txt"));
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.printed.size(), 6u) << "two probes, two probes, the character, a dump";
    // The lawn runs x -14..-2; its gardens z -4..5.3, 6.6..15.9 and 17.2..26.5.
    const auto john = At(run.printed[0]), sara = At(run.printed[1]);
    EXPECT_TRUE(john.x > -14 && john.x < -2 && john.z > -4 && john.z < 5.3f) << "John in the first garden";
    EXPECT_TRUE(sara.x > -14 && sara.x < -2 && sara.z > 6.6f && sara.z < 15.9f) << "Sara in the second";

    const auto character = At(run.printed[4]);
    for (int i : {2, 3})
        EXPECT_LT(glm::distance(At(run.printed[i]), character), 3.5f) << "behind the character";
    EXPECT_GT(glm::distance(At(run.printed[2]), At(run.printed[3])), 2.0f) << "not in a heap";

    // The character walked outside the grass and then stood: every bale is the workers' mowing.
    const auto& lines = platform::Log::Lines();
    const auto bales =
        std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "CIMMM"; });
    EXPECT_GT(bales, 80) << "more than two gardens' worth: all three were mowed";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);

    const auto& prefs = run.printed.back()["prefs"];
    EXPECT_EQ(prefs["JohnWorkerCount"], 1);
    EXPECT_EQ(prefs["SaraWorkerCount"], 1);
    EXPECT_EQ(prefs["TotalCoin"], 1000 - 300 - 600) << "both hired at their price, no bale sold";
}
