/*
 * Builds each power cube with all three level visuals already inside it and only the first one
 * active. A template's build step adds the CubeController, tells it the kind, then calls
 * LevelVisual once per level; that draws body, trim and studs and leaves the top face to Emblem.
 * Names and colours come from one table, through the same lookup that PowerCubeColor offers to
 * other code.
 */
#include "content/merge/PowerCubes.h"

#include "_Behavioral/CubeController.h"
#include "content/art/Parts.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using platform::Color;
using platform::PrimitiveType;
using platform::Transform;
using platform::Vector3;

namespace {

constexpr Color kMowRed{0.92f, 0.33f, 0.28f, 1};
constexpr Color kSpeedBlue{0.25f, 0.58f, 0.95f, 1};
constexpr Color kCarryYellow{0.98f, 0.76f, 0.20f, 1};
constexpr Color kStud{1, 1, 1, 1};
constexpr Color kTrim{0.97f, 0.97f, 0.94f, 1};
constexpr Color kGoldTrim{1.0f, 0.84f, 0.25f, 1};
constexpr Color kBlade{0.35f, 0.37f, 0.42f, 1};
constexpr Color kCrate{0.55f, 0.36f, 0.20f, 1};

// The cube's origin rests one unit above its cell; its visuals stand on the cell.
constexpr float kRestHeight = 1.0f;
// Edge lengths of the three levels: each merge makes a visibly bigger cube.
constexpr float kEdges[] = {0.62f, 0.78f, 0.94f};

// The emblem on the top face says what the cube upgrades.
void Emblem(CubeFeature kind, Transform& level, float top, float edge) {
    // The crate is the default branch, as LookOf falls back to the third look, so an unknown kind
    // still gets a matching colour and emblem.
    switch (kind) {
    case CubeFeature::MowPower:
        art::Part(PrimitiveType::Cylinder, "Blade", kBlade, level, {0, top + 0.03f, 0},
                  {edge * 0.6f, 0.03f, edge * 0.6f});
        art::Part(PrimitiveType::Cylinder, "Hub", kTrim, level, {0, top + 0.07f, 0}, {0.14f, 0.03f, 0.14f});
        break;
    case CubeFeature::Speed:
        // An arrow lying on the top, pointing away from the camera.
        art::Part(PrimitiveType::Cone, "Arrow", kTrim, level, {0, top + 0.05f, 0.02f},
                  {edge * 0.45f, edge * 0.5f, 0.08f}, {90, 0, 0});
        break;
    default:
        art::Part(PrimitiveType::Cube, "Crate", kCrate, level, {0, top + edge * 0.14f, 0},
                  {edge * 0.45f, edge * 0.28f, edge * 0.45f});
        break;
    }
}

// The bottom of the body stays at y -0.98 on every level, so bigger cubes grow upward only. For
// level index 2 the edge is 0.94 and the centre is -1 + 0.47 + 0.02 = -0.51.
void LevelVisual(CubeFeature kind, Transform& cube, int levelIndex) {
    const float edge = kEdges[levelIndex];
    const float centre = -kRestHeight + edge * 0.5f + 0.02f;
    auto& level = art::Group(cube,
                             levelIndex == 0   ? "Level1"
                             : levelIndex == 1 ? "Level2"
                                               : "Level3",
                             {0, 0, 0});
    Transform& t = level.transform();
    art::Part(PrimitiveType::Cube, "Body", PowerCubeColor(kind), t, {0, centre, 0}, Vector3(edge));
    // The trim band is 0.04 wider than the body, so it stands 0.02 proud of each side; at equal
    // size its faces would coincide with the body's. The top level swaps the pale trim for gold.
    if (levelIndex >= 1) {
        const Color trim = levelIndex == 2 ? kGoldTrim : kTrim;
        art::Part(PrimitiveType::Cube, "Trim", trim, t, {0, centre, 0},
                  {edge + 0.04f, edge * 0.16f, edge + 0.04f});
    }
    if (levelIndex == 2) {
        for (float x : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f})
                art::Part(PrimitiveType::Cube, "Corner", kGoldTrim, t,
                          {x * edge * 0.45f, centre + edge * 0.45f, z * edge * 0.45f}, Vector3(0.14f));
    }
    // One stud per level on the face the camera sees.
    const float front = -edge * 0.5f - 0.02f;
    // Studs sit 0.2 apart and centred: one at x 0 on the first level, -0.1 and 0.1 on the second,
    // -0.2, 0 and 0.2 on the third.
    for (int stud = 0; stud <= levelIndex; ++stud) {
        const float x = (static_cast<float>(stud) - static_cast<float>(levelIndex) * 0.5f) * 0.2f;
        art::Part(PrimitiveType::Sphere, "Stud", kStud, t, {x, centre - edge * 0.22f, front}, Vector3(0.12f));
    }
    Emblem(kind, t, centre + edge * 0.5f, edge);
    // The group names and this starting state belong together: exactly one of Level1 to Level3 is
    // visible in a new cube.
    level.SetActive(levelIndex == 0);
}

} // namespace

namespace {

// Each kind's look, in CubeFeature order.
struct KindLook {
    const char* name;
    Color color;
};
constexpr KindLook kLooks[] = {
    {"MowPowerCube", kMowRed}, {"SpeedCube", kSpeedBlue}, {"CarryingCapacityCube", kCarryYellow}};

const KindLook& LookOf(CubeFeature kind) {
    // The enum value is the table index, so reordering CubeFeature without kLooks would swap names
    // and colours.
    const int i = static_cast<int>(kind);
    return kLooks[i >= 0 && i < 3 ? i : 2];
}

} // namespace

Color PowerCubeColor(CubeFeature kind) { return LookOf(kind).color; }

platform::Template PowerCubeTemplate(CubeFeature kind) {
    // The kind is captured by value because the build step can run long after this function has
    // returned.
    return {.name = LookOf(kind).name, .build = [kind](platform::SceneObject& root) {
                root.AddComponent<CubeController>().feature = kind;
                for (int level = 0; level < 3; ++level)
                    LevelVisual(kind, root.transform(), level);
            }};
}
