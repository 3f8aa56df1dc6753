// The shipped chore scenarios play a later house from its garden to the chore that ends it: the
// quests before it must all end on the way, so the last probes show the chore's own end.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/support/GameRun.h"

namespace {

constexpr const char* kQuestCaption = "GameCanvas/#2/#1/#1/#5/#4";

/// The last probe line printed for each path.
std::map<std::string, nlohmann::json> LastProbes(const testsupport::GameRun& run) {
    std::map<std::string, nlohmann::json> probes;
    for (const auto& line : run.printed) {
        if (line.contains("probe")) probes[line["probe"].get<std::string>()] = line;
    }
    return probes;
}

/// Every caption the quest bar showed when the scenario looked, in order.
std::vector<std::string> Captions(const testsupport::GameRun& run) {
    std::vector<std::string> captions;
    for (const auto& line : run.printed) {
        if (line.contains("probe") && line["probe"] == kQuestCaption) captions.push_back(line["text"]);
    }
    return captions;
}

} // namespace

TEST(ChoreScenarios, MoppingTheFarmhouseEndsItsQuestAndOpensTheAuction) {
    const auto run = testsupport::PlayGameScenario(testsupport::ShippedScenario("farmhouse.txt"));
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
    auto probes = LastProbes(run);
    for (const char* mud : {"MudKitchen0", "MudHall0", "MudBedroom0"}) {
        const std::string path = std::string("Farmhouse/Quest5/Mopping/") + mud;
        ASSERT_TRUE(probes.contains(path)) << path;
        EXPECT_EQ(probes[path]["active"], false) << path << ": the ended quest puts the mud away";
    }
    ASSERT_TRUE(probes.contains("Farmhouse/Auction"));
    EXPECT_EQ(probes["Farmhouse/Auction"]["active"], true);
    ASSERT_TRUE(probes.contains(kQuestCaption));
    EXPECT_EQ(probes[kQuestCaption]["text"], "Sell the farmhouse");
}

TEST(ChoreScenarios, VacuumingAndPlantingTheVillaEndOneAfterTheOtherAndOpenTheAuction) {
    const auto run = testsupport::PlayGameScenario(testsupport::ShippedScenario("villa.txt"));
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
    EXPECT_EQ(Captions(run), (std::vector<std::string>{"Plant the flower beds", "Sell the villa"}))
        << "the vacuuming ended into the planting, and the planting into the sale";
    auto probes = LastProbes(run);
    for (const char* pile : {"Dust0", "Dust5", "Dust11"}) {
        const std::string path = std::string("Villa/DustPiles/") + pile;
        ASSERT_TRUE(probes.contains(path)) << path;
        EXPECT_EQ(probes[path]["active"], false) << path << ": sucked into the vacuum";
    }
    for (const char* bed : {"Bed1", "Bed2", "Bed3"}) {
        const std::string path = std::string("Villa/Quest6/Planting/") + bed;
        ASSERT_TRUE(probes.contains(path)) << path;
        EXPECT_EQ(probes[path]["active"], true) << path << ": planted beds stay in the garden";
    }
    ASSERT_TRUE(probes.contains("Villa/Auction"));
    EXPECT_EQ(probes["Villa/Auction"]["active"], true);
}
