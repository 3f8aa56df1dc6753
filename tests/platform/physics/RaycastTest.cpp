/*
 * Casts rays at two unit boxes standing one behind the other on the z axis, and checks which one
 * is hit, where, and under which filters. The nearer box is solid and on the default layer; the
 * farther is a trigger on a layer of its own, so masks and trigger rules can tell them apart. A
 * further test covers the layer name table itself.
 */
#include "PhysicsTestSupport.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"

using namespace physicstest;

namespace {
constexpr int kGridCell = 8;
}

class RaycastFixture : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // This runs before every test of the fixture, which works because repeating the same
        // definition still succeeds.
        ASSERT_TRUE(Layers::Define(kGridCell, "GridCell"));
        nearBox = &Box("Near", {0, 0, 5}, false);
        farCell = &Box("Cell", {0, 0, 10}, true);
        farCell->SetLayer(kGridCell);
    }
    SceneObject* nearBox = nullptr;
    SceneObject* farCell = nullptr;
};

TEST_F(RaycastFixture, HitsTheNearestColliderOnTheMasksLayers) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), nearBox->GetComponent<BoxCollider>());
    // The box at z = 5 has its near face at 5 - 0.5 = 4.5. No step has run yet, so a query also
    // finds colliders just made.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    // The direction has length 2, yet the distance is still 9.5 world units: its length does not
    // scale the result.
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, Physics::kInfinity, LayerMask::GetMask({"GridCell"})));
    EXPECT_EQ(hit.collider.get(), farCell->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_EQ(hit.transform(), &farCell->transform());

    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, LayerMask::None()));
    // A reach of 4 ends before the face at 4.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f)) << "short of the near box";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity,
                                  LayerMask::GetMask({"GridCell"}), TriggerQuery::Ignore))
        << "the cell is a trigger";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit)) << "nothing behind";
}

TEST_F(RaycastFixture, AllHitsComeNearestFirst) {
    const auto hits = Physics::RaycastAll({0, 0, -1}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->object().name(), "Near");
    EXPECT_EQ(hits[1].collider->object().name(), "Cell");
    // The ray starts at z = -1, so the cell's face at 9.5 is 10.5 away.
    EXPECT_NEAR(hits[1].distance, 10.5f, 1e-3f);
}

TEST_F(RaycastFixture, SeesWhatCodeChangedSinceTheLastStep) {
    // This step lets the world take in the first poses. The changes below are followed by no step,
    // so each ray must notice them itself.
    Step();
    RaycastHit hit;
    nearBox->transform().SetPosition({5, 0, 5});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->object().name(), "Cell") << "the near box moved out of the way";
    farCell->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "a switched-off collider is not hit";
}

TEST_F(RaycastFixture, NamesTheChildColliderOfABody) {
    SceneObject& cart = SceneObject::Create("Cart");
    cart.transform().SetPosition({0, 5, 0});
    cart.AddComponent<Rigidbody>({.isKinematic = true});
    cart.AddComponent<BoxCollider>();
    SceneObject& wheel = cart.AddChild("Wheel");
    wheel.transform().SetLocalPosition({0, 0, 3});
    wheel.AddComponent<BoxCollider>();
    wheel.SetLayer(kGridCell);
    Step();
    RaycastHit hit;
    // The cart's own box spans z -0.5 to 0.5 and lies in the ray's path, but it is on another
    // layer. The mask is thus checked for each collider, not once for the body they share.
    ASSERT_TRUE(Physics::Raycast({0, 5, -5}, {0, 0, 1}, hit, Physics::kInfinity, LayerMask::Of(kGridCell)));
    EXPECT_EQ(hit.collider.get(), wheel.GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody(), cart.GetComponent<Rigidbody>());
    // The wheel's centre is at world z = 3, so its near face is at 2.5.
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-3f);
}

TEST(Layers, NamesAreDefinedOnceAndMasksCombineThem) {
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_TRUE(Layers::Define(9, "Props"));
    EXPECT_TRUE(Layers::Define(9, "Props")) << "the same definition again is harmless";
    EXPECT_FALSE(Layers::Define(9, "Other"));
    EXPECT_FALSE(Layers::Define(10, "Props"));
    EXPECT_FALSE(Layers::Define(32, "Far"));
    // One error for each refusal: number 9 has a name already, "Props" has a number already, and
    // 32 lies beyond the 32 bits of a mask, 0 to 31.
    EXPECT_EQ(Log::Count(LogLevel::Error), 3);
    EXPECT_EQ(Layers::NameToLayer("Props"), 9);
    EXPECT_EQ(Layers::NameToLayer("Missing"), -1);
    EXPECT_EQ(Layers::LayerToName(9), "Props");
    // An unknown name adds no bit: 1 + 512 = 513.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Props", "Missing"}).value, (1u << 0) | (1u << 9));
}

TEST_F(RaycastFixture, RayFromInsideAColliderPassesIt) {
    RaycastHit hit;
    // The ray starts at the centre of the near box, which is left out, so the cell behind it is
    // the first hit.
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->object().name(), "Cell");
}
