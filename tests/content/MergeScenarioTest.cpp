// The shipped merge scenario, headless, from its own save with money on a level after the first:
// four speed cubes merged up to level 3 make the character faster by one upgrade, and a reload
// shows the mow-power cubes where they were left.
#include <gtest/gtest.h>

#include "_Behavioral/PlayerStats.h"
#include "content/BuildList.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "tests/support/GameRun.h"

namespace {

// What one speed upgrade adds, as the game scene's designers set it.
float SpeedIncrement() {
    platform::Engine engine;
    platform::AddStandardModules(engine);
    AddBuildScenes(engine.scenes());
    engine.Start(2);
    engine.Frame();
    return PlayerStats::instance->characterSpeedIncreaseValue;
}

} // namespace

TEST(MergeScenario, FourSpeedCubesMergeIntoOneUpgradeAndTheGridSurvivesAReload) {
    const float increment = SpeedIncrement();
    const testsupport::GameRun run = testsupport::PlayGameScenario(testsupport::ShippedScenario("merge.txt"));
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.printed.size(), 7u) << "two dumps around the buying and five probes";

    const auto& before = run.printed[0]["prefs"];
    const auto& firstMerge = run.printed[1];
    const auto& after = run.printed[2]["prefs"];
    EXPECT_EQ(firstMerge["probe"], "MergeGrid/Grid/Cell 2");
    EXPECT_EQ(firstMerge["children"], 6) << "the merged cube rests on the target cell";
    EXPECT_FLOAT_EQ(after["CharacterSpeed"].get<float>(), before["CharacterSpeed"].get<float>() + increment);
    // Speed cubes at 100, 1600, 3100, 4600 and mow-power cubes at 100, 1600.
    EXPECT_EQ(after["TotalCoin"], 20000 - 9400 - 1700);
    EXPECT_EQ(after["CharacterSpeedMoney"], 6100);
    EXPECT_EQ(after["SawBladePowerMoney"], 3100);

    // After the reload: the front-left and back-right cells' mow-power cubes stand on them.
    for (int i : {3, 6}) {
        SCOPED_TRACE(run.printed[i]["probe"]);
        EXPECT_TRUE(run.printed[i]["active"].get<bool>());
        EXPECT_FLOAT_EQ(run.printed[i]["position"][1].get<float>(), 1.5f) << "one unit above its cell";
    }
    EXPECT_FLOAT_EQ(run.printed[3]["position"][0].get<float>(), 7.25f);
    EXPECT_FLOAT_EQ(run.printed[6]["position"][2].get<float>(), 15.1f);
    EXPECT_EQ(run.printed[4]["children"], 5)
        << "the cells the speed cubes left are empty: only their ready-made cubes";
    EXPECT_EQ(run.printed[5]["children"], 5);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}
