/*
 * Checks the quests in which the character vacuums, mops or plants: the speed and tool each one
 * sets, the reading of painted surfaces into a percentage on the HUD, and the dust piles drawn
 * into the nozzle. Each scene test builds a world, makes a quest by hand, fills in its fields,
 * starts it, lets simulated time pass and then reads the character, the stats and the HUD. The
 * cleaning tests write texels directly, so the dirt is known exactly and the expected percentage
 * can be worked out on paper. State is carried between quests by the shared stats counter, which a
 * vacuum quest takes over as it stands and clears at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "_Behavioral/Dirt.h"
#include "_Behavioral/OptimizedCleaningProgressManager.h"
#include "_Behavioral/Quests/CleaningQuest.h"
#include "_Behavioral/Quests/VacuumQuest.h"
#include "_Managers/LevelManager.h"
#include "platform/core/Time.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/PaintableSurface.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Text.h"
#include "tests/support/CharacterWorld.h"

using charactertest::CharacterWorld;
using platform::SceneObject;
using platform::Vector3;

namespace {

// The character of the content at the first run's speed of 8, its quests made by hand.
class CleaningWorld : public CharacterWorld {
public:
    // The speed is held both in the stats and on the character, so both are set, and only after
    // Begin. The expected speeds follow from 8: 8 − 1.5 = 6.5 while vacuuming and 8 − 2 = 6 while
    // cleaning.
    CleaningWorld() {
        Begin();
        stats->characterSpeed = 8;
        character->characterSpeed = 8;
    }

    /// Walks straight ahead for `seconds` with the joystick held all the way.
    void Walk(double seconds) {
        // The press has to come before the drag. Nothing here lets go again, so a later Run keeps
        // the character walking, which the speed tests need after the quest has ended.
        Press();
        Drag({0, -1});
        Run(seconds);
    }
    // Read from the physics body and not from characterSpeed, so a test can tell that a changed
    // setting really reaches the movement.
    [[nodiscard]] float WalkingSpeed() const { return glm::length(body->velocity()); }
    [[nodiscard]] float BarFill() const { return hud->levelProgressBar->fillAmount(); }
    [[nodiscard]] std::string Percent() const { return hud->levelPercentageText->text(); }
};

// The component lives on a new scene object, so bind the result to a reference. The quest is not
// started yet: its fields must be set before StartQuest is called.
template <typename Quest> Quest& MakeQuest(const char* name = "Quest") {
    return SceneObject::Create(name).AddComponent<Quest>();
}

} // namespace

// --- speed and tools ---------------------------------------------------------------------

TEST(VacuumQuest, KeepsTheCharacterOneAndAHalfSlowerAfterItEnds) {
    CleaningWorld world;
    auto& quest = MakeQuest<VacuumQuest>();
    quest.StartQuest();
    world.Walk(0.3);
    EXPECT_FLOAT_EQ(world.character->characterSpeed, 6.5f);
    EXPECT_NEAR(world.WalkingSpeed(), 6.5f, 1e-3f);
    quest.EndQuest();
    // The joystick is still held, so the body's speed can be measured again without another Walk.
    world.Run(0.5);
    EXPECT_FLOAT_EQ(world.character->characterSpeed, 6.5f) << "not given back";
    EXPECT_NEAR(world.WalkingSpeed(), 6.5f, 1e-3f);
}

TEST(CleaningQuest, SlowsTheCharacterByTwoWhileItRuns) {
    // A new world is built for each kind of quest, so the second pass begins at 8 again whatever
    // the first one did to the speed.
    for (const bool planting : {false, true}) {
        CleaningWorld world;
        auto& quest = MakeQuest<CleaningQuest>();
        quest.isGrassQuest = planting;
        quest.StartQuest();
        world.Walk(0.3);
        EXPECT_FLOAT_EQ(world.character->characterSpeed, 6) << planting;
        EXPECT_NEAR(world.WalkingSpeed(), 6, 1e-3f) << planting;
        quest.EndQuest();
        world.Run(0.3);
        EXPECT_FLOAT_EQ(world.character->characterSpeed, 8) << planting;
        EXPECT_NEAR(world.WalkingSpeed(), 8, 1e-3f) << planting;
    }
}

TEST(VacuumQuest, HandsOutTheVacuumOpensTheHouseAndShowsTheDust) {
    CleaningWorld world;
    auto& house = SceneObject::Create("House");
    auto& houseBlock = house.AddComponent<platform::BoxCollider>();
    // The door starts disabled and the dust hidden, while the house is active. Each is the
    // opposite of what StartQuest must leave, so no check can pass on a starting value.
    auto& door = SceneObject::Create("Door").AddComponent<platform::BoxCollider>({.enabled = false});
    auto& dust = SceneObject::Create("Dust");
    dust.SetActive(false);
    auto& quest = MakeQuest<VacuumQuest>();
    quest.trashCount = 20;
    quest.houseCollider = &houseBlock;
    quest.doorCollider = &door;
    quest.dirtObject = &dust;
    // Starting must leave these 8 alone and ending must clear them to 0; a counter starting at 0
    // could show neither.
    world.stats->levelPassCounter = 8; // the furniture quest's pieces

    quest.StartQuest();
    EXPECT_FLOAT_EQ(world.character->levelEndPercentageChecker, 20);
    EXPECT_TRUE(world.character->vacuumCleaner->activeSelf());
    EXPECT_FALSE(world.character->lawnMover->activeSelf()) << "the mower is put away";
    EXPECT_FALSE(house.activeSelf());
    EXPECT_TRUE(door.enabled());
    EXPECT_TRUE(dust.activeSelf());
    EXPECT_EQ(world.stats->levelPassCounter, 8) << "the piles count on from the furniture";

    quest.EndQuest();
    EXPECT_FALSE(world.character->vacuumCleaner->activeSelf());
    EXPECT_EQ(world.stats->levelPassCounter, 0);
}

TEST(CleaningQuest, ShowsItsSetWithTheToolAndHidesTheFloorsAtTheEnd) {
    for (const bool planting : {false, true}) {
        CleaningWorld world;
        auto& quest = MakeQuest<CleaningQuest>();
        quest.isGrassQuest = planting;
        auto& set = quest.object().AddChild("Set");
        set.SetActive(false);
        auto& mud = set.AddChild("Mud");
        auto& kept = set.AddChild("Kept");
        // The empty slot shows that a gap in the list does not upset the end of the quest.
        quest.floors = {&mud, nullptr};
        CharacterController& c = *world.character;

        quest.StartQuest();
        EXPECT_TRUE(set.activeSelf()) << planting;
        // Exactly one of the two tools is out: the plant for a grass quest, otherwise the mop.
        EXPECT_EQ(c.plant->activeSelf(), planting);
        EXPECT_EQ(c.mop->activeSelf(), !planting);
        EXPECT_FALSE(c.lawnMover->activeSelf());

        quest.EndQuest();
        EXPECT_FALSE(mud.activeSelf()) << planting;
        EXPECT_TRUE(kept.activeSelf()) << "only the floors go";
        EXPECT_FALSE(c.plant->activeSelf());
        EXPECT_FALSE(c.mop->activeSelf());
    }
}

// --- cleaning progress -------------------------------------------------------------------

namespace {

// Dirty surfaces of 40 × 25 = 1000 texels each, watched by one manager on the first child of a
// cleaning quest, which a level manager runs before a second quest.
class CleaningProgressWorld : public CleaningWorld {
public:
    explicit CleaningProgressWorld(std::vector<int> dirtyAtStart) {
        auto& levels = SceneObject::Create("LevelManager").AddComponent<LevelManager>();
        quest = &MakeQuest<CleaningQuest>("Cleaning");
        next = &MakeQuest<QuestManager>("Next");
        // Cleaning has index 0 and Next index 1, so a questNumber of 1 later means that the first
        // quest has ended.
        levels.quests = {quest, next};
        levelManager = &levels;
        auto& set = quest->object().AddChild("Set");
        // Inactive until everything is attached, so the manager does not begin its work with a
        // half-filled list of surfaces.
        set.SetActive(false);
        manager = &set.AddComponent<OptimizedCleaningProgressManager>();
        // The set is itself a floor of the quest. Ending the quest therefore hides the manager
        // too, which sits on the same object.
        quest->floors.emplace_back(&set);
        for (std::size_t i = 0; i < dirtyAtStart.size(); ++i) {
            auto& surface = set.AddChild("Surface" + std::to_string(i));
            surface.AddComponent<platform::MeshFilter>(platform::PrimitiveMesh::Plane(1, 1));
            surface.AddComponent<platform::MeshRenderer>(platform::Material::Create());
            // Cleared to white, the colour SetDirty gives a clean texel, so all dirt comes from
            // SetDirty.
            auto& canvas = surface.AddComponent<platform::PaintCanvas>(
                {.width = 40, .height = 25, .clearColor = {1, 1, 1, 1}});
            auto& counter = surface.AddComponent<platform::PaintableSurface>();
            counter.canvas = &canvas;
            manager->cleaningSurfaces.push_back({.changeCounter = &counter});
            counters.push_back(&counter);
            dirty.push_back(dirtyAtStart[i]);
        }
        set.SetActive(true);
        for (std::size_t i = 0; i < counters.size(); ++i)
            SetDirty(i, dirty[i]);
    }

    /// Makes the first `count` texels of surface `i` dirt, the rest clean.
    void SetDirty(std::size_t i, int count) {
        // All 1000 texels are rewritten row by row, so `count` is the new total and not an
        // addition: 0 cleans the surface, 1000 covers it. A count of 115 fills two rows of 40 and
        // 35 texels of the third.
        platform::Texture& texels = *counters[i]->canvas->texture();
        for (int t = 0; t < 1000; ++t)
            texels.SetPixel(t % 40, t / 40,
                            t < count ? platform::Color{0.4f, 0.3f, 0.2f, 1} : platform::Color::White());
    }

    CleaningQuest* quest = nullptr;
    QuestManager* next = nullptr;
    LevelManager* levelManager = nullptr;
    OptimizedCleaningProgressManager* manager = nullptr;
    std::vector<platform::PaintableSurface*> counters;
    std::vector<int> dirty;
};

} // namespace

TEST(OptimizedCleaningProgressManager, ProgressIsTheCleanShareTimesOnePointZeroFourInHundredths) {
    struct Case {
        float examined, dirty, progress;
    };
    // 1.01 and more is reported as 1.00: the bar ends a quest only on exactly 1.00.
    for (const Case c : {Case{2000, 1600, 0.21f},
                         {2000, 77, 1.0f},
                         {2000, 60, 1.0f},
                         {2000, 0, 1.0f},
                         {2000, 2000, 0},
                         {0, 0, 0}}) {
        OptimizedCleaningProgressManager manager;
        manager.totalInitialValue = c.examined;
        manager.totalCurrentValue = c.dirty;
        EXPECT_FLOAT_EQ(manager.Progress(), c.progress) << c.examined << " examined, " << c.dirty << " dirty";
    }
}

TEST(OptimizedCleaningProgressManager, ReadsTheSurfacesAfterASecondAndReportsEachChange) {
    CleaningProgressWorld world({1000, 800});
    world.Run(0.9);
    // Changed before the first reading, which must therefore find 1000 + 600 = 1600 dirty texels
    // and not the 1800 the world was built with.
    world.SetDirty(1, 600);
    world.Run(0.05);
    EXPECT_FLOAT_EQ(world.manager->totalInitialValue, 0) << "nothing read before 1 s";
    world.Run(0.2);
    // The initial value counts the texels examined, 2 × 1000, and not the dirt found in them, so a
    // surface that starts partly clean already counts as progress.
    EXPECT_FLOAT_EQ(world.manager->totalInitialValue, 2000);
    EXPECT_FLOAT_EQ(world.manager->totalCurrentValue, 1600) << "read as the counters stood";
    // The 1600 would make 21 %, yet the HUD stays at zero: the first reading only sets the value
    // that later ones are compared with.
    EXPECT_EQ(world.Percent(), "%0") << "no change yet, nothing reported";

    world.SetDirty(1, 500);
    world.Run(0.25);
    EXPECT_FLOAT_EQ(world.manager->totalCurrentValue, 1500);
    // (2000 − 1500) / 2000 × 104 = 26.
    EXPECT_NEAR(world.BarFill(), 0.26f, 1e-6f);
    EXPECT_EQ(world.Percent(), "%26");
}

TEST(OptimizedCleaningProgressManager, ASurfaceWithoutACounterIsLeftOut) {
    CleaningProgressWorld world({1000, 1000});
    // An entry with no counter must add nothing to either total. With one of the two real surfaces
    // clean, 1000 / 2000 × 104 = 52.
    world.manager->cleaningSurfaces.push_back({});
    world.Run(1.2);
    EXPECT_FLOAT_EQ(world.manager->totalInitialValue, 2000);
    world.SetDirty(0, 0);
    world.Run(0.25);
    EXPECT_EQ(world.Percent(), "%52");
}

TEST(OptimizedCleaningProgressManager, NothingToCountIsNamedOnceAsAQuestThatCannotEnd) {
    CleaningProgressWorld world({});
    world.manager->cleaningSurfaces.push_back({});
    // Long enough for the first reading at 1 s and for checks after it, so an error repeated at
    // each check would be counted more than once.
    world.Run(1.5);
    const auto& lines = platform::Log::Lines();
    const auto named = std::count_if(lines.begin(), lines.end(), [](const platform::LogLine& l) {
        return l.level == platform::LogLevel::Error && l.text.find("Cleaning/Set") != std::string::npos &&
               l.text.find("cannot end") != std::string::npos;
    });
    EXPECT_EQ(named, 1);
}

TEST(OptimizedCleaningProgressManager, CleaningPastOneHundredPercentEndsTheQuest) {
    // From 0.98 a single check jumps to 1.01 (60 texels left of 2000): without the cap the bar
    // would show 101 % and the quest would never end.
    CleaningProgressWorld world({1000, 1000});
    world.quest->StartQuest();
    world.Run(1.2);
    world.SetDirty(0, 0);
    world.SetDirty(1, 115); // (2000 − 115) / 2000 × 104 = 98.02
    world.Run(0.25);
    EXPECT_EQ(world.Percent(), "%98");
    // Still slowed to 6, which shows that 98 % has not ended the quest.
    EXPECT_FLOAT_EQ(world.character->characterSpeed, 6);

    world.SetDirty(1, 60);
    world.Run(0.25);
    EXPECT_EQ(world.Percent(), "%0") << "the full bar resets";
    // The bar is already back at zero, but the change of quest is looked at only after this
    // further wait.
    world.Run(1.2);
    EXPECT_EQ(world.levelManager->questNumber, 1) << "the quest ended and the next began";
    EXPECT_FLOAT_EQ(world.character->characterSpeed, 8);
    EXPECT_FALSE(world.manager->object().activeSelf()) << "its floors are hidden, and the checks stop";
}

// --- the vacuum --------------------------------------------------------------------------

TEST(VacuumCleaner, APileTheNozzleTouchesFliesInAndCountsOnce) {
    CleaningWorld world;
    auto& quest = MakeQuest<VacuumQuest>();
    quest.trashCount = 3;
    // The count goes on from 1, so a single pile makes it 2 of 3, which the HUD rounds to 67 %.
    world.stats->levelPassCounter = 1;
    quest.StartQuest();
    SceneObject& nozzle = world.character->vacuumCleaner->transform().GetChild(0).object();
    ASSERT_EQ(nozzle.name(), "Nozzle") << "the nozzle is the vacuum's first child";

    // A pile 0.8 ahead of the nozzle, inside the suction's reach.
    auto& pile = SceneObject::Create("Dust");
    pile.SetTag("Dirt");
    auto& dirt = pile.AddComponent<Dirt>();
    auto& collider = pile.AddComponent<platform::SphereCollider>({.radius = 0.4f, .isTrigger = true});
    pile.transform().SetPosition(nozzle.transform().position() + Vector3{0, 0, 0.8f});
    // Long enough for the touch to be noticed but too short for the flight. The collider is
    // already off by then, so the same pile cannot be touched and counted again on its way in.
    world.Run(0.05);
    EXPECT_TRUE(dirt.isTouched);
    EXPECT_FALSE(collider.enabled()) << "sucked in once";
    EXPECT_EQ(dirt.target.get(), &nozzle);
    EXPECT_EQ(world.stats->levelPassCounter, 2) << "counted as the suction starts";
    EXPECT_EQ(world.Percent(), "%67");
    world.Run(0.5);
    EXPECT_FALSE(pile.activeSelf()) << "gone into the nozzle";
    EXPECT_EQ(world.stats->levelPassCounter, 2);
}

TEST(VacuumCleaner, WithoutANozzleTheDustStaysAndTheLogSaysSoOnce) {
    CleaningWorld world;
    SceneObject& vacuum = *world.character->vacuumCleaner;
    // Detaching a child moves the others up, so index 0 is taken until none is left; a rising
    // index would skip every second child.
    while (vacuum.transform().childCount() > 0)
        vacuum.transform().GetChild(0).SetParent(nullptr);
    MakeQuest<VacuumQuest>().StartQuest();
    // Two piles lie within reach, one on each side, so a message written per pile would give two
    // errors where one is expected.
    for (const float x : {-0.3f, 0.3f}) {
        auto& pile = SceneObject::Create("Dust");
        pile.SetTag("Dirt");
        pile.AddComponent<Dirt>();
        pile.AddComponent<platform::SphereCollider>({.radius = 0.3f, .isTrigger = true});
        pile.transform().SetPosition(vacuum.transform().TransformPoint({x, 0.3f, 0.5f}));
    }
    world.Run(0.1);
    EXPECT_EQ(world.stats->levelPassCounter, 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
}

TEST(Dirt, FliesAShareOfTheWayThatGrowsEachFrame) {
    CleaningWorld world;
    auto& target = SceneObject::Create("Nozzle");
    target.transform().SetPosition({10, 0, 0});
    auto& pile = SceneObject::Create("Dust");
    auto& dirt = pile.AddComponent<Dirt>();
    dirt.MoveDirt(target);
    // Update is called by hand without running the world, so each call is a single step of 0.02 s.
    dirt.Update();
    // 6 × 0.02 = 0.12 of the way, then the speed grows by 2 × 0.02.
    EXPECT_NEAR(pile.transform().position().x, 1.2f, 1e-5f);
    EXPECT_FLOAT_EQ(dirt.speed, 6.04f);
    dirt.Update();
    // The share is taken of the way still left, 10 − 1.2 = 8.8, at the raised speed: 8.8 × 6.04 ×
    // 0.02 ≈ 1.063, which puts the pile near 2.263.
    EXPECT_NEAR(pile.transform().position().x, 1.2f + 8.8f * 6.04f * 0.02f, 1e-4f);
    platform::Destroy(target);
    // Lets the destruction take effect, so the next Update meets a target that is really gone.
    world.Run(0.05);
    dirt.Update(); // the nozzle went away: the pile stays where it is
    EXPECT_TRUE(pile.activeSelf());
}
