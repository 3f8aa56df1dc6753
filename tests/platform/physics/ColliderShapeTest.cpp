/*
 * Checks collider geometry through trigger events, one table row at a time. Each row puts a shape
 * on a kinematic walker at the origin, stands a unit trigger box at a chosen place, runs one fixed
 * step and looks for the enter line. Positions lie 0.05 to either side of the touching point, so a
 * small error in size, axis, scale or centre flips a result.
 */
#include <functional>

#include "PhysicsTestSupport.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

using namespace physicstest;

namespace {

struct ShapeCase {
    const char* name;
    std::function<void(SceneObject&)> shape; // adds the walker's collider
    Vector3 zone;                            // where a unit trigger box stands
    bool overlaps;
};

} // namespace

TEST_F(PhysicsFixture, ShapesOverlapWhereTheirGeometryReaches) {
    // The zone reaches 0.5 from its centre. A default sphere has radius 0.5, so the two meet at a
    // distance of 1: 0.95 overlaps, 1.05 does not. A default capsule reaches 1 along its axis and
    // 0.5 sideways, so along the axis the limit is 1.5.
    const ShapeCase cases[] = {
        {"sphere, just reaching",
         [](SceneObject& o) { o.AddComponent<SphereCollider>(); },
         {0.95f, 0, 0},
         true},
        {"sphere, just short",
         [](SceneObject& o) { o.AddComponent<SphereCollider>(); },
         {1.05f, 0, 0},
         false},
        {"sphere, scaled by 2",
         [](SceneObject& o) {
             // The radius becomes 0.5 * 2 = 1, and the zone's near face is at 1.45 - 0.5 = 0.95.
             o.transform().SetLocalScale({2, 1, 1}); // the largest factor counts
             o.AddComponent<SphereCollider>();
         },
         {1.45f, 0, 0.45f},
         true},
        {"capsule along x, reaching",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>({.direction = CapsuleDirection::X}); },
         {1.45f, 0, 0},
         true},
        {"capsule along x, short",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>({.direction = CapsuleDirection::X}); },
         {1.55f, 0, 0},
         false},
        {"capsule along y, sideways",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>(); },
         {1.45f, 0, 0},
         false},
        {"capsule along y, above",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>(); },
         {0, 1.45f, 0},
         true},
        {"capsule along z, ahead",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>({.direction = CapsuleDirection::Z}); },
         {0, 0, 1.45f},
         true},
        {"box off centre, reaching",
         [](SceneObject& o) {
             // The box now spans x 0.5 to 1.5, and the zone begins at 1.45.
             o.AddComponent<BoxCollider>({.center = {1, 0, 0}});
         },
         {1.95f, 0, 0},
         true},
        {"box off centre, short",
         [](SceneObject& o) {
             o.AddComponent<BoxCollider>({.center = {1, 0, 0}});
         },
         {2.05f, 0, 0},
         false},
        {"box off centre, turned",
         [](SceneObject& o) {
             // The box's centre lands at z -1, so it spans z -1.5 to -0.5; the zone ends at -1.45.
             o.transform().SetEulerAngles({0, 90, 0}); // local x now points along world -z
             o.AddComponent<BoxCollider>({.center = {1, 0, 0}});
         },
         {0, 0, -1.95f},
         true},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        SceneObject& walker = SceneObject::Create("Walker");
        walker.AddComponent<Listener>();
        c.shape(walker);
        walker.AddComponent<Rigidbody>({.isKinematic = true});
        SceneObject& zone = Box("Zone", c.zone, true);
        Step();
        EXPECT_EQ(Count("Walker enter Zone"), c.overlaps ? 1 : 0);
        Destroy(walker);
        Destroy(zone);
        // Both objects must be gone before the next row, or the old zone would meet the new
        // walker.
        scene.ProcessDestroyQueue();
    }
}
