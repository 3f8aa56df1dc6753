// The meadow's switch: its target runs only while something with the tag is inside the trigger,
// however many such colliders come and go.
#include <gtest/gtest.h>

#include "content/props/TriggerSwitch.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Stands in as the switched target: a disabled component gets no Update, so the count tells
// whether it really ran.
struct Counter : platform::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

class TriggerSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        platform::AddStandardModules(engine);
        engine.scenes().Add("Meadow", [this](platform::Scene& scene) {
            auto& zone = scene.CreateObject("Zone");
            zone.AddComponent<platform::BoxCollider>({.size = {4, 2, 4}, .isTrigger = true});
            counter = &zone.AddComponent<Counter>();
            // The counter is added first so that it exists when the switch is given its target.
            zone.AddComponent<TriggerSwitch>().target = counter;
        });
        engine.Start(0);
        engine.Frame();
    }

    // Kinematic and without gravity, so a mover stays where it is put and leaves the zone only
    // when a test moves it.
    platform::SceneObject& Mover(const char* tag, platform::Vector3 at) {
        auto& mover = engine.scene()->CreateObject(tag);
        mover.SetTag(tag);
        mover.transform().SetPosition(at);
        mover.AddComponent<platform::BoxCollider>({.size = {0.5f, 0.5f, 0.5f}});
        mover.AddComponent<platform::Rigidbody>({.useGravity = false, .isKinematic = true});
        return mover;
    }

    // Entering and leaving are noticed as the engine runs, so each change of position needs some
    // frames before it is checked.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            engine.Frame();
    }

    platform::Engine engine;
    // Owned by the scene; set when the scene is built, in SetUp.
    Counter* counter = nullptr;
};

} // namespace

TEST_F(TriggerSwitchTest, TheTargetRunsOnlyWhileAMowerIsInside) {
    Steps(3);
    EXPECT_FALSE(counter->enabled()) << "off until something comes in";
    // Zero after several frames: the switch turned the target off before its first update.
    EXPECT_EQ(counter->updates, 0);

    auto& player = Mover("Player", {0, 0, 0});
    Steps(3);
    EXPECT_FALSE(counter->enabled()) << "another tag does not switch it";

    auto& first = Mover("Mower", {0, 0, 0});
    // Starts outside: the zone reaches from -2 to 2 on x, so 10 is out and 1 is in.
    auto& second = Mover("Mower", {10, 0, 0});
    Steps(3);
    EXPECT_TRUE(counter->enabled());
    second.transform().SetPosition({1, 0, 0});
    Steps(3);
    // Both mowers were inside, so this exit leaves one. A switch that turned off at any exit would
    // fail here.
    first.transform().SetPosition({10, 0, 0});
    Steps(3);
    EXPECT_TRUE(counter->enabled()) << "one mower is still inside";
    second.transform().SetPosition({10, 0, 5});
    Steps(3);
    EXPECT_FALSE(counter->enabled()) << "the last mower left";
    // Shows that the target was really updated, not merely marked as enabled.
    EXPECT_GT(counter->updates, 0);
    (void)player;
}
