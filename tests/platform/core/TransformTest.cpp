/*
 * Checks a transform's pose when its parent changes, and its place among its siblings. The first
 * test puts a child under a scaled parent, takes it out to the root and puts it back, comparing
 * world values where the flag is true and local ones where it is false. The second moves named
 * children about and reads their order back as a string such as BACD.
 */
#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using namespace platform;

namespace {

class TransformTest : public testsupport::SceneFixture {};

// Compares by distance, so one tolerance covers the three axes together and absorbs float
// rounding.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-4) << what;
}

} // namespace

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnderATurnedScaledParent) {
    struct Case {
        const char* what;
        Vector3 parentEuler, parentScale;
    };
    // No row joins a turn with an uneven scale. That pair would shear a child turned differently
    // from its parent, and position, rotation and scale alone cannot express a shear.
    const Case cases[] = {
        {"turned about y, scaled evenly", {0, 90, 0}, {2, 2, 2}},
        {"turned about all axes, scaled evenly", {30, 45, 60}, {0.5f, 0.5f, 0.5f}},
        {"unturned, scaled unevenly", {0, 0, 0}, {2, 4, 0.5f}},
    };
    for (const Case& c : cases) {
        auto& parent = SceneObject::Create("Parent");
        parent.transform().SetPosition({1, 2, 3});
        parent.transform().SetEulerAngles(c.parentEuler);
        parent.transform().SetLocalScale(c.parentScale);
        auto& child = SceneObject::Create("Child");
        Transform& t = child.transform();
        t.SetPosition({-4, 5, 6});
        t.SetRotation(Math::Euler(10, 20, 30));

        t.SetParent(&parent.transform(), true);
        ExpectNear(t.position(), {-4, 5, 6}, c.what);
        EXPECT_LT(Math::Angle(t.rotation(), Math::Euler(10, 20, 30)), 0.01f) << c.what;
        ExpectNear(t.lossyScale(), Math::One, c.what);
        // The child's world scale is one, so its local scale has to cancel the parent's: under {2,
        // 4, 0.5} it becomes {0.5, 0.25, 2}.
        ExpectNear(t.localScale(), Math::One / c.parentScale, c.what);

        t.SetParent(nullptr, true);
        ExpectNear(t.position(), {-4, 5, 6}, c.what);
        EXPECT_LT(Math::Angle(t.rotation(), Math::Euler(10, 20, 30)), 0.01f) << c.what;

        // With false the local values are carried over as they are. At the root they equalled the
        // world values, so {-4, 5, 6} now counts from the parent.
        t.SetParent(&parent.transform(), false);
        ExpectNear(t.localPosition(), {-4, 5, 6}, c.what);
        EXPECT_LT(Math::Angle(t.localRotation(), Math::Euler(10, 20, 30)), 0.01f) << c.what;
        Destroy(parent);
        // No frame runs in this test, so the queue is processed by hand.
        scene.ProcessDestroyQueue();
    }
}

TEST_F(TransformTest, SiblingIndexReachesBothEnds) {
    auto& parent = SceneObject::Create("Parent");
    for (const char* name : {"A", "B", "C", "D"})
        parent.AddChild(name);
    auto order = [&] {
        std::string names;
        for (Transform* child : parent.transform().children())
            names += child->object().name();
        return names;
    };
    Transform& b = parent.transform().GetChild(1);
    Transform& c = parent.transform().GetChild(2);
    struct Case {
        const char* what;
        Transform& moved;
        int to;
        const char* order;
        int index;
    };
    // The rows build on one another, starting from ABCD, so their order must not change. Moving C
    // to 99 in ACDB gives ADBC, as an index past either end is held to 0 or 3.
    const Case cases[] = {
        {"B to the front", b, 0, "BACD", 0},
        {"B to the last place", b, 3, "ACDB", 3},
        {"C past the end stays last", c, 99, "ADBC", 3},
        {"C before the front is first", c, -5, "CADB", 0},
        {"B one place up", b, 2, "CABD", 2},
    };
    for (const Case& k : cases) {
        k.moved.SetSiblingIndex(k.to);
        EXPECT_EQ(order(), k.order) << k.what;
        EXPECT_EQ(k.moved.GetSiblingIndex(), k.index) << k.what;
    }
    b.SetAsFirstSibling();
    EXPECT_EQ(b.GetSiblingIndex(), 0);
    b.SetAsLastSibling();
    EXPECT_EQ(b.GetSiblingIndex(), 3);
    EXPECT_EQ(&parent.transform().GetChild(3), &b);
}
