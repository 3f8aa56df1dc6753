#include "content/renovation/WallSet.h"

#include <algorithm>
#include <memory>
#include <string>

#include "_Behavioral/ColorMix.h"
#include "_Behavioral/FinalColorCalculator.h"
#include "_Behavioral/FloorChooser.h"
#include "_Behavioral/FloorLoader.h"
#include "_Behavioral/MaterialHolder.h"
#include "_Behavioral/Quests/WallQuest.h"
#include "_Behavioral/WallSort.h"
#include "content/art/Parts.h"
#include "content/renovation/PaintView.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VirtualCamera.h"

using platform::Color;
using platform::PrimitiveType;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace renovation {
namespace {

// The level object stands 0.3 below the garden's ground.
constexpr float kGround = 0.3f;
// The new walls line the back wall of each room, this far in from the footprint's edge, and
// stop a little under the shell's wall top.
constexpr float kWallInset = 0.35f;
constexpr float kWallThickness = 0.18f;
constexpr float kSideMargin = 0.25f;
constexpr float kBelowTop = 0.3f;

constexpr Color kPrimer{0.86f, 0.85f, 0.82f, 1};
constexpr Color kSkirting{0.98f, 0.97f, 0.94f, 1};
constexpr Color kMarker{1.0f, 0.83f, 0.20f, 0.55f};
constexpr Color kWood{0.64f, 0.45f, 0.28f, 1};
constexpr Color kDarkWood{0.45f, 0.31f, 0.20f, 1};
constexpr Color kTin{0.74f, 0.77f, 0.80f, 1};
constexpr Color kBlock{0.93f, 0.90f, 0.84f, 1};
constexpr Color kPad{0.45f, 0.70f, 0.95f, 0.75f};

// How many of the level's wall slots each room gets: as even as the count allows, the rooms to
// the west taking the odd ones.
int SlotsOfRoom(int pieces, int rooms, int room) { return pieces / rooms + (room < pieces % rooms ? 1 : 0); }

// One slot: the trigger on the room side of the wall line, the wall section growing out of the
// ground, the marker showing where to bring a piece. The slot faces the wall it builds, so a
// piece flies to the floor in front of it before it sinks.
SceneObject& WallSlot(Transform& parent, int index, Vector3 at, float width, float height,
                      MaterialHolder& paint) {
    SceneObject& slot = parent.object().AddChild("WallSlot_" + std::to_string(index));
    slot.SetTag("Wall");
    slot.transform().SetLocalPosition(at);
    slot.AddComponent<platform::BoxCollider>(
        {.center = {0, 1, -0.75f}, .size = {width * 0.8f, 2, 1.1f}, .isTrigger = true});
    slot.AddComponent<WallSort>();

    SceneObject& wall = art::Group(slot.transform(), "Wall", {0, 0, 0});
    SceneObject& panel = art::Part(PrimitiveType::Cube, "Panel", kPrimer, wall.transform(),
                                   {0, height / 2, 0}, {width - 0.04f, height, kWallThickness});
    paint.objects.emplace_back(panel.GetComponent<platform::MeshRenderer>());
    art::Part(PrimitiveType::Cube, "Skirting", kSkirting, wall.transform(), {0, 0.08f, -kWallThickness / 2},
              {width - 0.04f, 0.16f, 0.04f});

    SceneObject& marker = art::Group(slot.transform(), "Marker", {0, 0, 0});
    art::SeeThroughPart(PrimitiveType::Cube, "Footprint", kMarker, marker.transform(), {0, 0.03f, -0.55f},
                        {width * 0.8f, 0.02f, 0.9f});
    art::SeeThroughPart(PrimitiveType::Cube, "Outline", kMarker, marker.transform(), {0, 0.6f, 0},
                        {width - 0.1f, 1.2f, 0.04f});
    return slot;
}

// A wall block on the loader: its look under a group, so the loader's and the carry's uniform
// scales keep its shape.
void WallPiece(Transform& pieces, int index) {
    SceneObject& piece = pieces.object().AddChild("WallPiece_" + std::to_string(index));
    art::Part(PrimitiveType::Cube, "Block", kBlock, piece.transform(), {0, 0.2f, 0}, {0.85f, 0.4f, 0.6f});
    art::Part(PrimitiveType::Cube, "Band", kDarkWood, piece.transform(), {0, 0.2f, 0}, {0.87f, 0.1f, 0.62f});
}

SceneObject& WallLoaderSet(Transform& room, Vector3 at, int pieces, WallQuest& quest) {
    SceneObject& loader = art::Group(room, "WallLoader", at);
    art::Part(PrimitiveType::Cube, "Pallet", kWood, loader.transform(), {0, 0.08f, 0}, {1.2f, 0.16f, 1.0f});
    SceneObject& stack = art::Group(loader.transform(), "Pieces", {0, 0, 0});
    auto& hand = stack.AddComponent<FloorLoader>();
    hand.height = 0.42f;
    stack.AddComponent<platform::BoxCollider>(
        {.center = {0, 1, 0}, .size = {2.4f, 2, 2.4f}, .isTrigger = true});
    for (int i = 0; i < pieces; ++i)
        WallPiece(stack.transform(), i);
    quest.wallLoader = loader;
    quest.wallParent = stack;
    loader.transform().SetLocalScale(Vector3(0));
    loader.SetActive(false);
    return loader;
}

// The table with its can, its bucket and the stream between them. The can tips toward -z
// (toward the bucket) when it pours.
SceneObject& PaintTable(Transform& room, Vector3 at, ColorMix& mix, FinalColorCalculator& calculator) {
    SceneObject& table = art::Group(room, "PaintTable", at);
    Transform& t = table.transform();
    art::Part(PrimitiveType::Cube, "Top", kWood, t, {0, 0.8f, 0}, {1.4f, 0.08f, 1.0f});
    for (float x : {-0.6f, 0.6f}) {
        for (float z : {-0.4f, 0.4f})
            art::Part(PrimitiveType::Cube, "Leg", kDarkWood, t, {x, 0.4f, z}, {0.08f, 0.8f, 0.08f});
    }
    SceneObject& bucket = art::Group(t, "Bucket", {0.1f, 0.84f, -0.2f});
    art::Part(PrimitiveType::Cylinder, "Pail", kTin, bucket.transform(), {0, 0.2f, 0}, {0.5f, 0.2f, 0.5f});
    SceneObject& level = art::Group(bucket.transform(), "InsidePaint", {0, 0.02f, 0});
    level.transform().SetLocalScale({1, 0.15f, 1});
    // The pail is solid: the paint shows once it rises over the rim, which a pour's 0.8 just does.
    SceneObject& paint = art::Part(PrimitiveType::Cylinder, "Paint", Color::White(), level.transform(),
                                   {0, 0.25f, 0}, {0.44f, 0.25f, 0.44f});
    auto preview =
        platform::Material::Create({.name = "PaintMix", .shader = "Standard", .color = Color::White()});
    paint.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(preview);

    // The can stands on a block behind the bucket, where the close-up sees it over the rim; its
    // pivot is its foot on the bucket's side, so tipping it brings its mouth over the pail.
    art::Part(PrimitiveType::Cube, "Block", kDarkWood, t, {0.1f, 0.99f, 0.3f}, {0.4f, 0.3f, 0.4f});
    SceneObject& can = art::Group(t, "PaintCan", {0.1f, 1.14f, 0.2f});
    art::Part(PrimitiveType::Cylinder, "Tin", kTin, can.transform(), {0, 0.22f, 0.15f}, {0.3f, 0.22f, 0.3f});
    art::Part(PrimitiveType::Cylinder, "Label", kPad, can.transform(), {0, 0.22f, 0.15f},
              {0.31f, 0.1f, 0.31f});

    SceneObject& stream = art::Group(t, "Stream", {0.1f, 1.45f, -0.15f});
    stream.transform().SetLocalEulerAngles({90, 0, 0});
    mix.particle =
        stream.AddComponent<platform::ParticleSystem>(platform::ParticleSystemDef{.playOnAwake = false,
                                                                                  .startLifetime = 0.3f,
                                                                                  .startSpeed = 1.5f,
                                                                                  .startSize = 0.07f,
                                                                                  .rateOverTime = 90,
                                                                                  .gravityModifier = 0.8f,
                                                                                  .shapeAngle = 4,
                                                                                  .shapeRadius = 0.03f});

    mix.paintCan = can;
    mix.insidePaint = level;
    calculator.material = preview;
    calculator.paintTable = table;
    table.transform().SetLocalScale(Vector3(0));
    table.SetActive(false);
    return table;
}

// The pad in front of the table that opens the paint view, under a group of its own: the pad
// hides its parent once used.
SceneObject& PaintPadSet(Transform& room, Vector3 at, const PaintView& view, SceneObject& camera) {
    SceneObject& group = art::Group(room, "PaintPadGroup", at);
    SceneObject& pad = art::Group(group.transform(), "PaintPad", {0, 0, 0});
    art::SeeThroughPart(PrimitiveType::Cylinder, "Ring", kPad, pad.transform(), {0, 0.03f, 0},
                        {1.6f, 0.02f, 1.6f});
    art::Part(PrimitiveType::Cylinder, "Drop", {1.0f, 0.85f, 0.30f, 1}, pad.transform(), {0, 0.05f, 0},
              {0.5f, 0.02f, 0.5f});
    pad.AddComponent<platform::BoxCollider>(
        {.center = {0, 1, 0}, .size = {1.4f, 2, 1.4f}, .isTrigger = true});
    auto& trigger = pad.AddComponent<FloorChooser>();
    trigger.isWall = true;
    trigger.paintCanvas = view.panel;
    trigger.paintCam = camera;
    group.SetActive(false);
    return group;
}

// Close on the bucket from the front of the room, looking down at it.
SceneObject& PaintCamera(Transform& room, Vector3 tableAt, Transform& bucket) {
    SceneObject& camera = art::Group(room, "PaintCam", tableAt + Vector3{0.1f, 3.4f, -1.9f});
    camera.AddComponent<platform::VirtualCamera>(
        platform::VirtualCamera::Definition{.lookAt = &bucket, .fieldOfView = 50, .priority = 20});
    camera.SetActive(false);
    return camera;
}

} // namespace

QuestManager& BuildWallQuest(HouseBuild& build, platform::SceneObject& questObject) {
    const HousePlan& plan = build.plan;
    auto& quest = questObject.AddComponent<WallQuest>();
    quest.questText = std::string(plan.wallCaption);
    quest.wallNumber = plan.wallPieces;

    const auto& rooms = build.shell.rooms;
    const int roomCount = static_cast<int>(std::min(rooms.size(), plan.rooms.size()));
    SceneObject* first = roomCount > 0 ? rooms.front().get() : nullptr;
    SceneObject* last = roomCount > 0 ? rooms[static_cast<std::size_t>(roomCount - 1)].get() : nullptr;
    if (!first || !last) return quest;

    PaintView view = BuildPaintView(std::string(plan.name) + "PaintCanvas");
    MaterialHolder& paint = *view.wallPaint;
    paint.wallMat = platform::Material::Create({.name = "WallPaint", .shader = "Standard", .color = kPrimer});

    // The slots, the room's share of them side by side along each back wall.
    SceneObject& slots = art::Group(build.levelRoot.transform(), "WallSlots", {0, 0, 0});
    int index = 0;
    for (int r = 0; r < roomCount; ++r) {
        const Room& room = plan.rooms[static_cast<std::size_t>(r)];
        const int count = SlotsOfRoom(plan.wallPieces, roomCount, r);
        if (count == 0) continue;
        const float span = room.width - 2 * kSideMargin;
        const float width = span / static_cast<float>(count);
        const float z = room.centre.z + room.depth / 2 - kWallInset;
        for (int k = 0; k < count; ++k) {
            const float x = room.centre.x - span / 2 + width * (static_cast<float>(k) + 0.5f);
            WallSlot(slots.transform(), index++, {x, kGround, z}, width, plan.wallHeight - kBelowTop, paint);
        }
    }
    slots.SetActive(false);

    const Room& west = plan.rooms.front();
    const Room& east = plan.rooms[static_cast<std::size_t>(roomCount - 1)];
    // The ground in a room group's own space, wherever the shell puts the group's height.
    const auto groundIn = [](const SceneObject& room) {
        return kGround - room.transform().localPosition().y;
    };
    const Vector3 tableAt{-west.width / 2 + 1.2f, groundIn(*first), -west.depth / 2 + 1.6f};
    SceneObject& table = PaintTable(first->transform(), tableAt, *view.mix, *view.calculator);
    SceneObject& camera = PaintCamera(first->transform(), tableAt, *table.transform().Find("Bucket"));
    SceneObject& pad = PaintPadSet(first->transform(), tableAt + Vector3{1.6f, 0, -0.2f}, view, camera);
    WallLoaderSet(last->transform(), {east.width / 2 - 1.1f, groundIn(*last), -east.depth / 2 + 1.4f},
                  plan.wallPieces, quest);

    view.calculator->virtualCam = camera;
    view.calculator->wallQuest = quest;
    quest.paintTable = table;
    quest.objectToOpens = {slots, pad};
    quest.onboardingPoint = pad;
    return quest;
}

} // namespace renovation
