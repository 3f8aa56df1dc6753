#pragma once
// HousePlan: the figures of one house level, read by every builder of its renovation sets so
// that the house, its slots and its quest goals agree. Positions are in the level object's
// space; the sequencer places every level object at the same spot, so all houses stand on the
// lot at the north end of the garden (behind the porch, inside the back fence).

#include <array>
#include <span>
#include <string_view>

#include "platform/core/Math.h"

namespace renovation {

/// How a level ends its cleaning quest, if it has one.
enum class CleaningKind { None, Mop, Plant };

/// One room: a floor rectangle on the ground, in the level object's space.
struct Room {
    std::string_view name;
    /// Centre of the floor, on the ground (y 0).
    platform::Vector3 centre;
    /// Width along x and depth along z.
    float width = 0;
    float depth = 0;
};

struct HousePlan {
    /// The house's name, also the level object's.
    std::string_view name{};
    /// Price in the level choice.
    int levelMoney = 0;
    /// Centre of the footprint on the ground, and its size (x, z).
    platform::Vector3 centre{};
    float width = 0;
    float depth = 0;
    /// Height of the outer walls.
    float wallHeight = 0;
    /// The door gap in the front (south, low z) wall, centred at this x, this wide.
    float doorX = 0;
    float doorWidth = 0;
    /// The rooms, west to east; they tile the footprint.
    std::span<const Room> rooms{};

    /// Quest goals: each equals exactly what the level holds.
    int trashPieces = 0;
    int floorPieces = 0;
    int wallPieces = 0;
    int furniturePieces = 0;
    /// Dust piles of a vacuum quest (0: the level has none); its goal counts on from the
    /// furniture, so it is furniturePieces + dustPiles.
    int dustPiles = 0;
    CleaningKind cleaning = CleaningKind::None;
    /// The auction's chain of offers, first to last; the last card has Accept only.
    std::array<int, 3> offers{};

    /// Captions in play order: grass, trash, floor, wall, furniture, [vacuum], [cleaning],
    /// auction (the ones a level lacks are empty).
    std::string_view grassCaption{}, trashCaption{}, floorCaption{}, wallCaption{};
    std::string_view furnitureCaption{}, vacuumCaption{}, cleaningCaption{}, auctionCaption{};
};

/// The house levels of the first chapter, in play order (item 0 is the tutorial cottage).
[[nodiscard]] std::span<const HousePlan> HousePlans();

} // namespace renovation
