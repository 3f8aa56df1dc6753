#include "content/scenes/GardenScenery.h"

#include <algorithm>
#include <cmath>

#include "content/art/Parts.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/render/StaticBatch.h"

using platform::Color;
using platform::Primitives;
using platform::PrimitiveType;
using platform::Transform;
using platform::Vector3;

namespace {

// The palette: soft, saturated flat colours that read well on a small screen.
constexpr Color kGrassGround{0.36f, 0.62f, 0.27f, 1};
constexpr Color kPath{0.85f, 0.76f, 0.58f, 1};
constexpr Color kBark{0.45f, 0.30f, 0.18f, 1};
constexpr Color kLeaves{0.20f, 0.50f, 0.25f, 1};
constexpr Color kFence{0.95f, 0.93f, 0.88f, 1};
constexpr Color kGate{0.62f, 0.42f, 0.26f, 1};

void Tree(platform::Transform& props, Vector3 at, float height) {
    auto& tree = props.object().AddChild("Tree");
    tree.transform().SetLocalPosition(at);
    art::SolidPart(PrimitiveType::Cylinder, "Trunk", kBark, tree.transform(), {0, height * 0.25f, 0},
                   {0.5f, height * 0.5f, 0.5f});
    // Only the trunk stops the character: the crown hangs above its head.
    art::Part(PrimitiveType::Cone, "Crown", kLeaves, tree.transform(), {0, height * 0.5f, 0},
              {2.4f, height, 2.4f});
}

// A fence stops the character with one smooth wall along its whole length: the posts and
// the rail are only what it looks like. A box per post would leave a corner every two units
// for a character walking along the fence at a slant to catch on.
constexpr float kFenceHeight = 1.2f;
constexpr float kFenceThickness = 0.3f; // wider than a post, so no post stands out of the wall

void FenceWall(Transform& props, Vector3 from, Vector3 to) {
    const Vector3 span = to - from;
    // The ends reach half a thickness past the end posts, so walls meeting at a corner overlap.
    const Vector3 size{std::abs(span.x) + kFenceThickness, kFenceHeight, std::abs(span.z) + kFenceThickness};
    auto& wall = art::Group(props, "FenceWall", (from + to) * 0.5f + Vector3{0, kFenceHeight * 0.5f, 0});
    wall.AddComponent<platform::BoxCollider>({.size = size});
}

void Posts(Transform& props, Vector3 from, Vector3 to) {
    const Vector3 span = to - from;
    const int gaps = static_cast<int>(std::round(glm::length(span) / 2.0f));
    for (int i = 0; i <= gaps; ++i) {
        const Vector3 at = from + span * (static_cast<float>(i) / static_cast<float>(gaps));
        art::Part(PrimitiveType::Cube, "Post", kFence, props, at + Vector3{0, 0.5f, 0}, {0.2f, 1.0f, 0.2f});
    }
    const Vector3 rail{std::max(std::abs(span.x), 0.1f), 0.12f, std::max(std::abs(span.z), 0.1f)};
    art::Part(PrimitiveType::Cube, "Rail", kFence, props, (from + to) * 0.5f + Vector3{0, 0.7f, 0}, rail);
}

void Fence(Transform& props, Vector3 from, Vector3 to) {
    Posts(props, from, to);
    FenceWall(props, from, to);
}

// The front fence with the gate the path comes in by: two closed wings between taller posts.
// The garden ends here, so the wall runs on behind the wings.
void FrontFence(Transform& props, float z, float fromX, float toX, float gateFromX, float gateToX) {
    Posts(props, {fromX, 0, z}, {gateFromX, 0, z});
    Posts(props, {gateToX, 0, z}, {toX, 0, z});
    const float wing = (gateToX - gateFromX) * 0.5f;
    for (float x : {gateFromX, gateToX})
        art::Part(PrimitiveType::Cube, "GatePost", kFence, props, {x, 0.65f, z}, {0.28f, 1.3f, 0.28f});
    for (int side = 0; side < 2; ++side) {
        const float left = gateFromX + wing * static_cast<float>(side);
        auto& gateWing =
            art::Group(props, side == 0 ? "GateWingLeft" : "GateWingRight", {left + wing * 0.5f, 0, z});
        for (float y : {0.3f, 0.8f})
            art::Part(PrimitiveType::Cube, "Board", kGate, gateWing.transform(), {0, y, 0},
                      {wing - 0.1f, 0.14f, 0.08f});
        for (int picket = 0; picket < 4; ++picket) {
            const float x = (static_cast<float>(picket) + 0.5f) / 4 * (wing - 0.3f) - (wing - 0.3f) * 0.5f;
            art::Part(PrimitiveType::Cube, "Picket", kGate, gateWing.transform(), {x, 0.55f, 0},
                      {0.12f, 0.9f, 0.06f});
        }
    }
    FenceWall(props, {fromX, 0, z}, {toX, 0, z});
}

} // namespace

void BuildGardenScenery(platform::Scene& scene) {
    // Until the rig takes over in the first frame the camera stands where the play view will.
    auto& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<platform::Camera>({.fieldOfView = 50, .farClipPlane = 300});
    camera.transform().SetPosition({-8, 14, -16});
    camera.transform().LookAt({-8, 0, -4});

    auto& sun = scene.CreateObject("Sun");
    sun.AddComponent<platform::Light>({.intensity = 1.0f});
    sun.transform().SetEulerAngles({50, -30, 0});

    auto& props = scene.CreateObject("Garden");
    Transform& p = props.transform();
    // Flat things (ground, paths) and things on the walls are decoration only: the walls,
    // fences and trunks are what the character bumps into.
    art::Part(PrimitiveType::Plane, "Ground", kGrassGround, p, {-3, 0, 12}, {4.4f, 1, 5.6f});
    art::Part(PrimitiveType::Cube, "GatePath", kPath, p, {-8, 0.01f, -8}, {2.4f, 0.02f, 6});
    art::Part(PrimitiveType::Cube, "SidePath", kPath, p, {-1, 0.01f, 12}, {1.8f, 0.02f, 34});
    art::Part(PrimitiveType::Cube, "Porch", kPath, p, {-8, 0.01f, 28.5f}, {12, 0.02f, 3});

    // The house on the lot behind the porch comes with each house level.

    for (float z : {-2.0f, 8.0f, 18.0f, 28.0f})
        Tree(p, {-19, 0, z}, 4.0f + z * 0.05f);
    for (float z : {2.0f, 12.0f, 22.0f, 32.0f})
        Tree(p, {13, 0, z}, 4.5f);
    // The fences close the garden all round; the ground reaches past them on every side.
    Fence(p, {-16.5f, 0, -11}, {-16.5f, 0, 37});
    Fence(p, {10.5f, 0, -11}, {10.5f, 0, 37});
    Fence(p, {-16.5f, 0, 37}, {10.5f, 0, 37});
    FrontFence(p, -11, -16.5f, 10.5f, -10, -6);
    // None of it moves: posts, rails, trees and walls of one colour are one draw each.
    platform::StaticBatch::Combine(props);
}
