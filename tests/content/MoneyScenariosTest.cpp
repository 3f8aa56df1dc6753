// The shipped money scenarios, played headless from an empty data directory: the loop that
// carries two piles to the bank and visits the stations, and a pile sold at the market.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/support/GameRun.h"

namespace {
testsupport::GameRun PlayScenario(const char* name) {
    return testsupport::PlayGameScenario(testsupport::ShippedScenario(name));
}
int Children(const nlohmann::json& probe) { return probe["children"].get<int>(); }
} // namespace

TEST(MoneyScenarios, TheLoopCarriesTwoPilesToTheBankAndVisitsTheStations) {
    const auto run = PlayScenario("money-loop.txt");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GE(run.printed.size(), 4u);
    const int firstPile = Children(run.printed[0]);
    EXPECT_GE(firstPile, 5) << "at least five bales on the back";
    EXPECT_EQ(Children(run.printed[1]), 0) << "the bank took the whole pile";
    EXPECT_GE(Children(run.printed[2]), 5) << "a second pile, of gold";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);

    const auto& prefs = run.printed.back()["prefs"];
    EXPECT_GE(prefs["TotalCoin"].get<int>(), 450) << "enough for the blade and John";
}

TEST(MoneyScenarios, TheMarketSellsThePileOneBundleAtATime) {
    const auto run = PlayScenario("market.txt");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.printed.size(), 5u) << "three probes, the market's crate, a dump";
    const int pile = Children(run.printed[0]);
    EXPECT_GE(pile, 5);
    EXPECT_LT(run.printed[1]["position"][0].get<float>(), -10.0f) << "at the market, west of the path";

    const auto& lines = platform::Log::Lines();
    const auto sales = std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "A"; });
    EXPECT_GE(sales, pile) << "one landing at least per bundle";
    EXPECT_EQ(run.printed.back()["prefs"]["TotalCoin"], 25 * pile) << "each green bale once, no bonus";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}
