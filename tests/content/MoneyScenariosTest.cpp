// The shipped money scenarios, played headless from an empty data directory: the loop that
// carries two piles to the bank and visits the stations, and a pile sold at the market.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "tests/support/GameRun.h"

namespace {
testsupport::GameRun PlayScenario(const char* name) {
    return testsupport::PlayGameScenario(testsupport::ShippedScenario(name));
}
int Children(const nlohmann::json& probe) { return probe["children"].get<int>(); }
} // namespace

TEST(MoneyScenarios, TheLoopPaysTwoPilesInBuysABiggerBladeAndHiresJohn) {
    const auto run = PlayScenario("money-loop.txt");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.printed.size(), 7u) << "three piles, two sheets, John, a dump";
    const int greens = Children(run.printed[0]);
    EXPECT_GE(greens, 5) << "at least five bales on the back";
    EXPECT_EQ(Children(run.printed[1]), 0) << "the bank took the whole pile";
    const int golds = Children(run.printed[2]);
    EXPECT_GE(golds, 5) << "a second pile, from the gold area";
    EXPECT_FLOAT_EQ(run.printed[3]["position"][1].get<float>(), run.printed[4]["position"][1].get<float>());
    EXPECT_GT(run.printed[3]["position"][1].get<float>(), 0.0f) << "each station slid its panel up";

    const auto& john = run.printed[5];
    EXPECT_EQ(john["probe"], "John");
    // Placed at the worker station (3.5, 22.5), John sets off for the first garden at once: half a
    // second later he is still within a few steps of it.
    const float fromStation =
        std::hypot(john["position"][0].get<float>() - 3.5f, john["position"][2].get<float>() - 22.5f);
    EXPECT_LT(fromStation, 4.0f) << "placed at the worker station";

    const auto& prefs = run.printed[6]["prefs"];
    EXPECT_EQ(prefs["TotalCoin"], 25 * greens + 50 * golds - 150 - 300) << "earned, then the blade and John";
    EXPECT_EQ(prefs["SawBladeSizeMoney"], 2 * 150 + 20);
    EXPECT_EQ(prefs["JohnWorkerCount"], 1);
    EXPECT_EQ(prefs["JohnMoney"], 600);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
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
