/*
 * Steps rigid bodies by hand and compares the result with worked-out motion and with the callbacks
 * heard. The tests cover free fall, switching a body between kinematic and dynamic, what a landing
 * reports to both sides, and a collider that turns into a trigger while it rests on another. One
 * test does without the fixture, because it needs objects that exist before any physics world
 * does.
 */
#include <cmath>

#include "PhysicsTestSupport.h"
#include "platform/physics/SphereCollider.h"

using namespace physicstest;

TEST_F(PhysicsFixture, FallingBodyIsPulledBackIntoItsTransform) {
    SceneObject& ball = SceneObject::Create("Ball");
    ball.transform().SetPosition({1, 10, 2});
    ball.transform().SetEulerAngles({0, 30, 0});
    auto& body = ball.AddComponent<Rigidbody>({.mass = 2});
    ball.AddComponent<SphereCollider>();
    const int steps = 25;
    Step(steps);
    // Bullet integrates velocity first, then position: after n steps the fall is g dt² n(n+1)/2.
    const float dt = Time::fixedDeltaTime;
    // With 25 steps of 0.02 s this is 9.81 * 0.0004 * 325 = 1.275 m. The continuous formula g t² /
    // 2 gives 1.226 m, which the tolerance of 1 mm would reject. The mass of 2 plays no part in
    // the fall.
    const float fall = 9.81f * dt * dt * steps * (steps + 1) / 2;
    EXPECT_NEAR(ball.transform().position().y, 10 - fall, 1e-3f);
    EXPECT_NEAR(ball.transform().position().x, 1, 1e-5f);
    EXPECT_NEAR(ball.transform().eulerAngles().y, 30, 1e-3f);
    EXPECT_NEAR(body.velocity().y, -9.81f * dt * steps, 1e-3f);
}

TEST_F(PhysicsFixture, BodyWithoutGravityKeepsItsVelocity) {
    SceneObject& puck = SceneObject::Create("Puck");
    auto& body = puck.AddComponent<Rigidbody>({.useGravity = false, .velocity = {2, 0, 0}});
    puck.AddComponent<BoxCollider>();
    // 50 steps of 0.02 s make one second, so 2 m/s carries the puck 2 m.
    Step(50);
    EXPECT_NEAR(puck.transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(puck.transform().position().y, 0.0f, 1e-6f);
    body.SetKinematic(true);
    Step(10);
    EXPECT_NEAR(puck.transform().position().x, 2.0f, 1e-5f) << "a kinematic body stays where code puts it";
    // Released and pushed in the same frame (the character starting to walk): the push holds.
    body.SetKinematic(false);
    body.SetVelocity({0, 0, 1});
    Step(50);
    EXPECT_NEAR(puck.transform().position().z, 1.0f, 1e-3f);
    // x is still 2, so the velocity from before the kinematic spell has not come back.
    EXPECT_NEAR(puck.transform().position().x, 2.0f, 1e-3f);

    body.AddForce({10, 0, 0}); // 10 N on 1 kg for one 0.02 s step
    // A velocity change ignores mass and step length: the z speed goes from 1 to 1 - 1 = 0 at
    // once.
    body.AddForce({0, 0, -1}, ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(body.velocity().x, 0.2f, 1e-4f);
    EXPECT_NEAR(body.velocity().z, 0.0f, 1e-4f);
    Step();
    EXPECT_NEAR(body.velocity().x, 0.2f, 1e-4f) << "a force lasts one step";
}

TEST_F(PhysicsFixture, LandingReportsOneCollisionWithContactAndRelativeVelocity) {
    SceneObject& ground = SceneObject::Create("Ground");
    // The box is 1 high, so its top lies at y = 0. The ball of radius 0.5 then rests with its
    // centre at 0.5, after a drop of 2 - 0.5 = 1.5 m.
    ground.transform().SetPosition({0, -0.5f, 0});
    auto& groundListener = ground.AddComponent<Listener>();
    ground.AddComponent<BoxCollider>({.size = {10, 1, 10}});
    SceneObject& ball = SceneObject::Create("Ball");
    ball.transform().SetPosition({0, 2, 0});
    auto& ballListener = ball.AddComponent<Listener>();
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<Rigidbody>();
    Step(60); // a 1.5 m drop takes about 0.55 s; then it rests
    EXPECT_EQ(Count("Ball collide Ground"), 1);
    EXPECT_EQ(Count("Ground collide Ball"), 1);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f) << "it rests on the ground";

    const Collision& hit = ballListener.last;
    EXPECT_EQ(hit.collider.get(), ground.GetComponent<BoxCollider>());
    // The ground has no Rigidbody, so the ball's report carries none; the ground's own report
    // names the ball's body below.
    EXPECT_EQ(hit.rigidbody.get(), nullptr);
    EXPECT_NEAR(hit.point.y, 0, 0.1f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f) << "from the ground toward the ball";
    // About 5.42 m/s. The tolerance of 0.3 leaves room for one step of gravity, 9.81 * 0.02 = 0.2
    // m/s. Relative velocity is the other side's minus one's own, so the two listeners get
    // opposite signs.
    const float impact = std::sqrt(2 * 9.81f * 1.5f);
    EXPECT_NEAR(hit.relativeVelocity.y, impact, 0.3f) << "the ground rises toward the ball";
    EXPECT_NEAR(groundListener.last.normal.y, -1, 1e-3f);
    EXPECT_NEAR(groundListener.last.relativeVelocity.y, -impact, 0.3f);
    EXPECT_EQ(groundListener.last.rigidbody.get(), ball.GetComponent<Rigidbody>());
}

// Uses plain TEST because PhysicsFixture owns a PhysicsWorld, and this test needs none to be
// current while the box is made. The scene and scheduler are therefore set up by hand.
TEST(PhysicsWithoutWorld, CollidersMadeBeforeAnyWorldAreLeftOut) {
    Log::SetEcho(false);
    Log::Clear();
    ASSERT_EQ(PhysicsWorld::Current(), nullptr);
    RoutineScheduler scheduler;
    RoutineScheduler::SetCurrent(&scheduler);
    Scene scene(2, "NoWorld");
    Scene::SetActive(&scene);
    SceneObject& box = SceneObject::Create("Box");
    box.AddComponent<BoxCollider>({.isTrigger = true});
    auto& body = box.AddComponent<Rigidbody>();
    body.SetVelocity({1, 0, 0});
    // Switching off and on goes through leaving and joining once more, still with no world to
    // join. The log must stay empty.
    box.GetComponent<BoxCollider>()->SetEnabled(false);
    box.GetComponent<BoxCollider>()->SetEnabled(true);
    scene.RunPendingStarts();
    scene.FixedUpdateAll();
    EXPECT_EQ(body.velocity().x, 1.0f);
    EXPECT_TRUE(Log::Lines().empty());
    {
        // The inner block ends the world before the box is destroyed, so the destruction below
        // runs with no current world.
        PhysicsWorld world; // a later world does not pick up what was enabled before it
        world.FixedStep();
        EXPECT_EQ(world.colliderCount(), 0);
        SceneObject::Create("Late").AddComponent<BoxCollider>();
        EXPECT_EQ(world.colliderCount(), 1);
    }
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    Destroy(box); // the world is gone: leaving must not reach for it
    scene.ProcessDestroyQueue();
    Scene::SetActive(nullptr);
}

TEST_F(PhysicsFixture, PieceTurnedIntoAKinematicTriggerOverlapsInsteadOfTouching) {
    SceneObject& ground = Box("Ground", {0, -0.5f, 0}, false);
    // The scale is set after the collider was added, and the collider follows it: a 10 by 1 by 10
    // slab with its top at y = 0.
    ground.transform().SetLocalScale({10, 1, 10});
    SceneObject& piece = Box("Piece", {0, 0.45f, 0}, false);
    auto& body = piece.AddComponent<Rigidbody>(); // falls the last few centimetres and rests
    Step(30);
    // Thirty steps give one line per side: a lasting contact is not reported again. The comparison
    // also fixes the order of the two lines.
    EXPECT_EQ(heard, (std::vector<std::string>{"Ground collide Piece", "Piece collide Ground"}));

    heard.clear();
    const Vector3 rest = piece.transform().position();
    body.SetKinematic(true);
    piece.GetComponent<BoxCollider>()->SetTrigger(true);
    Step(2);
    EXPECT_EQ(Count("Piece enter Ground"), 1);
    EXPECT_EQ(Count("Ground enter Piece"), 1);
    // A stay is heard in the same step as the enter, so two steps give one enter and two stays.
    EXPECT_EQ(Count("Piece stay Ground"), 2);
    EXPECT_EQ(piece.transform().position(), rest) << "it stays where it fell";

    heard.clear();
    piece.GetComponent<BoxCollider>()->SetTrigger(false); // kinematic on static: no contact kept
    Step();
    // The whole list is compared, so this also proves that no new "collide" line follows the
    // exits.
    EXPECT_EQ(heard, (std::vector<std::string>{"Ground exit Piece", "Piece exit Ground"}));
}
