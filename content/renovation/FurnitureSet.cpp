#include "content/renovation/FurnitureSet.h"

#include <span>
#include <string>
#include <string_view>

#include "_Behavioral/FloorLoader.h"
#include "_Behavioral/FurnitureOpener.h"
#include "_Behavioral/Quests/FurnitureQuest.h"
#include "content/art/Parts.h"
#include "content/renovation/FurnitureArt.h"
#include "content/renovation/FurnitureLayout.h"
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
    const platform::Vector2 onFloor = FloorSize(placement);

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

    const std::span<const Placement> layout = FurnitureLayout(build.plan.name);
    if (layout.empty())
        platform::Log::Error(build.levelRoot.Path() + ": the house " + std::string(build.plan.name) +
                             " has no furniture layout, so its furniture quest has nothing to place");

    auto& pallet = BuildPallet(build.levelRoot);
    auto& boxes = art::Group(pallet.transform(), "Boxes", {0, kPalletTop, 0});
    // The character steps up to the pallet from any side.
    boxes.AddComponent<platform::BoxCollider>(
        {.center = {0, 1, 0}, .size = {2.4f, 2, 2.4f}, .isTrigger = true});
    auto& loader = boxes.AddComponent<FloorLoader>();
    loader.height = 0.6f;
    // The furniture quest lets ten be carried, and ten it is.
    loader.takesOneOverCapacity = false;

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
