/*
 * Runs the physics world as a module of a real Engine rather than stepping it by hand. A walker
 * moved by code in Update passes through a trigger zone, and the zone notes each callback and
 * whether it came during a fixed step. The notes are kept in a global, so they outlast the scene
 * switch that destroys the listeners.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneList.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace {

struct Heard {
    std::vector<std::string> lines;
    bool outsideFixedStep = false;
};
Heard heard;

struct ZoneListener : Component {
    void OnTriggerEnter(Collider& other) override { Note("enter " + other.object().name()); }
    void OnTriggerExit(Collider& other) override { Note("exit " + other.object().name()); }
    void Note(const std::string& line) {
        heard.lines.push_back(line);
        // The flag is only ever raised here, so one callback outside the fixed step is enough to
        // fail the test.
        if (!Time::inFixedTimeStep) heard.outsideFixedStep = true;
    }
};

/// Walks along x by code every frame, as a tween would move it.
struct Walk : Component {
    void Update() override { transform().Translate({3 * Time::deltaTime, 0, 0}); }
};

void Garden(Scene& scene) {
    SceneObject& zone = scene.CreateObject("Zone");
    zone.transform().SetPosition({2, 0, 0});
    zone.AddComponent<ZoneListener>();
    zone.AddComponent<BoxCollider>({.isTrigger = true});
    SceneObject& walker = scene.CreateObject("Walker");
    walker.AddComponent<Walk>();
    walker.AddComponent<BoxCollider>();
    walker.AddComponent<Rigidbody>({.isKinematic = true});
}

} // namespace

TEST(PhysicsInEngine, StepsWithTheFixedStepsAndSurvivesSceneSwitches) {
    Log::SetEcho(false);
    Log::Clear();
    heard = {};
    {
        Engine engine;
        auto& physics = engine.AddModule(std::make_unique<PhysicsWorld>());
        engine.scenes().Add("Garden", Garden);
        engine.scenes().Add("Garden again", Garden);
        engine.Start(0);
        // The zone spans x 1.5 to 2.5 and the walker reaches 0.5 ahead of its centre, so they meet
        // at x = 1. After 0.5 s at 3 units per second the walker is near 1.5, well inside.
        engine.RunFor(0.5); // the walker reaches the zone's edge (x = 1) after about 1/3 s
        EXPECT_EQ(heard.lines, (std::vector<std::string>{"enter Walker"}));
        EXPECT_FALSE(heard.outsideFixedStep) << "callbacks belong to the fixed-step phase";

        SceneList::LoadScene(1); // switched while they overlap: the old scene goes quietly
        engine.Frame();
        EXPECT_EQ(heard.lines.size(), 1u);
        // Two colliders are the new zone and walker; the old scene's pair has left the world.
        EXPECT_EQ(physics.colliderCount(), 2);
        engine.RunFor(1.5); // in and out again in the new scene (out past x = 3)
        EXPECT_EQ(heard.lines, (std::vector<std::string>{"enter Walker", "enter Walker", "exit Walker"}));
    }
    // The engine owns the world, so the end of the block takes it away too.
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}
