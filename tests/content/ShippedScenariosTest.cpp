// Every scenario in scenarios/ plays headless from an empty data directory to its end: a shipped
// scenario brings the save it starts from, so anyone can run it as the README says.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "tests/support/GameRun.h"

TEST(ShippedScenarios, EachPlaysToItsEndFromAnEmptyDataDirectory) {
    const auto folder = std::filesystem::path(MOWHOUSE_SOURCE_DIR) / "scenarios";
    int played = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const auto run = testsupport::PlayGameScenario(entry.path());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
        ++played;
    }
    EXPECT_GE(played, 6);
}
