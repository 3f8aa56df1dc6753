#include "content/scenes/GardenScenery.h"

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"

using platform::Color;
using platform::PrimitiveType;
using platform::Primitives;
using platform::Vector3;

namespace {

// The palette: soft, saturated flat colours that read well on a small screen.
constexpr Color kGrassGround{0.36f, 0.62f, 0.27f, 1};
constexpr Color kPath{0.85f, 0.76f, 0.58f, 1};
constexpr Color kBark{0.45f, 0.30f, 0.18f, 1};
constexpr Color kLeaves{0.20f, 0.50f, 0.25f, 1};
constexpr Color kFence{0.95f, 0.93f, 0.88f, 1};
constexpr Color kWall{0.96f, 0.87f, 0.70f, 1};
constexpr Color kRoof{0.78f, 0.33f, 0.26f, 1};

platform::SceneObject& Place(PrimitiveType type, const char* name, Color color, Vector3 position, Vector3 scale,
                             platform::Transform* parent) {
    auto& object = Primitives::Create(type, {.name = name, .color = color, .parent = parent});
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalScale(scale);
    return object;
}

void Tree(platform::Transform& props, Vector3 at, float height) {
    auto& tree = props.object().AddChild("Tree");
    tree.transform().SetLocalPosition(at);
    Place(PrimitiveType::Cylinder, "Trunk", kBark, {0, height * 0.25f, 0}, {0.5f, height * 0.5f, 0.5f},
          &tree.transform());
    Place(PrimitiveType::Cone, "Crown", kLeaves, {0, height * 0.5f, 0}, {2.4f, height, 2.4f}, &tree.transform());
}

void FenceRow(platform::Transform& props, float x, float fromZ, float toZ) {
    for (float z = fromZ; z <= toZ; z += 2.0f) {
        Place(PrimitiveType::Cube, "Post", kFence, {x, 0.5f, z}, {0.2f, 1.0f, 0.2f}, &props);
    }
    Place(PrimitiveType::Cube, "Rail", kFence, {x, 0.7f, (fromZ + toZ) * 0.5f}, {0.1f, 0.12f, toZ - fromZ}, &props);
}

} // namespace

void BuildGardenScenery(platform::Scene& scene) {
    auto& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<platform::Camera>({.fieldOfView = 55, .farClipPlane = 300});
    camera.transform().SetPosition({0, 16, -14});
    camera.transform().LookAt({0, 0, 4});

    auto& sun = scene.CreateObject("Sun");
    sun.AddComponent<platform::Light>({.intensity = 1.0f});
    sun.transform().SetEulerAngles({50, -30, 0});

    auto& props = scene.CreateObject("Garden");
    Place(PrimitiveType::Plane, "Ground", kGrassGround, {0, 0, 6}, {4, 1, 5}, &props.transform());
    Place(PrimitiveType::Cube, "Path", kPath, {0, 0.01f, -2}, {2.5f, 0.02f, 12}, &props.transform());

    auto& house = props.AddChild("HouseShell");
    house.transform().SetLocalPosition({0, 0, 16});
    Place(PrimitiveType::Cube, "Walls", kWall, {0, 1.6f, 0}, {9, 3.2f, 6}, &house.transform());
    Place(PrimitiveType::Cone, "Roof", kRoof, {0, 3.2f, 0}, {11, 2.6f, 8}, &house.transform());

    for (float z : {0.0f, 6.0f, 12.0f}) {
        Tree(props.transform(), {-11, 0, z}, 4.0f + z * 0.1f);
        Tree(props.transform(), {11, 0, z + 3}, 4.5f);
    }
    FenceRow(props.transform(), -8.5f, -8, 12);
    FenceRow(props.transform(), 8.5f, -8, 12);
}
