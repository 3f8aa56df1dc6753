// A hinged door: walked into, it swings open; its motor drives it back, the harder the wider it
// stands, and it comes to rest within a degree of closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "_Behavioral/DoorStopper.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

class DoorStopperTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        platform::AddStandardModules(engine);
        engine.scenes().Add("Door", [this](platform::Scene& scene) {
            auto& door = scene.CreateObject("Door");
            body = &door.AddComponent<platform::Rigidbody>(
                {.mass = 2, .useGravity = false, .isKinematic = true});
            door.AddComponent<platform::BoxCollider>({.center = {0, 1.1f, 0}, .size = {1.5f, 2.1f, 0.08f}});
            hinge = &door.AddComponent<platform::HingeJoint>(
                {.anchor = {-0.75f, 0, 0}, .axis = {0, 1, 0}, .useLimits = true, .limits = {-100, 100}});
            stopper = &door.AddComponent<DoorStopper>();

            // The character's feet: a ball walking straight through the doorway.
            walker = &scene.CreateObject("Feet");
            walker->SetTag(tag);
            walker->transform().SetPosition({0.3f, 0.5f, -2});
            walker->AddComponent<platform::SphereCollider>({.radius = 0.45f});
            walkerBody = &walker->AddComponent<platform::Rigidbody>(
                {.useGravity = false,
                 .freezeRotation = true,
                 .constraints = platform::RigidbodyConstraints::FreezePositionY |
                                platform::RigidbodyConstraints::FreezeRotation});
        });
        engine.Start(0);
    }

    /// Walks the ball through the doorway for `walk` seconds, then away, watching the door.
    void WalkThrough(float walk, float watch) {
        for (int frame = 0; frame < static_cast<int>((walk + watch) * 60); ++frame) {
            if (frame < walk * 60) walkerBody->SetVelocity({0, 0, 3});
            if (frame == static_cast<int>(walk * 60)) walker->transform().SetPosition({0.3f, 0.5f, 30});
            engine.Frame();
            widest = std::max(widest, std::abs(hinge->angle()));
            if (stopper->isHit && hinge->useMotor()) {
                // The drive is toward closed, as fast in degrees per second as the door is open.
                EXPECT_FLOAT_EQ(hinge->motor().targetVelocity, -hinge->angle());
                EXPECT_EQ(hinge->motor().force, 50);
            }
        }
    }

    platform::Engine engine;
    const char* tag = "Player";
    platform::Rigidbody* body = nullptr;
    platform::HingeJoint* hinge = nullptr;
    DoorStopper* stopper = nullptr;
    platform::SceneObject* walker = nullptr;
    platform::Rigidbody* walkerBody = nullptr;
    float widest = 0;
};

} // namespace

TEST_F(DoorStopperTest, WalkedIntoItSwingsOpenAndIsDrivenBackShut) {
    engine.Frame();
    EXPECT_EQ(stopper->hingeJoint.get(), hinge) << "its own hinge when none is set";
    WalkThrough(1.6f, 10);
    EXPECT_GT(widest, 20) << "the walker pushed it open";
    EXPECT_LE(std::abs(hinge->angle()), 1.0f);
    EXPECT_FALSE(stopper->isHit) << "at rest again";
    EXPECT_FALSE(hinge->useMotor());
    EXPECT_FALSE(body->isKinematic()) << "the next bump swings it at once";
}

TEST_F(DoorStopperTest, ABumpIsNotTheEndOfTheDriveBeforeTheDoorHasMoved) {
    // The bump is heard while the door still stands shut; the drive must wait for it to open.
    engine.Frame();
    for (int frame = 0; frame < 120 && body->isKinematic(); ++frame) {
        walkerBody->SetVelocity({0, 0, 3});
        engine.Frame();
    }
    ASSERT_FALSE(body->isKinematic()) << "the walker never reached the door";
    EXPECT_LE(std::abs(hinge->angle()), 1.0f);
    EXPECT_TRUE(stopper->isHit);
    WalkThrough(1.2f, 10);
    EXPECT_GT(widest, 20);
    EXPECT_LE(std::abs(hinge->angle()), 1.0f);
    EXPECT_FALSE(stopper->isHit);
}

TEST_F(DoorStopperTest, PushedOpenAtRestByAnythingItIsDrivenBackShut) {
    engine.Frame();
    WalkThrough(1.6f, 10);
    ASSERT_FALSE(stopper->isHit);
    // A bale, not the character's feet, rolls into the door once it has swung freely.
    walker->SetTag("GreenDollar");
    walker->transform().SetPosition({0.3f, 0.5f, -2});
    widest = 0;
    WalkThrough(1.6f, 10);
    EXPECT_GT(widest, 20) << "the bale pushed it open";
    EXPECT_LE(std::abs(hinge->angle()), 1.0f) << "and it swung back shut";
    EXPECT_FALSE(stopper->isHit);
}

TEST_F(DoorStopperTest, LeanedOnBesideTheHingeItGivesWayAndShutsOnceTheCharacterHasGone) {
    // The character's square box around its feet, brushing the jamb on the hinge side: its
    // corner meets the leaf where a push has almost no leverage.
    walker->AddComponent<platform::BoxCollider>({.center = {0, 0.5f, 0}, .size = {0.8f, 2, 0.8f}});
    walker->transform().SetPosition({-0.34f, 0.5f, -2});
    for (int frame = 0; frame < 180 && walker->transform().position().z < 1.5f; ++frame) {
        walkerBody->SetVelocity({0, 0, 3});
        engine.Frame();
    }
    EXPECT_GT(walker->transform().position().z, 1.5f) << "the walker got through";
    EXPECT_TRUE(stopper->isHit) << "not at rest while leaned on";

    walkerBody->SetVelocity({0, 0, 0});
    walker->transform().SetPosition({0.3f, 0.5f, 30});
    for (int frame = 0; frame < 600; ++frame)
        engine.Frame();
    EXPECT_LE(std::abs(hinge->angle()), 1.0f) << "driven back shut once it had gone";
    EXPECT_FALSE(stopper->isHit);
}

TEST(DoorStopperBump, OnlyThePlayerSwingsIt) {
    platform::Log::SetEcho(false);
    platform::Engine engine;
    platform::AddStandardModules(engine);
    DoorStopper* stopper = nullptr;
    platform::Rigidbody* door = nullptr;
    platform::Rigidbody* ball = nullptr;
    engine.scenes().Add("Door", [&](platform::Scene& scene) {
        auto& d = scene.CreateObject("Door");
        door = &d.AddComponent<platform::Rigidbody>({.useGravity = false, .isKinematic = true});
        d.AddComponent<platform::BoxCollider>({.center = {0, 1, 0}, .size = {1.5f, 2, 0.08f}});
        d.AddComponent<platform::HingeJoint>({.anchor = {-0.75f, 0, 0}, .axis = {0, 1, 0}});
        stopper = &d.AddComponent<DoorStopper>();
        auto& b = scene.CreateObject("Bale");
        b.SetTag("GreenDollar");
        b.transform().SetPosition({0.3f, 0.5f, -1});
        b.AddComponent<platform::SphereCollider>({.radius = 0.45f});
        ball = &b.AddComponent<platform::Rigidbody>({.useGravity = false});
    });
    engine.Start(0);
    for (int frame = 0; frame < 60; ++frame) {
        ball->SetVelocity({0, 0, 3});
        engine.Frame();
    }
    EXPECT_FALSE(stopper->isHit);
    EXPECT_TRUE(door->isKinematic());
}
