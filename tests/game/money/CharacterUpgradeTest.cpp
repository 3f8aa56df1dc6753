// The stations: which HUD panel each slides in and out, the upgrade panel shown again after
// the game start hid it, hiring a worker twice, buying butterflies, and kinds out of range.
#include <gtest/gtest.h>

#include "MoneyWorld.h"
#include "_Behavioral/AIWorkerBehavior.h"
#include "_Statics/UpgradeManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

using moneytest::MoneyWorld;

namespace {

// No other object in these tests is put at this height, so a sheet that reads 700 was slid to the
// marker and not merely switched on.
constexpr float kMarkerHeight = 700;

// The HUD's panel holder: 0 upgrade, 1 worker, 2 the slide marker, 3..5 others, 6 butterfly;
// each panel's sheet (its first child) waits below the screen.
struct StationWorld : MoneyWorld {
    // The tests find panels by child index, so the order in which the children are added here is
    // part of the set-up. The holder goes to the HUD before any station is made, because a station
    // takes its panel within its first frame.
    StationWorld() {
        auto& holder = platform::SceneObject::Create("InGameParent");
        for (int i = 0; i < 7; ++i) {
            auto& panel = holder.AddChild("Panel" + std::to_string(i));
            panel.AddChild("Sheet").transform().SetPosition({0, -600, 0});
        }
        // Moves the marker panel itself, not its sheet: the sheets slide to this panel's own
        // position.
        holder.transform().GetChild(2).SetPosition({0, kMarkerHeight, 0});
        hud->inGameParent = holder.transform();
        inGameParent = &holder.transform();
    }

    // BuildStation adds the component and the kind is set right after it, before the first frame
    // runs. The order matters, since the panel is chosen from these flags during that frame:
    // neither flag gives panel 0, worker gives 1, animal gives 6. A flag changed after this call
    // would come too late for that choice.
    CharacterUpgrade& MakeStation(bool worker, bool animal) {
        CharacterUpgrade* station = nullptr;
        BuildStation({10, 0, 0}, station);
        station->isWorker = worker;
        station->isAnimal = animal;
        engine.Frame(); // the panel is taken at the end of the frame
        return *station;
    }

    // Reads the height in world space, so it can be compared directly with the marker's: -600 is
    // put away, 700 is fully shown.
    [[nodiscard]] float SheetHeight(int panel) const {
        return inGameParent->GetChild(panel).GetChild(0).position().y;
    }

    platform::Transform* inGameParent = nullptr;
};

// The figure gets the worker component because CountNamed searches by it and the character keeps
// its hired worker through it. The template's name becomes the object's name, which tells one
// worker from another.
platform::Template Figure(const char* name) {
    return {.name = name,
            .build = [](platform::SceneObject& root) { root.AddComponent<AIWorkerBehavior>(); }};
}

// An empty component that lets the butterfly test count placed figures by type, whatever they are
// called.
class ButterflyMark : public platform::Component {};

// An object counts only if it has the worker component and this exact name, so other scene objects
// with the same name don't disturb the result.
int CountNamed(const char* name) {
    int n = 0;
    for (const auto* agent : platform::FindObjectsOfType<AIWorkerBehavior>())
        n += agent->object().name() == name ? 1 : 0;
    return n;
}

} // namespace

// Calls enter and exit directly, without walking or physics, so only the choice of panel and the
// slide are tested. Each case builds a new world, so no panel is left out from the case before.
TEST(CharacterUpgradePanels, EachKindSlidesItsOwnPanelInAndOut) {
    const struct {
        bool worker, animal;
        int panel;
    } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        StationWorld world;
        CharacterUpgrade& station = world.MakeStation(c.worker, c.animal);
        ASSERT_EQ(station.mainParent.get(), &world.inGameParent->GetChild(c.panel).object());

        station.EnterBehavior();
        world.Run(0.2);
        EXPECT_FLOAT_EQ(world.SheetHeight(c.panel), kMarkerHeight);

        // Input is shut by hand first, so the open input seen below can only be the work of the
        // exit.
        world.character->inputOpen = false;
        station.ExitBehavior();
        world.Run(0.2);
        EXPECT_FLOAT_EQ(world.SheetHeight(c.panel), -600);
        EXPECT_TRUE(world.character->inputOpen) << "the joystick comes back";
    }
}

// No time runs between entering and the check: the panel has to be switched on within the call
// itself, not at the end of the slide.
TEST(CharacterUpgradePanels, TheUpgradePanelShowsEvenAfterTheGameStartHidIt) {
    StationWorld world;
    CharacterUpgrade& station = world.MakeStation(false, false);
    world.inGameParent->GetChild(0).object().SetActive(false);
    station.EnterBehavior();
    EXPECT_TRUE(world.inGameParent->GetChild(0).object().activeSelf());
}

TEST(CharacterUpgradePanels, TheButterflySheetShowsEvenAfterATouchOnTheStickPutItAway) {
    StationWorld world;
    CharacterUpgrade& station = world.MakeStation(false, true);
    platform::Transform& panel = world.inGameParent->GetChild(6);
    // The button is added after the sheet, so the sheet stays child 0, the child that is both
    // hidden and slid.
    world.hud->butterflyButton = panel.object().AddChild("ButterflyButton");
    world.hud->ButterflyPanelOpen(1); // what a press on the stick does once a butterfly is owned
    ASSERT_FALSE(panel.GetChild(0).object().activeSelf());

    station.EnterBehavior();
    world.Run(0.2);
    // Looks at the whole chain of parents, so a sheet switched on under a panel that is still off
    // would not pass.
    EXPECT_TRUE(panel.GetChild(0).object().activeInHierarchy());
    EXPECT_FLOAT_EQ(world.SheetHeight(6), kMarkerHeight);
}

// Here the character really enters and leaves the zone through the physics step, staying 0.2 s.
// Only the end state is checked: the sheet is below the screen, the input is open and the
// character no longer counts as inside.
TEST(CharacterUpgradePanels, WalkingStraightThroughLeavesThePanelOutAndReopensInput) {
    StationWorld world;
    CharacterUpgrade& station = world.MakeStation(false, false);
    world.character->inputOpen = false;
    world.StandAt({10, 0, 0});
    world.Run(0.2);
    world.StepAway();
    world.Run(0.3);
    EXPECT_FLOAT_EQ(world.SheetHeight(0), -600);
    EXPECT_TRUE(world.character->inputOpen);
    EXPECT_FALSE(world.character->isEntered);
    (void)station;
}

TEST(CharacterUpgradeWorkers, HiringJohnTwicePlacesHimOnceThenSpeedsHimUp) {
    StationWorld world;
    CharacterUpgrade& station = world.MakeStation(true, false);
    station.john = Figure("John");
    // Nobody walks into the station in this test, so the character is told by hand which station
    // it is at before the hire is made.
    world.character->characterUpgrade = &station;
    world.stats->IncreaseMoney(1000);

    world.stats->HireWorker(0);
    EXPECT_EQ(UpgradeManager::GetJohnLevel(), 1);
    ASSERT_TRUE(world.character->johnWorker);
    EXPECT_EQ(world.character->johnWorker->transform().position(), station.transform().position());
    // The starting speed is remembered rather than written as a number, so the test holds for any
    // base speed and checks only the step of 1 per level.
    const float speed = world.character->johnWorker->speed;

    world.stats->HireWorker(0);
    EXPECT_EQ(UpgradeManager::GetJohnLevel(), 2);
    EXPECT_FLOAT_EQ(world.character->johnWorker->speed, speed + 1);
    EXPECT_EQ(CountNamed("John"), 1);
}

TEST(CharacterUpgradeWorkers, AKindOutsideZeroToTwoDoesNothing) {
    StationWorld world;
    CharacterUpgrade& station = world.MakeStation(true, false);
    // All three workers share one name, so a figure of any kind placed by mistake shows up in the
    // single count below. The kinds tried, -1 and 3, lie just outside the valid 0 to 2.
    station.john = station.sara = station.adam = Figure("Anyone");
    for (int kind : {-1, 3}) {
        station.InstantiateWorker(kind);
        EXPECT_EQ(UpgradeManager::GetJohnLevel() + UpgradeManager::GetSaraLevel() +
                      UpgradeManager::GetAdamLevel(),
                  0);
        EXPECT_EQ(CountNamed("Anyone"), 0);
    }
}

TEST(CharacterUpgradeButterflies, TheFirstOfAColourIsPlacedAtTheStationWhenTheDiamondsCoverIt) {
    StationWorld world;
    CharacterUpgrade& station = world.MakeStation(false, true);
    station.greenButterfly = {.name = "GreenButterfly", .build = [](platform::SceneObject& root) {
                                  root.AddComponent<ButterflyMark>();
                              }};
    // With a price of 2, the first diamond leaves the total at 1 and nothing is placed; the second
    // makes it 2, which is enough, so the comparison includes the price itself.
    world.stats->greenButterflyDiamond = 2;
    const auto placed = [] { return platform::FindObjectsOfType<ButterflyMark>().size(); };

    world.stats->IncreaseDiamond(1);
    station.InstantiateButterfly(0);
    EXPECT_EQ(placed(), 0u) << "one diamond short";

    world.stats->IncreaseDiamond(1);
    station.InstantiateButterfly(0);
    ASSERT_EQ(placed(), 1u) << "exactly the price";
    EXPECT_EQ(world.engine.scene()->FindPath("GreenButterfly")->transform().position(),
              station.transform().position());

    platform::Preferences::SetInt("GreenButterflyAmount", 1); // what the purchase stores
    station.InstantiateButterfly(0);
    EXPECT_EQ(placed(), 1u) << "only the first of a colour is placed";

    // The kind is a float, so a value between two kinds is possible: 0.5 must place nothing, just
    // like -1 and 3.
    for (float kind : {-1.0f, 3.0f, 0.5f})
        station.InstantiateButterfly(kind);
    EXPECT_EQ(placed(), 1u);
}
