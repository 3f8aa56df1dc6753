#include "content/renovation/HouseShell.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "_Behavioral/DoorStopper.h"
#include "_Behavioral/RoofHider.h"
#include "_Behavioral/RoomWallTransparent.h"
#include "content/art/Parts.h"
#include "content/renovation/HouseLook.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/StaticBatch.h"

using platform::Color;
using platform::Material;
using platform::MeshRenderer;
using platform::PrimitiveType;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace renovation {
namespace {

constexpr float kThickness = 0.2f;
constexpr float kDoorHeight = 2.2f;
constexpr float kSill = 1.0f;
constexpr float kWindowTop = 2.2f;
constexpr float kWindowWidth = 1.3f;
constexpr float kInnerDoorWidth = 1.4f;
// Where the front door opens on a wall between two rooms, that wall stops this far behind the
// front wall: an entry both rooms open onto.
constexpr float kEntryDepth = 2.6f;
constexpr float kEave = 0.5f;
// Room triggers keep inside the walls, so that neighbouring rooms do not overlap.
constexpr float kTriggerInset = 0.4f;
constexpr float kTriggerHeight = 2.5f;
// Broken junk falls onto this; its top lies a little below the character's feet.
constexpr float kGroundTop = -0.05f;

/// A hole in a straight wall: from `a` to `b` along the wall, from `bottom` to `top` in height.
struct Opening {
    float a, b, bottom, top;
};

/// Walls, windows and the door of one house, with the materials they share.
struct Shell {
    const HousePlan& plan;
    const HouseLook& look;
    Transform& house;
    Transform& walls;
    std::shared_ptr<Material> wallMat;
    std::shared_ptr<Material> glass;
    float halfWidth, halfDepth;
};

void Share(SceneObject& part, const std::shared_ptr<Material>& material) {
    if (auto* renderer = part.GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(material);
}

// A straight wall from `from` to `to` (both on the ground, along x or along z), cut into the
// columns its openings leave, each column one solid box per piece of wall left in it.
std::vector<platform::Ref<MeshRenderer>> Wall(Shell& s, Vector3 from, Vector3 to, float height,
                                              std::vector<Opening> openings) {
    const bool alongX = std::abs(to.x - from.x) > std::abs(to.z - from.z);
    const float a = alongX ? std::min(from.x, to.x) : std::min(from.z, to.z);
    const float b = alongX ? std::max(from.x, to.x) : std::max(from.z, to.z);
    std::vector<float> cuts{a, b};
    for (const Opening& o : openings) {
        cuts.push_back(std::clamp(o.a, a, b));
        cuts.push_back(std::clamp(o.b, a, b));
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<platform::Ref<MeshRenderer>> made;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float u = cuts[i], v = cuts[i + 1];
        if (v - u < 0.01f) continue;
        const float mid = (u + v) * 0.5f;
        // The heights left solid in this column: the whole wall less every opening over it.
        std::vector<std::pair<float, float>> solid{{0, height}};
        for (const Opening& o : openings) {
            if (mid < o.a || mid > o.b) continue;
            std::vector<std::pair<float, float>> rest;
            for (auto [lo, hi] : solid) {
                if (o.bottom > lo) rest.emplace_back(lo, std::min(hi, o.bottom));
                if (o.top < hi) rest.emplace_back(std::max(lo, o.top), hi);
            }
            solid = std::move(rest);
        }
        for (auto [lo, hi] : solid) {
            if (hi - lo < 0.01f) continue;
            const Vector3 centre =
                alongX ? Vector3{mid, (lo + hi) * 0.5f, from.z} : Vector3{from.x, (lo + hi) * 0.5f, mid};
            const Vector3 size =
                alongX ? Vector3{v - u, hi - lo, kThickness} : Vector3{kThickness, hi - lo, v - u};
            auto& box = art::SolidPart(PrimitiveType::Cube, "Wall", s.look.wall, s.walls, centre, size);
            Share(box, s.wallMat);
            made.emplace_back(box.GetComponent<MeshRenderer>());
        }
    }
    // Glass in every window, a sill under it.
    for (const Opening& o : openings) {
        if (o.bottom <= 0) continue;
        const float mid = (o.a + o.b) * 0.5f, width = o.b - o.a;
        const Vector3 centre = alongX ? Vector3{mid, (o.bottom + o.top) * 0.5f, from.z}
                                      : Vector3{from.x, (o.bottom + o.top) * 0.5f, mid};
        const Vector3 pane =
            alongX ? Vector3{width, o.top - o.bottom, 0.04f} : Vector3{0.04f, o.top - o.bottom, width};
        Share(art::Part(PrimitiveType::Cube, "Window", s.look.glass, s.walls, centre, pane), s.glass);
        const Vector3 sill = alongX ? Vector3{width + 0.2f, 0.08f, kThickness + 0.16f}
                                    : Vector3{kThickness + 0.16f, 0.08f, width + 0.2f};
        art::Part(PrimitiveType::Cube, "Sill", s.look.trim, s.walls, {centre.x, o.bottom - 0.04f, centre.z},
                  sill);
    }
    return made;
}

Opening Window(float at) { return {at - kWindowWidth * 0.5f, at + kWindowWidth * 0.5f, kSill, kWindowTop}; }

float Left(const Room& r) { return r.centre.x - r.width * 0.5f; }
float Right(const Room& r) { return r.centre.x + r.width * 0.5f; }

// The front wall of one room: the door where it falls in the room, and a window where there
// is room for one beside it. These are the walls between the camera and the room.
std::vector<platform::Ref<MeshRenderer>> FrontOf(Shell& s, const Room& room, float x0, float x1) {
    const float z = -s.halfDepth + kThickness * 0.5f;
    const float door = s.plan.doorX - s.plan.centre.x, halfDoor = s.plan.doorWidth * 0.5f;
    std::vector<Opening> openings;
    if (door + halfDoor > x0 && door - halfDoor < x1)
        openings.push_back({door - halfDoor, door + halfDoor, 0, kDoorHeight});
    const float centre = room.centre.x - s.plan.centre.x;
    const float clearance = kWindowWidth * 0.5f + 0.3f;
    float window = centre;
    if (std::abs(window - door) < halfDoor + clearance) {
        // Beside the door, on its wider side, if that side has room for a window at all.
        const float west = door - halfDoor - x0, east = x1 - door - halfDoor;
        window = west > east ? (x0 + door - halfDoor) * 0.5f : (door + halfDoor + x1) * 0.5f;
        if (std::max(west, east) < kWindowWidth + 0.6f) window = NAN;
    }
    if (!std::isnan(window)) openings.push_back(Window(window));
    return Wall(s, {x0, 0, z}, {x1, 0, z}, s.plan.wallHeight, std::move(openings));
}

void OuterWalls(Shell& s, std::vector<std::vector<platform::Ref<MeshRenderer>>>& fronts) {
    const float hw = s.halfWidth, hd = s.halfDepth, h = s.plan.wallHeight;
    const auto rooms = s.plan.rooms;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const float x0 = i == 0 ? -hw : Left(rooms[i]) - s.plan.centre.x;
        const float x1 = i + 1 == rooms.size() ? hw : Right(rooms[i]) - s.plan.centre.x;
        fronts.push_back(FrontOf(s, rooms[i], x0, x1));
    }
    std::vector<Opening> back;
    for (const Room& room : rooms)
        back.push_back(Window(room.centre.x - s.plan.centre.x));
    (void)Wall(s, {-hw, 0, hd - kThickness * 0.5f}, {hw, 0, hd - kThickness * 0.5f}, h, std::move(back));
    for (float x : {-hw + kThickness * 0.5f, hw - kThickness * 0.5f})
        (void)Wall(s, {x, 0, -hd}, {x, 0, hd}, h, {Window(0)});
}

// Between rooms: a doorway in the middle, or, where the front door opens on this wall, an
// entry left free along the front.
void InnerWalls(Shell& s) {
    const auto rooms = s.plan.rooms;
    const float hd = s.halfDepth;
    const float door = s.plan.doorX - s.plan.centre.x;
    for (std::size_t i = 0; i + 1 < rooms.size(); ++i) {
        const float x = Right(rooms[i]) - s.plan.centre.x;
        const bool atDoor = std::abs(x - door) < s.plan.doorWidth * 0.5f + 0.5f;
        const Opening opening =
            atDoor ? Opening{-hd, -hd + kEntryDepth, 0, s.plan.wallHeight}
                   : Opening{-kInnerDoorWidth * 0.5f, kInnerDoorWidth * 0.5f, 0, kDoorHeight};
        (void)Wall(s, {x, 0, -hd + kThickness}, {x, 0, hd - kThickness}, s.plan.wallHeight, {opening});
    }
}

// A prism along x over the walls: two slopes meeting at the ridge, and the gable ends.
std::shared_ptr<platform::Mesh> GableMesh() {
    const Vector3 c[6] = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f},
                          {-0.5f, 0, 0.5f},  {-0.5f, 1, 0},    {0.5f, 1, 0}};
    const int faces[][3] = {{0, 1, 5}, {0, 5, 4}, {3, 4, 5}, {3, 5, 2}, {0, 4, 3}, {1, 2, 5}};
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    const Vector3 inside{0, 0.3f, 0};
    for (const auto& f : faces) {
        Vector3 p[3] = {c[f[0]], c[f[1]], c[f[2]]};
        // Each face gets its own corners (flat shading), wound to face outward.
        if (glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), (p[0] + p[1] + p[2]) / 3.0f - inside) < 0)
            std::swap(p[1], p[2]);
        for (const Vector3& v : p) {
            indices.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(v);
        }
    }
    auto mesh = platform::Mesh::Create("Gable");
    mesh->SetVertices(std::move(vertices));
    (void)mesh->SetTriangles(std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

SceneObject& Roof(Shell& s) {
    auto& roof = art::Group(s.house, "Roof", {0, s.plan.wallHeight, 0});
    const float w = s.plan.width + kEave * 2, d = s.plan.depth + kEave * 2, h = s.look.roofHeight;
    if (s.look.roof == RoofKind::Gable) {
        auto& gable =
            art::Part(PrimitiveType::Cube, "Gable", s.look.roofColor, roof.transform(), {0, 0, 0}, {w, h, d});
        gable.GetComponent<platform::MeshFilter>()->SetMesh(GableMesh());
    } else {
        // A four-sided cone turned by 45° is a square hip roof; the pivot stretches it over the walls.
        auto& pivot = art::Group(roof.transform(), "Pivot", {0, h * 0.5f, 0});
        pivot.transform().SetLocalScale({w, h, d});
        auto& hip = art::Part(PrimitiveType::Cone, "Hip", s.look.roofColor, pivot.transform(), {0, 0, 0},
                              {1.4142f, 1, 1.4142f}, {0, 45, 0});
        hip.GetComponent<platform::MeshFilter>()->SetMesh(platform::PrimitiveMesh::Cone(4, 0.5f, 1));
    }
    art::Part(PrimitiveType::Cube, "Fascia", s.look.trim, roof.transform(), {0, 0.06f, 0},
              {s.plan.width + 0.3f, 0.12f, s.plan.depth + 0.3f});
    if (s.look.chimney)
        art::Part(PrimitiveType::Cube, "Chimney", s.look.trim, roof.transform(),
                  {s.halfWidth * 0.55f, h * 0.55f, s.halfDepth * 0.3f}, {0.6f, h * 0.9f, 0.6f});
    return roof;
}

// The door hangs on a hinge at its west edge, closed in the gap of the front wall. Its collider
// stays off until a quest opens the house: until then the blocker keeps the character out.
platform::BoxCollider& Door(Shell& s) {
    const float width = s.plan.doorWidth - 0.06f;
    const float x = s.plan.doorX - s.plan.centre.x;
    auto& door = art::Group(s.house, "Door", {x, 0, -s.halfDepth + kThickness * 0.5f});
    door.AddComponent<platform::Rigidbody>({.mass = 2, .useGravity = false, .isKinematic = true});
    auto& collider = door.AddComponent<platform::BoxCollider>({.center = {0, kDoorHeight * 0.5f, 0},
                                                               .size = {width, kDoorHeight - 0.04f, 0.08f},
                                                               .enabled = false});
    door.AddComponent<platform::HingeJoint>({.anchor = {-width * 0.5f, 0, 0},
                                             .axis = {0, 1, 0},
                                             .useLimits = true,
                                             .limits = {.min = -100, .max = 100}});
    door.AddComponent<DoorStopper>();
    art::Part(PrimitiveType::Cube, "Leaf", s.look.door, door.transform(), {0, kDoorHeight * 0.5f, 0},
              {width, kDoorHeight - 0.04f, 0.08f});
    art::Part(PrimitiveType::Sphere, "Knob", s.look.trim, door.transform(), {width * 0.35f, 1.0f, -0.07f},
              platform::Vector3(0.1f));
    return collider;
}

void Rooms(HouseBuild& build, Shell& s, std::vector<std::vector<platform::Ref<MeshRenderer>>>& fronts) {
    auto seeThrough =
        Material::Create({.name = "WallSeeThrough", .shader = "Transparent", .color = s.look.seeThrough});
    for (std::size_t i = 0; i < build.plan.rooms.size(); ++i) {
        const Room& room = build.plan.rooms[i];
        auto& group = build.levelRoot.AddChild(std::string(room.name));
        group.transform().SetLocalPosition(room.centre + Vector3{0, kLevelGround, 0});
        group.AddComponent<platform::BoxCollider>(
            {.center = {0, kTriggerHeight * 0.5f, 0},
             .size = {room.width - kTriggerInset, kTriggerHeight, room.depth - kTriggerInset},
             .isTrigger = true});
        auto& walls = group.AddComponent<RoomWallTransparent>();
        walls.transparentMat = seeThrough;
        walls.normalMat = s.wallMat;
        walls.objectsToTransparent = fronts[i];
        // A bare concrete floor until the floor quest lays its own.
        art::Part(PrimitiveType::Cube, "BareFloor", s.look.bareFloor, s.walls,
                  room.centre - s.plan.centre + Vector3{0, 0.01f, 0}, {room.width, 0.02f, room.depth});
        build.shell.rooms.emplace_back(&group);
    }
}

} // namespace

void BuildHouseShell(HouseBuild& build) {
    const HousePlan& plan = build.plan;
    const HouseLook& look = LookOf(plan);
    auto& house = build.levelRoot.AddChild("House");
    house.transform().SetLocalPosition(plan.centre + Vector3{0, kLevelGround, 0});
    build.shell.root = &house;
    auto& walls = art::Group(house.transform(), "Walls", {0, 0, 0});
    Shell s{.plan = plan,
            .look = look,
            .house = house.transform(),
            .walls = walls.transform(),
            .wallMat = Material::Create({.name = std::string(plan.name) + "Wall", .color = look.wall}),
            .glass = Material::Create({.name = "Glass", .shader = "Transparent", .color = look.glass}),
            .halfWidth = plan.width * 0.5f,
            .halfDepth = plan.depth * 0.5f};

    std::vector<std::vector<platform::Ref<MeshRenderer>>> fronts;
    OuterWalls(s, fronts);
    InnerWalls(s);
    Rooms(build, s, fronts);

    auto& blocker = art::Group(house.transform(), "HouseBlocker", {0, 0, 0});
    build.shell.houseCollider = &blocker.AddComponent<platform::BoxCollider>(
        {.center = {0, plan.wallHeight * 0.5f, 0}, .size = {plan.width, plan.wallHeight, plan.depth}});
    auto& ground = art::Group(house.transform(), "HouseGround", {0, 0, 0});
    ground.AddComponent<platform::BoxCollider>(
        {.center = {0, kGroundTop - 0.25f, 0}, .size = {plan.width, 0.5f, plan.depth}});
    build.shell.doorCollider = &Door(s);

    auto& inside = art::Group(house.transform(), "Inside", {0, 0, 0});
    inside.AddComponent<platform::BoxCollider>(
        {.center = {0, kTriggerHeight * 0.5f, 0},
         .size = {plan.width - kTriggerInset, kTriggerHeight, plan.depth - kTriggerInset},
         .isTrigger = true});
    inside.AddComponent<RoofHider>().roof = &Roof(s);

    // None of the walls moves; a wall that turns see-through leaves its batch and draws alone.
    platform::StaticBatch::Combine(walls);
}

} // namespace renovation
