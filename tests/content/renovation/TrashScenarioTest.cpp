// The shipped trash scenario plays the cottage's trash quest in the game scene: every piece the
// level holds ends in the dumpster, and the quest ends, putting the junk away.
#include <gtest/gtest.h>

#include "tests/support/GameRun.h"

TEST(TrashScenario, EveryPieceEndsInTheDumpsterAndTheQuestEnds) {
    const auto run = testsupport::PlayGameScenario(testsupport::ShippedScenario("trash.txt"));
    ASSERT_EQ(run.exitCode, 0);
    const nlohmann::json* trash = nullptr;
    const nlohmann::json* dropped = nullptr;
    for (const auto& line : run.printed) {
        if (!line.contains("probe")) continue;
        if (line["probe"] == "Cottage/Trash") trash = &line;
        if (line["probe"] == "Cottage/Trash/Dumpster/DropPoint") dropped = &line;
    }
    ASSERT_NE(trash, nullptr);
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ((*dropped)["children"], 8) << "the cottage's eight pieces of trash";
    EXPECT_EQ((*trash)["active"], false) << "the quest ended and put the junk away";
}
