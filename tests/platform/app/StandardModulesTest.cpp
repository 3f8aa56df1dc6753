/*
 * Starts an engine with the standard modules and checks that primitives made in a scene carry the
 * collider matching their shape and can be hit by a physics ray.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Primitives.h"

using namespace platform;

TEST(StandardModules, PrimitivesGetTheirColliderAndRaysHitThem) {
    Log::SetEcho(false);
    Engine engine;
    AddStandardModules(engine);
    engine.scenes().Add("Primitives", [](Scene&) {
        Primitives::Cube({.name = "Crate"}).transform().SetPosition({0, 0, 5});
        Primitives::Create(PrimitiveType::Sphere, {.name = "Ball"});
    });
    engine.Start(0);
    auto* crate = engine.scene()->FindPath("Crate");
    ASSERT_NE(crate, nullptr);
    auto* box = crate->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), Vector3(1, 1, 1));
    EXPECT_NE(engine.scene()->FindPath("Ball")->GetComponent<SphereCollider>(), nullptr);

    engine.Frame();
    engine.Frame();
    RaycastHit hit;
    // The ball was given no position and the ray starts at the origin, yet the crate must be the
    // hit reported. A unit cube centred at z 5 has its near face at 4.5, the distance expected
    // below.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10.0f));
    EXPECT_EQ(&hit.collider->object(), crate);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}
