/*
 * Drives components through their callbacks frame by frame and compares the recorded order. Adding
 * a component runs Awake and OnEnable at once, Start waits for the first frame in which the
 * component is enabled, and OnDisable and OnDestroy follow when the destroy queue is processed.
 * References to dead objects and an Update that throws are covered too.
 */
#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/routine/RoutineScheduler.h"

using namespace platform;

namespace {

// Outlives a single test, so SetUp empties it.
std::vector<std::string> calls;

struct Recorder : Component {
    std::string label = "r";
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
};

class SceneFixture : public testsupport::SceneFixture {
protected:
    void SetUp() override {
        testsupport::SceneFixture::SetUp();
        calls.clear();
    }
    // The order matters: pending starts come first so that Start precedes the first Update, and
    // the destroy queue comes last so that an object destroyed before the frame is still updated
    // once in it.
    void Frame() {
        scene.RunPendingStarts();
        scene.UpdateAll();
        scene.LateUpdateAll();
        scene.ProcessDestroyQueue();
    }
};

} // namespace

TEST_F(SceneFixture, LifecycleRunsInOrder) {
    auto& object = SceneObject::Create("A");
    object.AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frame();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
    calls.clear();
    Destroy(object);
    EXPECT_TRUE(calls.empty()) << "destruction waits for the end of the frame";
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Update", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(SceneFixture, RefGoesNullWhenTargetDies) {
    auto& object = SceneObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>();
    Ref<SceneObject> objectRef = object;
    Ref<Recorder> componentRef = recorder;
    Ref<Transform> transformRef = object.transform();
    Destroy(object);
    Frame();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(transformRef);
    // Using a dead Ref throws MissingReference, so the label is not reached.
    EXPECT_THROW((void)componentRef->label, MissingReference);
}

TEST_F(SceneFixture, FaultInUpdateIsLoggedAndFrameGoesOn) {
    auto& object = SceneObject::Create("Broken");
    object.AddComponent<Thrower>();
    // Shares the object with Thrower, so an r.Update in the list shows that one component's fault
    // does not stop its neighbour.
    object.AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(Log::Contains("Broken (Thrower) Update: boom", LogLevel::Error));
    EXPECT_EQ(calls.back(), "r.Update");
}

TEST_F(SceneFixture, StartWaitsUntilTheComponentIsEnabled) {
    auto& object = SceneObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>();
    recorder.SetEnabled(false);
    Frame();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}))
        << "a disabled component neither starts nor updates";
    calls.clear();
    // Enabling again repeats OnEnable but not Awake, and the Start held back until now runs before
    // the first Update.
    recorder.SetEnabled(true);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update"}));
}
