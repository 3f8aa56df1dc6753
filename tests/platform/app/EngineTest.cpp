/*
 * Checks the engine's frame: the order of its phases, fixed steps, error handling, preference
 * commits and scene changes. Each test registers its scenes, starts one by index, and runs frames
 * by hand, with small components recording what the engine did to them. Requests such as
 * destroying an object or loading a scene take effect at the end of a frame, so tests look both
 * before and after one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Preferences.h"

using namespace platform;

namespace {

// Global because the recorder is created inside the scene builder, out of the test's reach; SetUp
// empties it for each test.
std::vector<std::string> phases;

struct PhaseRecorder : Component {
    void Awake() override { phases.push_back("Awake"); }
    void OnEnable() override { phases.push_back("OnEnable"); }
    void Start() override {
        phases.push_back("Start");
        StartRoutine(Resumes());
    }
    void FixedUpdate() override { phases.push_back("FixedUpdate"); }
    void Update() override { phases.push_back("Update"); }
    void LateUpdate() override { phases.push_back("LateUpdate"); }
    // Started in Start, so its first resume falls in the second frame, between Update and
    // LateUpdate, and its last one after LateUpdate.
    Routine Resumes() {
        co_await NextFrame();
        phases.push_back("routine");
        co_await EndOfFrame();
        phases.push_back("end of frame");
    }
};

struct Dangling : Component {
    Ref<SceneObject> target;
    int updates = 0;
    std::string lastSeen;
    void Update() override {
        // Counted before the access that may throw, so a frame that fails is counted too, while
        // `lastSeen` keeps the last good name.
        ++updates;
        lastSeen = target->name(); // throws MissingReference once the target is gone
    }
};

// Stores the frame number under many keys, so a stored value tells which frame wrote it last.
struct Writer : Component {
    int writesPerFrame = 0;
    void Update() override {
        for (int i = 0; i < writesPerFrame; ++i)
            Preferences::SetInt("Key" + std::to_string(i), Time::frameCount);
    }
};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        phases.clear();
    }
};

} // namespace

TEST_F(EngineFixture, FrameRunsPhasesInOrder) {
    Engine engine;
    engine.scenes().Add("Phases",
                        [](Scene& scene) { scene.CreateObject("Recorder").AddComponent<PhaseRecorder>(); });
    engine.Start(0);
    EXPECT_EQ(phases, (std::vector<std::string>{"Awake", "OnEnable"})) << "a scene wakes as it is built";
    phases.clear();
    engine.Frame(); // 1/60 s: no fixed step is due yet
    EXPECT_EQ(phases, (std::vector<std::string>{"Start", "Update", "LateUpdate"}));
    phases.clear();
    engine.Frame(); // 2/60 s passes the first 0.02 s step
    EXPECT_EQ(phases,
              (std::vector<std::string>{"FixedUpdate", "Update", "routine", "LateUpdate", "end of frame"}));
}

TEST_F(EngineFixture, FixedStepsKeepPaceWithGameTime) {
    Engine engine;
    engine.scenes().Add("Empty", [](Scene&) {});
    engine.Start(0);
    int steps = 0;
    // The time left over by a frame must carry on to the next: 60 frames of 1/60 s hold 50 steps
    // of 0.02 s.
    for (int frame = 0; frame < 60; ++frame) {
        engine.Frame();
        steps += engine.lastFixedSteps();
    }
    EXPECT_EQ(steps, 50) << "one second of 0.02 s steps";
    // Half a second would be 25 steps without the limit.
    engine.Frame(0.5); // a long frame runs at most eight steps and drops the rest
    EXPECT_EQ(engine.lastFixedSteps(), 8);
}

TEST_F(EngineFixture, MissingReferenceIsLoggedAndTheGameGoesOn) {
    Engine engine;
    engine.scenes().Add("Refs", [](Scene& scene) {
        auto& target = scene.CreateObject("Target");
        scene.CreateObject("Holder").AddComponent<Dangling>().target = target;
    });
    engine.Start(0);
    Destroy(*engine.scene()->FindPath("Target"));
    engine.Frame(); // the target lives to the end of this frame
    engine.Frame();
    auto* holder = engine.scene()->FindObjectOfType<Dangling>();
    ASSERT_NE(holder, nullptr);
    // The second update threw, but it ran: the exception ends that one call, and the engine
    // carries on with the frame.
    EXPECT_EQ(holder->updates, 2);
    EXPECT_EQ(holder->lastSeen, "Target");
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains(
        "Holder (Dangling) Update: missing reference: the SceneObject 'Target' has been destroyed",
        LogLevel::Error));
}

TEST_F(EngineFixture, StoreCommitsOncePerFrameWithWritesAndNeverWithout) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("mowhouse-engine-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        // Lives in its own block so that the engine is gone before the store is opened again from
        // disk.
        Engine engine({.dataDir = dir});
        engine.scenes().Add("Writes",
                            [](Scene& scene) { scene.CreateObject("Writer").AddComponent<Writer>(); });
        engine.Start(0);
        engine.Frame();
        EXPECT_EQ(engine.store().CommitCount(), 0);
        engine.scene()->FindObjectOfType<Writer>()->writesPerFrame = 100;
        engine.Frame();
        engine.Frame();
        // Two frames with 100 writes each make two commits, not 200.
        EXPECT_EQ(engine.store().CommitCount(), 2);
        engine.scene()->FindObjectOfType<Writer>()->writesPerFrame = 0;
        engine.Frame();
        EXPECT_EQ(engine.store().CommitCount(), 2);
    }
    auto reopened = PreferenceStore::Open(dir);
    // The third frame was the last to write, hence 3; the default of -1 would mean the key never
    // reached the disk.
    EXPECT_EQ(reopened->GetInt("Key99", -1), 3);
    std::filesystem::remove_all(dir);
}

TEST_F(EngineFixture, SceneSwitchesAtTheEndOfTheFrame) {
    Engine engine;
    engine.scenes().Add("First", [](Scene& scene) { scene.CreateObject("Old"); });
    engine.scenes().Add("Second", [](Scene& scene) { scene.CreateObject("New"); });
    engine.Start(0);
    // Taken before the switch, to show that a reference turns false once its scene's objects are
    // destroyed.
    Ref<SceneObject> old = engine.scene()->FindPath("Old");
    SceneList::LoadScene(1);
    EXPECT_EQ(SceneList::activeIndex(), 0) << "the switch waits for the end of the frame";
    engine.Frame();
    EXPECT_EQ(SceneList::activeIndex(), 1);
    EXPECT_FALSE(old);
    EXPECT_NE(engine.scene()->FindPath("New"), nullptr);
}

TEST_F(EngineFixture, AsyncLoadReportsRisingProgressThenSwitches) {
    Engine engine;
    engine.scenes().Add("First", [](Scene&) {});
    engine.scenes().Add("Second", [](Scene&) {});
    engine.Start(0);
    auto operation = SceneList::LoadSceneAsync(1);
    std::vector<float> progress;
    // The bound of ten ends the loop if the switch never comes, so the test fails instead of
    // hanging.
    while (SceneList::activeIndex() == 0 && progress.size() < 10) {
        progress.push_back(operation->progress());
        engine.Frame();
    }
    EXPECT_EQ(SceneList::activeIndex(), 1);
    // Read before each frame: four readings, and the fourth frame makes the switch. The operation
    // can still be asked afterwards and then reads 1.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
}

TEST_F(EngineFixture, LoadingAMissingSceneIsAnErrorLine) {
    Engine engine;
    engine.scenes().Add("Only", [](Scene&) {});
    engine.Start(0);
    // Index 5 in a list of one: the request is dropped with an error, and scene 0 stays active.
    SceneList::LoadScene(5);
    engine.Frame();
    EXPECT_EQ(SceneList::activeIndex(), 0);
    EXPECT_TRUE(Log::Contains("there is no scene 5 in the build (it has 1)", LogLevel::Error));
}
