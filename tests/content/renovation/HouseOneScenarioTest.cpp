// The shipped house-1 scenario plays the cottage from an empty data directory to the sale: each
// quest hands on to the next, the accepted offer is paid once, the win panel shows, and its
// next-level button reloads the garden on the farmhouse's level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/HousePlan.h"
#include "platform/core/Log.h"
#include "tests/support/GameRun.h"

namespace {

std::vector<const nlohmann::json*> Lines(const testsupport::GameRun& run, const char* key) {
    std::vector<const nlohmann::json*> found;
    for (const auto& line : run.printed)
        if (line.contains(key)) found.push_back(&line);
    return found;
}

const nlohmann::json* Probe(const testsupport::GameRun& run, const std::string& path) {
    for (const nlohmann::json* line : Lines(run, "probe"))
        if ((*line)["probe"] == path) return line;
    return nullptr;
}

} // namespace

TEST(HouseOneScenario, TheCottageSellsAndTheNextLevelButtonLoadsTheFarmhouse) {
    const auto run = testsupport::PlayGameScenario(testsupport::ShippedScenario("house-1.txt"));
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
    const auto plans = renovation::HousePlans();
    ASSERT_GE(plans.size(), 2u);

    const nlohmann::json* trash = Probe(run, "Cottage/Trash");
    ASSERT_NE(trash, nullptr);
    EXPECT_EQ((*trash)["active"], false) << "the trash quest ended and put the junk away";
    for (const char* path : {"Cottage/Kitchen/Floor/FinishedFloor", "Cottage/Bedroom/Floor/FinishedFloor"}) {
        const nlohmann::json* floor = Probe(run, path);
        ASSERT_NE(floor, nullptr) << path;
        EXPECT_EQ((*floor)["active"], true) << path << ": the room's floor finished when it was left";
    }
    // The caption after the floor, the walls and the furniture: each quest ended and the next began.
    std::vector<std::string> captions;
    for (const nlohmann::json* line : Lines(run, "text"))
        if ((*line)["probe"] == "GameCanvas/#2/#1/#1/#5/#4") captions.push_back((*line)["text"]);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Build the walls", "Place the furniture", "Sell the house"}));

    const auto dumps = Lines(run, "prefs");
    ASSERT_EQ(dumps.size(), 3u) << "before the accept, just after it, and after the reload";
    const auto& beforeAccept = (*dumps[0])["prefs"];
    const auto& afterAccept = (*dumps[1])["prefs"];
    const auto& reloaded = (*dumps[2])["prefs"];
    EXPECT_EQ(afterAccept["TotalCoin"].get<int>(),
              beforeAccept["TotalCoin"].get<int>() + plans[0].offers.back())
        << "the cottage's last offer";
    EXPECT_EQ(reloaded["TotalCoin"].get<int>(), afterAccept["TotalCoin"].get<int>() - plans[1].levelMoney)
        << "the win panel charged the farmhouse's price, once";

    const nlohmann::json* win = Probe(run, "GameCanvas/InGameCanvas/Restricted/EndGame/Win");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ((*win)["active"], true);

    EXPECT_EQ(beforeAccept["CurrentLevel"], 1);
    EXPECT_EQ(reloaded["GameLevel"], 1);
    EXPECT_EQ(reloaded["CurrentLevel"], 2);
    const nlohmann::json* farmhouse = Probe(run, "Farmhouse");
    ASSERT_NE(farmhouse, nullptr);
    EXPECT_EQ((*farmhouse)["active"], true) << "house 1 placed once the level started";
}
