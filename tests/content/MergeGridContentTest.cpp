// What the merge grid's behaviour takes for granted of its content, in the game scene.
#include <gtest/gtest.h>

#include <stdexcept>

#include "_Behavioral/CubeController.h"
#include "_Behavioral/GridCell.h"
#include "_Behavioral/GridManager.h"
#include "_Behavioral/PlayerStats.h"
#include "_Statics/EventManager.h"
#include "content/BuildList.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Layers.h"
#include "platform/store/Preferences.h"

namespace {

// Brings up the build's scenes in an engine of each test's own and inspects the merge grid of
// scene 2. StartGame stores the first-level preference, starts the engine, runs one frame and
// hands back the grid, so a test calls it once and reaches any later load through SceneList.
// EventManager is static and outlives the engine, so it is cleared on both sides of a test to keep
// one test's handlers out of the next.
class MergeGridContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        EventManager::ClearAll();
        platform::AddStandardModules(engine);
        AddBuildScenes(engine.scenes());
    }
    void TearDown() override { EventManager::ClearAll(); }

    // FirstLevel is stored before Start, so whatever reads it while the scene comes up sees the
    // test's value. A missing grid throws because gtest's ASSERT macros need a function that
    // returns void.
    platform::SceneObject& StartGame(int firstLevel) {
        platform::Preferences::SetInt("FirstLevel", firstLevel);
        engine.Start(2);
        engine.Frame();
        platform::SceneObject* grid = engine.scene()->FindPath("MergeGrid");
        if (!grid) throw std::runtime_error("no merge grid");
        return *grid;
    }

    platform::Engine engine;
};

} // namespace

TEST_F(MergeGridContentTest, TheGridIsHiddenOnTheFirstLevelOnly) {
    EXPECT_FALSE(StartGame(0).activeSelf());
    EXPECT_FALSE(engine.scene()->FindPath("MergeCanvas/MergePanel")->activeSelf());
    platform::SceneList::LoadScene(2);
    // Written after the load call but before the next frame, so the test relies on the scene
    // reading the preference no earlier than that frame. The grid is then looked up by path again,
    // since the object StartGame returned belonged to the scene before.
    platform::Preferences::SetInt("FirstLevel", 1);
    engine.Frame();
    engine.Frame();
    EXPECT_TRUE(engine.scene()->FindPath("MergeGrid")->activeSelf());
}

TEST_F(MergeGridContentTest, SixCellsOnTheCellLayerEachWithAReadyCubeOfEveryKindAndThreeLevels) {
    StartGame(1);
    const GridManager& grid = *GridManager::Instance;
    ASSERT_EQ(grid.cells.size(), 6u);
    for (const auto& cell : grid.cells) {
        SCOPED_TRACE(cell->object().name());
        EXPECT_EQ(cell->object().layer(), platform::Layers::NameToLayer(GridManager::kCellLayer));
        // A cube's child index must equal its feature: child 2 has to carry feature 2. Reordering
        // a cell's children breaks this even when all the cubes are present.
        for (int kind = 0; kind < 3; ++kind) {
            const auto* cube = cell->transform().GetChild(kind).object().GetComponent<CubeController>();
            ASSERT_NE(cube, nullptr);
            EXPECT_EQ(static_cast<int>(cube->feature), kind);
            EXPECT_EQ(cube->transform().childCount(), 3) << "one visual per level";
        }
        // Level-3 cubes fly to the cell's grandparent: the pedestal's top, behind the grid.
        EXPECT_GT(cell->transform().parent()->parent()->position().z, cell->transform().position().z);
    }
    EXPECT_TRUE(grid.mowPowerObject.build && grid.speedObject.build && grid.carryingCapacityObject.build);
    EXPECT_TRUE(grid.mowText && grid.speedText && grid.carryText && grid.mergePanel);
    EXPECT_TRUE(PlayerStats::instance->mergeAnimator) << "the pedestal cheers after a merge upgrade";
}
