#pragma once
// FurnitureLayout: where every house's furniture stands. The furniture set places its slots from
// it, and the sets of the quests that come after the furniture read it too, so that their mud and
// dust keep out from under pieces the player cannot see beneath.

#include <span>
#include <string_view>
#include <vector>

#include "content/renovation/FurnitureArt.h"
#include "platform/core/Math.h"

namespace renovation {

struct HousePlan;

/// One piece: its room (index into the plan's rooms), where it stands in the room (x, z from the
/// room's centre), and its turn: 0 with its back to the north wall, 90 to the east wall, -90 to
/// the west wall.
struct Placement {
    int room = 0;
    FurnitureKind kind = FurnitureKind::Bed;
    float x = 0, z = 0;
    float yaw = 0;
    platform::Color accent{1, 1, 1, 1};
};

/// A rectangle on the floor, in the level object's space: x0..x1 along x, z0..z1 along z.
struct FloorRect {
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
};

/// The pieces of the house named `house` (its plan's name); empty for a house without a layout.
[[nodiscard]] std::span<const Placement> FurnitureLayout(std::string_view house);
/// The width (x) and depth (z) that `placement`'s piece covers as it stands, turned or not.
[[nodiscard]] platform::Vector2 FloorSize(const Placement& placement);
/// The floor every piece of `plan`'s house covers, one rectangle a piece, in layout order; a
/// piece whose room the plan lacks covers nothing and is left out.
[[nodiscard]] std::vector<FloorRect> FurnitureFootprints(const HousePlan& plan);

} // namespace renovation
