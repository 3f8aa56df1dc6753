#include "content/renovation/FurnitureSet.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "_Behavioral/FurnitureLoader.h"
#include "_Behavioral/FurnitureOpener.h"
#include "_Behavioral/Quests/FurnitureQuest.h"
#include "content/art/Parts.h"
#include "content/renovation/FurnitureArt.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace renovation {

namespace {

using platform::Color;
using platform::PrimitiveType;
using platform::Vector3;
using K = FurnitureKind;

// One piece: its room (index into the plan's rooms), where it stands in the room (x, z from the
// room's centre), and its turn: 0 with its back to the north wall, 90 to the east wall, -90 to
// the west wall.
struct Placement {
    int room = 0;
    FurnitureKind kind = FurnitureKind::Bed;
    float x = 0, z = 0;
    float yaw = 0;
    Color accent{1, 1, 1, 1};
};

constexpr Color kTeal{0.25f, 0.62f, 0.64f, 1};
constexpr Color kBrick{0.78f, 0.30f, 0.24f, 1};
constexpr Color kMustard{0.88f, 0.68f, 0.22f, 1};
constexpr Color kNavy{0.22f, 0.32f, 0.58f, 1};
constexpr Color kSage{0.52f, 0.66f, 0.48f, 1};
constexpr Color kRose{0.86f, 0.52f, 0.58f, 1};
constexpr Color kPlum{0.50f, 0.30f, 0.50f, 1};

// The back walls the wall quest grows stand half a unit in from the north edge of each room,
// and its paint table and wall loader keep the front corners by the door of the first and last
// rooms; the pieces keep clear of both, and of the doorways between the rooms.
constexpr std::array<Placement, 4> kCottage{{
    {0, K::KitchenCounter, -1.2f, 2.4f, 0, kBrick},
    {0, K::DiningTable, -1.5f, 0.35f, 0, kBrick},
    {1, K::Bed, 0.6f, 1.65f, 0, kTeal},
    {1, K::Wardrobe, 2.35f, 0.3f, 90, kMustard},
}};
constexpr std::array<Placement, 6> kFarmhouse{{
    {0, K::KitchenCounter, -0.5f, 2.4f, 0, kSage},
    {0, K::DiningTable, -0.9f, 0.5f, 0, kBrick},
    {1, K::Sofa, -0.2f, 2.3f, 0, kBrick},
    {1, K::Plant, 1.5f, 2.4f, 0, kSage},
    {2, K::Bed, -0.5f, 1.65f, 0, kMustard},
    {2, K::Wardrobe, 1.5f, 0.1f, 90, kSage},
}};
constexpr std::array<Placement, 8> kVilla{{
    {0, K::Sofa, -0.6f, 2.3f, 0, kNavy},
    {0, K::Rug, -0.6f, 1.0f, 0, kRose},
    {0, K::FloorLamp, -2.4f, 2.5f, 0, kNavy},
    {0, K::Armchair, -2.25f, 0.4f, -90, kMustard},
    {1, K::Desk, 0.6f, 2.1f, 0, kNavy},
    {1, K::Bookshelf, -1.5f, 2.55f, 0, kPlum},
    {1, K::Plant, 2.35f, 2.4f, 0, kSage},
    {1, K::Armchair, 2.25f, 0.3f, 90, kPlum},
}};
constexpr std::array<Placement, 8> kTownhouse{{
    {0, K::KitchenCounter, -0.4f, 2.4f, 0, kNavy},
    {0, K::Fridge, 1.45f, 2.37f, 0, kNavy},
    {0, K::DiningTable, -0.9f, 0.5f, 0, kMustard},
    {1, K::Sofa, -0.1f, 2.3f, 0, kTeal},
    {1, K::Rug, -0.1f, 1.0f, 0, kMustard},
    {1, K::FloorLamp, 1.55f, 2.5f, 0, kTeal},
    {2, K::Bed, -0.5f, 1.65f, 0, kRose},
    {2, K::Wardrobe, 1.5f, 0.1f, 90, kPlum},
}};

std::span<const Placement> Layout(std::string_view house) {
    if (house == "Cottage") return kCottage;
    if (house == "Farmhouse") return kFarmhouse;
    if (house == "Villa") return kVilla;
    if (house == "Townhouse") return kTownhouse;
    return {};
}

const char* KindName(FurnitureKind kind) {
    switch (kind) {
    case K::Bed:
        return "Bed";
    case K::Wardrobe:
        return "Wardrobe";
    case K::Sofa:
        return "Sofa";
    case K::Armchair:
        return "Armchair";
    case K::DiningTable:
        return "DiningTable";
    case K::KitchenCounter:
        return "KitchenCounter";
    case K::Fridge:
        return "Fridge";
    case K::Bookshelf:
        return "Bookshelf";
    case K::Desk:
        return "Desk";
    case K::FloorLamp:
        return "FloorLamp";
    case K::Plant:
        return "Plant";
    case K::Rug:
        return "Rug";
    case K::TvStand:
        return "TvStand";
    }
    return "Piece";
}

// Ground-level content sits this high in the level object, which stands 0.3 below the ground.
constexpr float kGround = 0.3f;
// A slot's own point is where the box lands, a little above the floor, so that the puff that
// comes up from half a unit under it shows on the floor.
constexpr float kSlotHeight = 0.8f;
// On the porch east of the door, on the way from the lawn to it.
constexpr Vector3 kPalletSpot{-5.2f, kGround, 28.4f};
constexpr float kPalletTop = 0.16f;
constexpr Color kPalletWood{0.72f, 0.56f, 0.36f, 1};

platform::SceneObject& BuildPallet(platform::SceneObject& root) {
    auto& pallet = art::Group(root.transform(), "FurniturePallet", kPalletSpot);
    auto& boards = art::Group(pallet.transform(), "Pallet", {0, 0, 0});
    for (float z : {-0.5f, 0.0f, 0.5f})
        art::Part(PrimitiveType::Cube, "Runner", kPalletWood, boards.transform(), {0, 0.05f, z},
                  {1.2f, 0.1f, 0.14f});
    art::Part(PrimitiveType::Cube, "Deck", kPalletWood, boards.transform(), {0, 0.13f, 0},
              {1.2f, 0.05f, 1.2f});
    // Solid up to the lower boxes, so the character stops at the stack instead of walking into it.
    boards.AddComponent<platform::BoxCollider>({.center = {0, 0.6f, 0}, .size = {1.2f, 1.2f, 1.2f}});
    return pallet;
}

void AddSlot(platform::Transform& set, const Room& room, const Placement& placement, int index) {
    const platform::Vector2 footprint = FurnitureFootprint(placement.kind);
    const bool turned = placement.yaw == 90 || placement.yaw == -90;
    const platform::Vector2 onFloor = turned ? platform::Vector2{footprint.y, footprint.x} : footprint;

    const std::string name = std::string(room.name) + KindName(placement.kind) + std::to_string(index);
    auto& slot =
        art::Group(set, name.c_str(), room.centre + Vector3{placement.x, kGround + kSlotHeight, placement.z});
    slot.SetTag("Furniture");
    // The slot itself is not turned, so its trigger covers the piece's footprint as it stands.
    slot.AddComponent<platform::BoxCollider>(
        {.center = {0, 0.2f, 0}, .size = {onFloor.x, 2, onFloor.y}, .isTrigger = true});
    slot.AddComponent<FurnitureOpener>();

    auto& piece = art::Group(slot.transform(), "Piece", {0, -kSlotHeight, 0});
    piece.transform().SetLocalEulerAngles({0, placement.yaw, 0});
    BuildFurniture(placement.kind, piece.transform(), placement.accent);
    piece.transform().SetLocalScale({0, 0, 0});

    auto& marker = art::Group(slot.transform(), "Marker", {0, -kSlotHeight, 0});
    BuildFurnitureMarker(marker.transform(), onFloor);
}

} // namespace

QuestManager& BuildFurnitureQuest(HouseBuild& build, platform::SceneObject& questObject) {
    auto& quest = questObject.AddComponent<FurnitureQuest>();
    quest.questText = std::string(build.plan.furnitureCaption);

    const std::span<const Placement> layout = Layout(build.plan.name);
    if (layout.empty())
        platform::Log::Error(build.levelRoot.Path() + ": the house " + std::string(build.plan.name) +
                             " has no furniture layout, so its furniture quest has nothing to place");

    auto& pallet = BuildPallet(build.levelRoot);
    auto& boxes = art::Group(pallet.transform(), "Boxes", {0, kPalletTop, 0});
    // The character steps up to the pallet from any side.
    boxes.AddComponent<platform::BoxCollider>(
        {.center = {0, 1, 0}, .size = {2.4f, 2, 2.4f}, .isTrigger = true});
    boxes.AddComponent<FurnitureLoader>();

    auto& set = art::Group(build.levelRoot.transform(), "Furniture", {0, 0, 0});
    int placed = 0;
    for (const Placement& placement : layout) {
        if (placement.room < 0 || placement.room >= static_cast<int>(build.plan.rooms.size())) continue;
        AddSlot(set.transform(), build.plan.rooms[static_cast<std::size_t>(placement.room)], placement,
                placed);
        BuildFurnitureBox(boxes.transform(), "FurnitureBox");
        ++placed;
    }

    quest.furniturenumber = static_cast<float>(placed);
    quest.furnitureParent = boxes;
    quest.furnitureLoader = pallet;
    quest.furnitures = set;
    quest.onboardingPoint = pallet;
    pallet.SetActive(false);
    set.SetActive(false);
    return quest;
}

} // namespace renovation
