/*
 * Drives a door on a hinge with motors, limits and a pushing body, and checks the angle the joint
 * reports against the door's real pose. DoorFixture builds the door in the base fixture's scene;
 * the tests then set the motor or limits and step the world, since the angle changes only as steps
 * run. The closing test repeats a small control rule between steps, as game code would. The last
 * test covers a hinge whose object has no Rigidbody.
 */
#include <algorithm>
#include <cmath>

#include "PhysicsTestSupport.h"
#include "platform/physics/HingeJoint.h"

using namespace physicstest;

namespace {

// The door stopper's rule: while the door is open by more than a degree, a motor drives it back
// at a speed equal to its angle; then the motor goes off and the door stops.
void StopperStep(HingeJoint& hinge, Rigidbody& body) {
    // With the speed equal to the angle, each 0.02 s step takes off about 2 percent of what is
    // left, so the door slows as it closes. From 80 degrees it needs roughly 220 steps to get
    // below 1.
    const float a = hinge.angle();
    if (std::abs(a) > 1) {
        hinge.SetMotor({.force = 50, .targetVelocity = -a, .freeSpin = false});
        hinge.SetUseMotor(true);
    } else {
        hinge.SetUseMotor(false);
        // Turning the motor off does not by itself take away the speed the door still has, so both
        // velocities are cleared.
        body.SetVelocity({0, 0, 0});
        body.SetAngularVelocity({0, 0, 0});
    }
}

} // namespace

class DoorFixture : public PhysicsFixture {
protected:
    void SetUp() override {
        // The base must run first: it makes the scene active and sets the step length.
        PhysicsFixture::SetUp();
        door = &SceneObject::Create("Door");
        door->transform().SetPosition({0.5f, 1, 0});
        door->AddComponent<BoxCollider>({.size = {1, 2, 0.1f}});
        body = &door->AddComponent<Rigidbody>({.mass = 5, .useGravity = false});
        // The door is 1 wide and centred at x = 0.5, so the local anchor at -0.5 puts the pivot on
        // its edge, at world (0, 1, 0).
        hinge = &door->AddComponent<HingeJoint>({.anchor = {-0.5f, 0, 0}, .axis = {0, 1, 0}});
    }
    SceneObject* door = nullptr;
    Rigidbody* body = nullptr;
    HingeJoint* hinge = nullptr;
};

TEST_F(DoorFixture, AngleTurnsTheWayTheDoorTurns) {
    Step();
    EXPECT_NEAR(hinge->angle(), 0, 1e-3f);
    hinge->SetMotor({.force = 1000, .targetVelocity = 90});
    hinge->SetUseMotor(true);
    Step(10); // 0.2 s at 90°/s
    EXPECT_NEAR(hinge->angle(), 18, 1);
    EXPECT_NEAR(hinge->velocity(), 90, 2);
    EXPECT_NEAR(door->transform().eulerAngles().y, hinge->angle(), 0.1f);
    // The far edge swings about the anchor, which stays put.
    EXPECT_NEAR(glm::length(door->transform().position() - Vector3{0, 1, 0}), 0.5f, 1e-2f);
}

TEST_F(DoorFixture, MotorDrivesTheAngleBackTowardZero) {
    Step();
    hinge->SetMotor({.force = 1000, .targetVelocity = -200}); // pushed open
    hinge->SetUseMotor(true);
    // 0.4 s at -200 degrees per second opens the door to about -80.
    Step(20);
    const float opened = hinge->angle();
    ASSERT_LT(opened, -60);
    float previous = opened;
    int steps = 0;
    // Runs until the rule has switched the motor off and the angle is within a degree. The cap of
    // 300 steps ends the loop if the door never closes.
    for (; steps < 300 && (hinge->useMotor() || std::abs(hinge->angle()) > 1); ++steps) {
        StopperStep(*hinge, *body);
        Step();
        // The door still swings outward at first, so the check waits some steps for the motor to
        // turn it round. After that the negative angle should only climb toward zero.
        if (steps > 10) {
            EXPECT_GE(hinge->angle(), previous - 0.5f) << "closing, not swinging on past";
        }
        previous = hinge->angle();
    }
    EXPECT_LT(steps, 300);
    EXPECT_LT(std::abs(hinge->angle()), 1.0f);
}

TEST_F(DoorFixture, LimitsHoldTheAngleAndAKinematicDoorStaysPut) {
    hinge->SetUseLimits(true);
    hinge->SetLimits({.min = -10, .max = 30});
    Step();
    hinge->SetMotor({.force = 1000, .targetVelocity = 200});
    hinge->SetUseMotor(true);
    // 0.6 s at 200 degrees per second would be 120 degrees, so it is the limit of 30 that stops
    // the door.
    Step(30);
    EXPECT_LT(hinge->angle(), 33);
    EXPECT_GT(hinge->angle(), 25);

    hinge->SetUseMotor(false);
    body->SetKinematic(true);
    const Quaternion held = door->transform().rotation();
    Step(10);
    EXPECT_LT(Math::Angle(held, door->transform().rotation()), 1e-3f);
    body->SetKinematic(false);
    Step();
    // Going kinematic and back must not make the held pose the new zero, or the limits would shift
    // with it.
    EXPECT_NEAR(hinge->angle(), Math::EulerAngles(held).y, 0.5f) << "angle 0 is still the first pose";
}

TEST_F(DoorFixture, WhateverPushesItTheHingeHoldsItsPivotAndLimits) {
    // A body that gives no way: kinematic, or dynamic with its velocity set again every step.
    for (const bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "a kinematic pusher" : "a pusher driven by velocity");
        hinge->SetUseLimits(true);
        hinge->SetLimits({.min = -60, .max = 60});
        SceneObject& pusher = SceneObject::Create("Pusher");
        // The pusher covers x 0.3 to 1.1 and its front is at z = -0.6, so it meets the door's free
        // side. At 4 m/s it moves 0.08 m per step.
        pusher.transform().SetPosition({0.7f, 1, -1});
        pusher.AddComponent<BoxCollider>({.size = {0.8f, 1, 0.8f}});
        auto& shove = pusher.AddComponent<Rigidbody>(
            {.mass = 1, .useGravity = false, .isKinematic = kinematic, .freezeRotation = true});
        Step();
        const Vector3 pivot = door->transform().TransformPoint(hinge->anchor());
        // These keep the worst value over all steps, so a brief slip in the middle is caught too.
        // `upright` is the y part of the door's up direction, 1 when it stands straight.
        float widest = 0, strayed = 0, upright = 1;
        for (int step = 0; step < 150; ++step) {
            // Straight through the doorway, then along the wall the open door leans on.
            const Vector3 along = step < 60 ? Vector3{0, 0, 4} : Vector3{-4, 0, 0};
            if (kinematic) {
                pusher.transform().SetPosition(pusher.transform().position() + along * Time::fixedDeltaTime);
            } else {
                shove.SetVelocity(along);
            }
            Step();
            widest = std::max(widest, std::abs(hinge->angle()));
            strayed =
                std::max(strayed, glm::length(door->transform().TransformPoint(hinge->anchor()) - pivot));
            upright = std::min(upright, (door->transform().rotation() * Vector3{0, 1, 0}).y);
        }
        EXPECT_GT(upright, 0.9999f) << "tipped off its axis";
        EXPECT_GT(widest, 30) << "the pusher did open it";
        EXPECT_LE(widest, 60.01f) << "pushed past its limit";
        EXPECT_LT(strayed, 1e-3f) << "pushed off its pivot";
        Destroy(pusher);
        // This step carries out the destruction, so the next round starts without the old pusher.
        Step();
    }
}

TEST_F(PhysicsFixture, HingeWithoutBodySaysSoOnce) {
    SceneObject& gate = SceneObject::Create("Gate");
    gate.AddComponent<HingeJoint>();
    Step(3);
    // Three steps but one error: the complaint is not repeated each step, and the angle simply
    // reads 0.
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains("Gate (HingeJoint): a HingeJoint needs a Rigidbody", LogLevel::Error));
    EXPECT_EQ(gate.GetComponent<HingeJoint>()->angle(), 0);
}
