#include "content/scenes/GardenStageLooks.h"

#include <cmath>

#include "content/art/Parts.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Primitives.h"

using art::Group;
using art::Part;
using art::SolidPart;
using platform::Color;
using platform::PrimitiveType;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace {

constexpr Color kStone{0.78f, 0.76f, 0.72f, 1};
constexpr Color kPetals[] = {{0.98f, 0.45f, 0.55f, 1}, {0.99f, 0.85f, 0.30f, 1}, {0.70f, 0.55f, 0.95f, 1}};
constexpr Color kLeaves{0.28f, 0.55f, 0.25f, 1};
constexpr Color kWildGrass{0.62f, 0.72f, 0.30f, 1};
constexpr Color kWildFlowers[] = {{0.97f, 0.97f, 0.95f, 1}, {0.45f, 0.60f, 0.98f, 1}};
constexpr Color kHedge{0.18f, 0.42f, 0.22f, 1};
constexpr Color kBark{0.45f, 0.30f, 0.18f, 1};
constexpr Color kCrown{0.26f, 0.58f, 0.26f, 1};
constexpr Color kFruit[] = {{0.90f, 0.20f, 0.18f, 1}, {0.98f, 0.60f, 0.15f, 1}};
constexpr Color kWater{0.30f, 0.58f, 0.85f, 1};
constexpr Color kLily{0.30f, 0.62f, 0.30f, 1};
constexpr Color kReed{0.50f, 0.55f, 0.28f, 1};
constexpr Color kReedHead{0.40f, 0.26f, 0.16f, 1};
constexpr Color kSign{0.96f, 0.93f, 0.85f, 1};

// Things along an area's long sides stand this far outside its grass.
constexpr float kSideOffset = 0.4f;

// Border flowers stand by the dozen at the lawn's edges, a few pixels each from where the camera
// mostly looks: the standard sphere and cylinder spent four times the triangles of the rest of
// the garden on them, which a software rasteriser pays for every frame.
const std::shared_ptr<platform::Mesh>& BloomMesh() {
    static const auto mesh = platform::PrimitiveMesh::Sphere(4, 7);
    return mesh;
}
const std::shared_ptr<platform::Mesh>& StemMesh() {
    static const auto mesh = platform::PrimitiveMesh::Cylinder(5);
    return mesh;
}

void Flower(Transform& border, Vector3 at, Color bloom) {
    auto& flower = border.object().AddChild("Flower");
    flower.transform().SetLocalPosition(at);
    Part(PrimitiveType::Cylinder, "Stem", kLeaves, flower.transform(), {0, 0.2f, 0}, {0.06f, 0.4f, 0.06f})
        .GetComponent<platform::MeshFilter>()
        ->SetMesh(StemMesh());
    Part(PrimitiveType::Sphere, "Bloom", bloom, flower.transform(), {0, 0.45f, 0}, Vector3(0.26f))
        .GetComponent<platform::MeshFilter>()
        ->SetMesh(BloomMesh());
}

// Tall tufts of wild grass with a white or blue flower between every two.
void WildSide(Transform& border, float x, float depth, int seed) {
    for (int i = 0; i < 13; ++i) {
        const float z = -depth * 0.5f + 0.3f + static_cast<float>(i) * 0.62f;
        if ((i + seed) % 3 == 2) {
            Flower(border, {x, 0, z}, kWildFlowers[(i / 3 + seed) % 2]);
            continue;
        }
        Part(PrimitiveType::Cone, "Tuft", kWildGrass, border, {x, 0.35f, z}, {0.45f, 0.7f, 0.45f});
    }
}

// A clipped hedge in three pieces, with a fallen apple or two at its foot.
void HedgeSide(Transform& border, float x, float depth, float inward) {
    const float piece = depth / 3;
    for (int i = 0; i < 3; ++i) {
        const float z = -depth * 0.5f + piece * (static_cast<float>(i) + 0.5f);
        Part(PrimitiveType::Cube, "Hedge", kHedge, border, {x, 0.3f, z}, {0.55f, 0.6f, piece - 0.35f});
        Part(PrimitiveType::Sphere, "Apple", kFruit[i % 2], border, {x + inward * 0.45f, 0.09f, z + 0.4f},
             Vector3(0.18f));
    }
}

void FruitTree(Transform& stage, Vector3 at, int seed) {
    auto& tree = Group(stage, "FruitTree", at);
    Transform& t = tree.transform();
    // Only the trunk stops the character: the crown hangs above its head.
    SolidPart(PrimitiveType::Cylinder, "Trunk", kBark, t, {0, 0.8f, 0}, {0.35f, 0.8f, 0.35f});
    Part(PrimitiveType::Sphere, "Crown", kCrown, t, {0, 2.3f, 0}, {1.9f, 1.6f, 1.9f});
    const Vector3 fruits[] = {{0.8f, 2.1f, -0.3f}, {-0.6f, 2.5f, -0.6f}, {0.2f, 1.8f, -0.85f},
                              {-0.8f, 2.0f, 0.3f}, {0.5f, 2.8f, 0.4f},   {-0.2f, 2.2f, 0.9f}};
    int i = seed;
    for (const Vector3& fruit : fruits)
        Part(PrimitiveType::Sphere, "Fruit", kFruit[i++ % 2], t, fruit, Vector3(0.24f));
}

// South-east of the lawn, between the gate path and the side path, in the camera's first view.
void Pond(Transform& stage) {
    auto& pond = Group(stage, "Pond", {-3.5f, 0, -8.2f});
    Transform& p = pond.transform();
    Part(PrimitiveType::Cylinder, "Water", kWater, p, {0, 0.02f, 0}, {4.0f, 0.02f, 2.8f});
    for (int i = 0; i < 14; ++i) {
        const float a = static_cast<float>(i) / 14 * 6.2832f;
        Part(PrimitiveType::Sphere, "RimStone", kStone, p, {std::cos(a) * 2.05f, 0.05f, std::sin(a) * 1.45f},
             {0.45f, 0.16f, 0.35f});
    }
    for (const Vector3 at :
         {Vector3{-0.9f, 0.04f, 0.3f}, Vector3{0.6f, 0.04f, -0.4f}, Vector3{1.1f, 0.04f, 0.5f}})
        Part(PrimitiveType::Cylinder, "Lily", kLily, p, at, {0.45f, 0.01f, 0.45f});
    for (int i = 0; i < 6; ++i) {
        const float x = -1.9f + static_cast<float>(i % 3) * 0.18f;
        const float z = -0.5f + static_cast<float>(i) * 0.22f;
        Part(PrimitiveType::Cylinder, "Reed", kReed, p, {x, 0.45f, z}, {0.05f, 0.45f, 0.05f});
        Part(PrimitiveType::Cylinder, "ReedHead", kReedHead, p, {x, 0.95f, z}, {0.09f, 0.12f, 0.09f});
    }
}

// The wings hang on the inside of the west fence, between two taller posts, so the closed gate
// is part of the fence; each is solid for when it swings out of the fence's line.
constexpr float kGateX = -16.15f;
constexpr float kGateFromZ = 19.5f, kGateToZ = 22.5f;

SceneObject& Wing(Transform& gate, const char* name, float hingeZ, float towardZ, Color wood) {
    auto& wing = Group(gate, name, {0, 0, hingeZ});
    Transform& w = wing.transform();
    const float length = (kGateToZ - kGateFromZ) * 0.5f - 0.1f;
    const float mid = towardZ * (length * 0.5f + 0.05f);
    for (float y : {0.3f, 0.8f})
        Part(PrimitiveType::Cube, "Board", wood, w, {0, y, mid}, {0.08f, 0.14f, length});
    for (int i = 0; i < 4; ++i) {
        const float z = towardZ * (0.2f + static_cast<float>(i) * (length - 0.3f) / 3);
        Part(PrimitiveType::Cube, "Picket", wood, w, {0, 0.55f, z}, {0.06f, 0.9f, 0.12f});
    }
    wing.AddComponent<platform::BoxCollider>({.center = {0, 0.55f, mid}, .size = {0.2f, 1.1f, length}});
    return wing;
}

} // namespace

void StageBorder(Transform& garden, StageLook look, int seed, float width, float depth) {
    auto& border = garden.object().AddChild("Border");
    Transform& b = border.transform();
    for (int i = 0; i < 8; ++i) {
        const float x = width * ((static_cast<float>(i) + 0.5f) / 8 - 0.5f);
        Part(PrimitiveType::Cylinder, "Stone", kStone, b, {x, 0.02f, 0}, {0.8f, 0.04f, 0.7f});
    }
    const float half = width * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (half + kSideOffset);
        switch (look) {
        case StageLook::FlowerBorders:
            for (int i = 0; i < 13; ++i) {
                const float z = -depth * 0.5f + 0.3f + static_cast<float>(i) * 0.62f;
                Flower(b, {x, 0, z}, kPetals[(i + seed + (side > 0)) % 3]);
            }
            break;
        case StageLook::Meadow:
            WildSide(b, x, depth, seed + (side > 0));
            break;
        case StageLook::Orchard:
            HedgeSide(b, x, depth, -side);
            break;
        }
    }
}

void StageSurroundings(Transform& stage, StageLook look) {
    switch (look) {
    case StageLook::FlowerBorders:
        break;
    case StageLook::Meadow:
        Pond(stage);
        break;
    case StageLook::Orchard: {
        // A row along the west strip between the lawn and the fence, where no worker walks,
        // and a little grove south-east of the lawn.
        int seed = 0;
        for (float z : {0.5f, 8.5f, 16.5f, 25.5f})
            FruitTree(stage, {-15.3f, 0, z}, seed++);
        for (const Vector3 at : {Vector3{-4.2f, 0, -8.0f}, Vector3{-1.8f, 0, -9.3f}, Vector3{0.8f, 0, -7.6f}})
            FruitTree(stage, at, seed++);
        break;
    }
    }
}

StageExitGate ExitGate(Transform& stage, Color wood) {
    auto& gate = Group(stage, "ExitGate", {kGateX, 0, 0});
    Transform& g = gate.transform();
    for (float z : {kGateFromZ, kGateToZ})
        Part(PrimitiveType::Cube, "GatePost", wood, g, {0, 0.7f, z}, {0.28f, 1.4f, 0.28f});
    // The sign hangs over the gate on a bar between the posts.
    Part(PrimitiveType::Cube, "Bar", wood, g, {0, 1.5f, (kGateFromZ + kGateToZ) * 0.5f},
         {0.12f, 0.12f, kGateToZ - kGateFromZ + 0.2f});
    auto& sign = Group(g, "Sign", {0.1f, 1.85f, (kGateFromZ + kGateToZ) * 0.5f});
    Part(PrimitiveType::Cube, "Board", kSign, sign.transform(), {0, 0, 0}, {0.06f, 0.5f, 1.4f});
    Part(PrimitiveType::Cube, "Stripe", wood, sign.transform(), {0.04f, 0, 0}, {0.02f, 0.12f, 1.1f});
    StageExitGate wings;
    wings.leftGate = &Wing(g, "LeftGate", kGateFromZ, 1, wood);
    wings.rightGate = &Wing(g, "RightGate", kGateToZ, -1, wood);
    return wings;
}
