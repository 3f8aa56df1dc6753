// A whole headless run of the first garden from an empty data directory, driven by the
// shipped walk-and-mow scenario: the thumb goes down low on the screen, pushes up for ten
// seconds, and lets go.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "BuildList.h"
#include "_Statics/EventManager.h"
#include "platform/app/App.h"
#include "platform/app/ScenarioRunner.h"
#include "platform/core/Log.h"

namespace {

struct RunResult {
    int exitCode = 0;
    std::vector<nlohmann::json> printed;
};

RunResult PlayScenario(const std::filesystem::path& scenario) {
    platform::Log::SetEcho(false);
    platform::Log::Clear();
    EventManager::ClearAll();
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("mowhouse-walk-and-mow-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    platform::RunOptions options;
    options.headless = true;
    options.scenario = scenario;
    options.dataDir = dataDir;
    std::ostringstream out;
    RunResult run;
    run.exitCode = platform::RunGame(
        options, {.addScenes = AddBuildScenes, .registerEvents = RegisterScenarioEvents}, out);
    std::filesystem::remove_all(dataDir);
    platform::ScenarioRunner::ClearEvents();
    EventManager::ClearAll();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        run.printed.push_back(nlohmann::json::parse(line));
    return run;
}

} // namespace

TEST(WalkAndMow, HoldingTheStickUpMowsIntoTheLawnAndStoresTheFirstRun) {
    const RunResult run =
        PlayScenario(std::filesystem::path(MOWHOUSE_SOURCE_DIR) / "scenarios" / "walk-and-mow.txt");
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
