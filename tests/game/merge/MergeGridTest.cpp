// The merge grid as a player uses it: buying cubes onto free cells, dragging them with the finger
// through the main camera, merging pairs up to level 3, and the grid coming back from the save.
#include <gtest/gtest.h>

#include <string>

#include "../stats/StatsTestSupport.h"
#include "_Behavioral/CubeController.h"
#include "_Behavioral/GridCell.h"
#include "_Behavioral/GridManager.h"
#include "platform/app/StandardModules.h"
#include "platform/core/SceneList.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "platform/store/AutoSave.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using nlohmann::json;
using platform::Preferences;
using platform::Vector3;

namespace {

constexpr int kCells = 3;
// Cell centres lie at x = -1.5, 0 and 1.5. With boxes 1.4 wide, neighbours are 0.1 apart, so no
// point is over two cells.
constexpr float kPitch = 1.5f;
// The level-3 cube rises for 0.7 s and flies for 0.5 s.
constexpr float kFlight = 1.3f;

// The lambda holds the kind by value, because the manager keeps the template and builds cubes long
// after this call has returned. The children go in as L1, L2, L3, so the one for a level is child
// level - 1; the tests check visibility by that index.
platform::Template TestCube(CubeFeature kind) {
    return {.name = "Cube", .build = [kind](platform::SceneObject& root) {
                root.AddComponent<CubeController>().feature = kind;
                for (const char* level : {"L1", "L2", "L3"})
                    root.AddChild(level);
            }};
}

// A row of three cells on a grid under a station at z = 10 (where level-3 cubes fly), and a
// camera looking straight down on it.
void BuildGrid(platform::Scene& scene) {
    // This builder runs again when the scene is reloaded, so the layer is defined only if its name
    // is not known yet.
    if (platform::Layers::NameToLayer(GridManager::kCellLayer) < 0)
        platform::Layers::Define(13, GridManager::kCellLayer);
    auto& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<platform::Camera>({.fieldOfView = 60});
    camera.transform().SetPosition({0, 12, 0});
    camera.transform().SetEulerAngles({90, 0, 0});

    auto& station = scene.CreateObject("Station");
    station.transform().SetPosition({0, 0, 10});
    auto& grid = station.AddChild("Grid");
    // The offset cancels the station's z of 10 and puts the grid at the world origin, while the
    // flight target stays 10 units away from the row.
    grid.transform().SetLocalPosition({0, 0, -10});
    auto& manager = grid.AddComponent<GridManager>();
    for (int i = 0; i < kCells; ++i) {
        // Names run from 1 while indices run from 0. The save refers to cells by name, so index 2
        // is Cell 3 there.
        auto& cell = grid.AddChild("Cell " + std::to_string(i + 1));
        cell.transform().SetLocalPosition({(static_cast<float>(i) - 1) * kPitch, 0, 0});
        cell.SetLayer(platform::Layers::NameToLayer(GridManager::kCellLayer));
        cell.AddComponent<platform::BoxCollider>({.size = {1.4f, 0.1f, 1.4f}, .isTrigger = true});
        manager.cells.emplace_back(&cell.AddComponent<GridCell>());
        for (CubeFeature kind : {CubeFeature::MowPower, CubeFeature::Speed, CubeFeature::CarryingCapacity})
            platform::Instantiate(TestCube(kind), &cell.transform()).SetActive(false);
    }
    manager.mowPowerObject = TestCube(CubeFeature::MowPower);
    manager.speedObject = TestCube(CubeFeature::Speed);
    manager.carryingCapacityObject = TestCube(CubeFeature::CarryingCapacity);
    for (auto label : {&GridManager::mowText, &GridManager::speedText, &GridManager::carryText})
        manager.*label = &grid.AddChild("Label").AddComponent<platform::Text>();
}

// Fixture for a grid beside the player stats: StartGrid loads it, Place fills cells without
// paying, and Drag plays a finger through the input queue. References to cubes and cells hold only
// until the next load, because the scene is rebuilt.
class MergeGridTest : public statstest::StatsTest {
protected:
    MergeGridTest() : modules(platform::AddStandardModules(engine)) {}

    /// A later run with `coins` in the wallet and the grid built; a table's next case loads the
    /// scene again on an empty grid unless `keepSave`.
    void StartGrid(int coins, bool keepSave = false) {
        // These values have to be stored before the scene loads and reads them. The speed of 8 and
        // the capacity of 10 are the bases that later checks add to.
        Preferences::SetInt("FirstPlayValue", 1);
        Preferences::SetInt("TotalCoin", coins);
        Preferences::SetFloat("CharacterSpeed", 8.0f);
        Preferences::SetFloat("CarryingCapacity", 10.0f);
        if (!started_) {
            started_ = true;
            StartScene([](platform::Scene& scene, PlayerStats&) { BuildGrid(scene); });
            return;
        }
        platform::SceneList::LoadScene(2);
        engine.Frame();
        // The empty save goes in between two frames. The first carries out the load and removes
        // the old scene, whose grid could still write its cubes; put in any earlier, the empty
        // save might be overwritten and the next case would begin with cubes of the last one.
        if (!keepSave) platform::AutoSave::Put(GridManager::kSaveKey, {{"cells", json::array()}});
        engine.Frame();
    }

    GridManager& grid() const { return *GridManager::Instance; }
    // There is no bounds check: i has to lie in 0..kCells - 1.
    GridCell& cell(int i) const { return *grid().cells[static_cast<std::size_t>(i)]; }

    /// A cube of `kind` and `level` on cell `i`, as buying and merging would leave it.
    CubeController& Place(int i, CubeFeature kind, int level) {
        // ChoosePower puts a level-one cube on the cell without payment. The cell keeps its own
        // kind and level beside the cube's, so once the cube's level is changed, SetFeature has to
        // record it again and ShowLevel has to switch the visible child.
        grid().ChoosePower(static_cast<int>(kind), cell(i).transform());
        CubeController& cube = *cell(i).currentFeature;
        cube.level = level;
        cube.ShowLevel();
        cell(i).SetFeature(cube);
        engine.Frame(); // the cube records where it rests
        return cube;
    }

    /// Where world point `at` is on the screen, 0..1 from the top left.
    platform::Vector2 OnScreen(Vector3 at) const {
        const Vector3 p = platform::Camera::main()->WorldToScreenPoint(at);
        const platform::Vector2 size = modules.input.screenSize();
        return {p.x / size.x, p.y / size.y};
    }

    /// A finger presses on `from`, drags to `to` over a few frames, and lifts.
    void Drag(Vector3 from, Vector3 to) {
        // The press, the moves and the lift get a frame each, so the game sees them one after
        // another. The last move has t = 1, which puts the finger at the target a full frame
        // before it lifts.
        const auto a = OnScreen(from), b = OnScreen(to);
        modules.input.QueuePointerDown(a.x, a.y);
        engine.Frame();
        for (float t : {0.33f, 0.66f, 1.0f}) {
            modules.input.QueuePointerMove(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
            engine.Frame();
        }
        modules.input.QueuePointerUp();
        engine.Frame();
    }

    platform::StandardModules modules;
    bool started_ = false;
};

} // namespace

TEST_F(MergeGridTest, BuyingPaysThePriceRaisesItAndPutsALevelOneCubeOnTheFirstFreeCell) {
    struct Case {
        void (GridManager::*buy)();
        const char* priceKey;
        CubeFeature kind;
    };
    for (const Case& c :
         {Case{&GridManager::IncreaseMow, "SawBladePowerMoney", CubeFeature::MowPower},
          Case{&GridManager::IncreaseSpeed, "CharacterSpeedMoney", CubeFeature::Speed},
          Case{&GridManager::IncreaseCapacity, "CarryingCapacityMoney", CubeFeature::CarryingCapacity}}) {
        SCOPED_TRACE(c.priceKey);
        // Price and wallet are equal, so a purchase at the exact price has to go through and leave
        // 0.
        Preferences::SetInt(c.priceKey, 3000);
        StartGrid(3000);
        Place(0, CubeFeature::Speed, 1); // the first cell is taken

        (grid().*c.buy)();
        // The stored coin total and the live one are separate values, and both have to drop.
        EXPECT_EQ(Preferences::GetInt("TotalCoin"), 0);
        EXPECT_EQ(stats().TotalCoin, 0);
        EXPECT_EQ(Preferences::GetInt(c.priceKey), 4500);
        const auto* label = c.kind == CubeFeature::MowPower ? &grid().mowText
                            : c.kind == CubeFeature::Speed  ? &grid().speedText
                                                            : &grid().carryText;
        EXPECT_EQ((*label)->text(), "4.5K");
        ASSERT_TRUE(cell(1).currentFeature);
        EXPECT_EQ(cell(1).cubeFeature, c.kind);
        EXPECT_EQ(cell(1).level, 1);
        EXPECT_EQ(cell(1).currentFeature->transform().position(),
                  (cell(1).transform().position() + Vector3{0, 1, 0}));
    }
}

TEST_F(MergeGridTest, BuyingOntoAFullGridOrWithoutMoneyDoesNothing) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full grid" : "short of money");
        Preferences::SetInt("CharacterSpeedMoney", 500);
        // Each case leaves a single reason to refuse: a rich wallet on a full grid, or empty cells
        // with 499 against a price of 500.
        StartGrid(full ? 100000 : 499);
        const int cubes = full ? kCells : 0;
        for (int i = 0; i < cubes; ++i)
            Place(i, CubeFeature::MowPower, 1);

        grid().IncreaseSpeed();
        EXPECT_EQ(Preferences::GetInt("TotalCoin"), full ? 100000 : 499);
        EXPECT_EQ(Preferences::GetInt("CharacterSpeedMoney"), 500);
        for (int i = 0; i < kCells; ++i)
            EXPECT_NE(cell(i).cubeFeature, CubeFeature::Speed) << "cell " << i;
    }
}

TEST_F(MergeGridTest, AMergeOfDifferentKindsOrLevelsSendsTheCubeBack) {
    struct Case {
        CubeFeature targetKind;
        int targetLevel;
    };
    // The dropped cube is Speed at level 1, so the first target differs in kind only and the
    // second in level only.
    for (const Case& c : {Case{CubeFeature::MowPower, 1}, Case{CubeFeature::Speed, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.targetKind) * 10 + c.targetLevel);
        StartGrid(0);
        CubeController& dropped = Place(0, CubeFeature::Speed, 1);
        CubeController& target = Place(1, c.targetKind, c.targetLevel);
        const Vector3 rest = dropped.transform().position();

        Drag(rest, target.transform().position());
        EXPECT_EQ(dropped.transform().position(), rest);
        EXPECT_EQ(cell(0).currentFeature.get(), &dropped);
        EXPECT_EQ(cell(1).currentFeature.get(), &target);
        EXPECT_EQ(dropped.level, 1);
        EXPECT_EQ(target.level, c.targetLevel);
    }
}

TEST_F(MergeGridTest, AFingerMovesACubeToAFreeCellAndElsewhereItSnapsBack) {
    struct Case {
        const char* where;
        Vector3 to;
        int endsOn;
    };
    // Cell 0's box reaches 0.7 from its centre, so the 0.3 offset in the last row is still over
    // the cube's own cell; z = -4 is over no cell.
    for (const Case& c : {Case{"a free cell", {kPitch, 0, 0}, 2}, Case{"outside the grid", {0, 0, -4}, 0},
                          Case{"its own cell", {-kPitch, 0, 0.3f}, 0}}) {
        SCOPED_TRACE(c.where);
        StartGrid(0);
        CubeController& cube = Place(0, CubeFeature::Speed, 1);
        const Vector3 rest = cube.transform().position();

        // The drag is spelled out so the state can be checked while the finger is down. The press
        // aims at the cube, one unit above its cell: seen from y = 12, that line meets the cell's
        // plane at x = -1.5 * 12 / 11, about -1.64, still inside the box from -2.2 to -0.8.
        const auto a = OnScreen(rest), b = OnScreen(c.to);
        modules.input.QueuePointerDown(a.x, a.y);
        engine.Frame();
        modules.input.QueuePointerMove(b.x, b.y);
        engine.Frame();
        EXPECT_TRUE(cube.isDragging);
        EXPECT_FALSE(character().inputOpen) << "the character stands still while a cube is dragged";
        EXPECT_FLOAT_EQ(cube.transform().position().y, rest.y) << "the drag keeps the rest height";
        modules.input.QueuePointerUp();
        engine.Frame();

        EXPECT_TRUE(character().inputOpen);
        EXPECT_EQ(cell(c.endsOn).currentFeature.get(), &cube);
        // Cell and cube refer to each other, so a move has to update both sides and clear the old
        // cell's kind as well.
        EXPECT_EQ(cube.currentGridCell.get(), &cell(c.endsOn));
        EXPECT_EQ(cube.transform().position(), (cell(c.endsOn).transform().position() + Vector3{0, 1, 0}));
        if (c.endsOn != 0) {
            EXPECT_TRUE(cell(0).IsEmpty());
            EXPECT_EQ(cell(0).cubeFeature, CubeFeature::None);
        }
    }
}

TEST_F(MergeGridTest, ALevelThreeCubeFliesToThePedestalAndGrantsOnce) {
    StartGrid(0);
    stats().carryingCapacityIncreaseValue = 2.0f;
    CubeController& dropped = Place(0, CubeFeature::CarryingCapacity, 2);
    CubeController& target = Place(1, CubeFeature::CarryingCapacity, 2);
    // A Ref turns empty when its object is destroyed, so the target's end can be tested without
    // using the plain reference again.
    platform::Ref<CubeController> gone = &target;

    Drag(dropped.transform().position(), target.transform().position());
    // The dragged cube is the one that survives, raised from 2 to 3, so child 2 is shown and child
    // 1 hidden.
    EXPECT_EQ(dropped.level, 3);
    EXPECT_TRUE(dropped.transform().GetChild(2).object().activeSelf());
    EXPECT_FALSE(dropped.transform().GetChild(1).object().activeSelf());
    EXPECT_FALSE(gone) << "the target cube is destroyed";
    EXPECT_TRUE(cell(0).IsEmpty());

    // 0.75 s lies just past the rise of 0.7 s and well before the landing at 1.2 s, so the cell is
    // free for a new cube while the upgrade is still to come.
    engine.RunFor(0.75f);
    EXPECT_TRUE(cell(1).IsEmpty()) << "the cell is free after the rise";
    EXPECT_EQ(Preferences::GetFloat("CarryingCapacity"), 10.0f) << "not granted before it arrives";

    engine.RunFor(kFlight);
    // The base of 10 from StartGrid plus the increase of 2. A second grant from the Upgrade call
    // below would make it 14.
    EXPECT_EQ(Preferences::GetFloat("CarryingCapacity"), 12.0f);
    EXPECT_EQ(dropped.transform().position(), Vector3(0, 0, 10)) << "at the grid's grandparent";
    EXPECT_FALSE(dropped.object().activeSelf());

    dropped.Upgrade(); // a level-3 cube has nothing more to give
    engine.RunFor(kFlight);
    EXPECT_EQ(Preferences::GetFloat("CarryingCapacity"), 12.0f);
}

TEST_F(MergeGridTest, TheGridComesBackFromTheSaveOnTheNextLoad) {
    StartGrid(0);
    Place(0, CubeFeature::Speed, 2);
    Place(2, CubeFeature::MowPower, 1);
    engine.Frame();

    platform::SceneList::LoadScene(2);
    engine.Frame();
    engine.RunFor(1.1f);
    // The filled cells have a gap between them, so cubes must return by cell and not by their
    // order in the save. They are fetched again here, as the reload replaced the old ones.
    for (auto [index, kind, level] : {std::tuple{0, CubeFeature::Speed, 2}, {2, CubeFeature::MowPower, 1}}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(cell(index).currentFeature);
        const CubeController& cube = *cell(index).currentFeature;
        EXPECT_EQ(cube.feature, kind);
        EXPECT_EQ(cube.level, level);
        EXPECT_TRUE(cube.object().activeSelf());
        EXPECT_TRUE(cube.transform().GetChild(level - 1).object().activeSelf());
    }
    EXPECT_TRUE(cell(1).IsEmpty());
}

TEST_F(MergeGridTest, SavedCellsNamingNoCellOrKindAreSkippedWithOneWarningEach) {
    // Written before the first StartGrid, which leaves the save alone. The entries fail in
    // different ways: no Cell 9 exists, Laser is no kind, level 7 lies beyond 3. The last one is
    // valid and must still load, so a bad entry does not end the reading.
    platform::AutoSave::Put(GridManager::kSaveKey,
                            {{"cells",
                              {{{"cell", "Cell 9"}, {"kind", "Speed"}, {"level", 1}},
                               {{"cell", "Cell 1"}, {"kind", "Laser"}, {"level", 1}},
                               {{"cell", "Cell 2"}, {"kind", "Speed"}, {"level", 7}},
                               {{"cell", "Cell 3"}, {"kind", "MowPower"}, {"level", 2}}}},
                             {"owed", json::array()}});
    StartGrid(0);
    engine.RunFor(1.1f);
    EXPECT_EQ(statstest::LinesContaining("the saved merge grid"), 3);
    EXPECT_TRUE(cell(0).IsEmpty());
    EXPECT_TRUE(cell(1).IsEmpty());
    ASSERT_TRUE(cell(2).currentFeature);
    EXPECT_EQ(cell(2).currentFeature->feature, CubeFeature::MowPower);
    EXPECT_EQ(cell(2).level, 2);
}

TEST_F(MergeGridTest, AnUpgradeStillInFlightWhenTheGameClosedIsGrantedOnceOnTheNextLoad) {
    // The owed list names, by kind, upgrades whose cubes had left the grid but not yet landed.
    platform::AutoSave::Put(GridManager::kSaveKey, {{"cells", json::array()}, {"owed", {"Speed"}}});
    StartGrid(0);
    // Set after the load but before the 1.1 s run in which the grant is made: 8 + 0.5 = 8.5.
    stats().characterSpeedIncreaseValue = 0.5f;
    engine.RunFor(1.1f);
    EXPECT_EQ(Preferences::GetFloat("CharacterSpeed"), 8.5f);

    platform::SceneList::LoadScene(2);
    engine.Frame();
    engine.RunFor(1.1f);
    EXPECT_EQ(Preferences::GetFloat("CharacterSpeed"), 8.5f) << "paid once, so no longer owed";
}

TEST_F(MergeGridTest, APressThatAButtonTakesDragsNoCube) {
    StartGrid(0);
    CubeController& cube = Place(0, CubeFeature::Speed, 1);
    auto& canvas = engine.scene()->CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    // Filling the canvas puts the button over the whole screen, so the press that would pick up
    // the cube lands on the button instead.
    auto& cover = platform::UIRect::CreateChild(canvas, "Cover", {.fillParent = true});
    cover.object().AddComponent<platform::Image>();
    cover.object().AddComponent<platform::Button>();
    const Vector3 rest = cube.transform().position();

    // Cell 2 is free, so without the cover this drag would move the cube there.
    Drag(rest, cell(2).transform().position());
    EXPECT_FALSE(cube.isDragging);
    EXPECT_EQ(cube.transform().position(), rest);
    EXPECT_EQ(cell(0).currentFeature.get(), &cube);
    EXPECT_TRUE(cell(2).IsEmpty());
}
