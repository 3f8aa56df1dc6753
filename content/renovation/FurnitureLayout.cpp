/*
 * Keeps one fixed table of furniture placements per known house name and turns them into floor
 * rectangles. The name picks the table, FloorSize swaps the sides of a quarter-turned piece, and
 * FurnitureFootprints adds the room's centre to reach the level object's space. The furniture
 * quest builder walks the same tables and sizes its triggers and markers with FloorSize, so one
 * edit here moves both the pieces and the floor reported as covered.
 */
#include "content/renovation/FurnitureLayout.h"

#include <array>

#include "content/levels/HousePlan.h"

namespace renovation {

namespace {

using platform::Color;
using K = FurnitureKind;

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
// The rug shares the sofa's x and lies 1.3 nearer the camera (z 1.0 against 2.3), so the two
// should be moved together.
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

} // namespace

// The spans view tables with static storage, so they stay valid after the call. Names match
// exactly, including case.
std::span<const Placement> FurnitureLayout(std::string_view house) {
    if (house == "Cottage") return kCottage;
    if (house == "Farmhouse") return kFarmhouse;
    if (house == "Villa") return kVilla;
    if (house == "Townhouse") return kTownhouse;
    return {};
}

platform::Vector2 FloorSize(const Placement& placement) {
    const platform::Vector2 footprint = FurnitureFootprint(placement.kind);
    // Exact float comparison works because the tables hold literal quarter turns; any other yaw,
    // even 270, counts as unturned.
    const bool turned = placement.yaw == 90 || placement.yaw == -90;
    return turned ? platform::Vector2{footprint.y, footprint.x} : footprint;
}

std::vector<FloorRect> FurnitureFootprints(const HousePlan& plan) {
    std::vector<FloorRect> footprints;
    for (const Placement& placement : FurnitureLayout(plan.name)) {
        // The quest builder skips by the same test, so a skipped piece gets neither a slot nor a
        // rectangle. The negative check must come before the cast below, which would turn -1 into
        // a huge index.
        if (placement.room < 0 || placement.room >= static_cast<int>(plan.rooms.size())) continue;
        const Room& room = plan.rooms[static_cast<std::size_t>(placement.room)];
        const platform::Vector2 size = FloorSize(placement);
        const float x = room.centre.x + placement.x, z = room.centre.z + placement.z;
        // Here size.y is the depth along z. A piece 2 wide at x 0.6 in a room centred on x 3 spans
        // 2.6 to 4.6.
        footprints.push_back({x - size.x * 0.5f, z - size.y * 0.5f, x + size.x * 0.5f, z + size.y * 0.5f});
    }
    return footprints;
}

} // namespace renovation
