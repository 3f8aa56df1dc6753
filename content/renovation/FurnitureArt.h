#pragma once
// The furniture of the houses, built from primitives: each piece stands with its foot on its
// parent's origin, its back along +z (against a wall) and its front toward -z, where the camera
// looks from. The cardboard box the pieces come in, and the marker of a free furniture spot.

#include "platform/core/Math.h"

namespace platform {
class SceneObject;
class Transform;
} // namespace platform

namespace renovation {

enum class FurnitureKind {
    Bed,
    Wardrobe,
    Sofa,
    Armchair,
    DiningTable, // with four chairs
    KitchenCounter,
    Fridge,
    Bookshelf,
    Desk, // with its chair
    FloorLamp,
    Plant,
    Rug,
    TvStand,
};

/// Width (x) and depth (z) of the piece's footprint, world units, before it is turned.
[[nodiscard]] platform::Vector2 FurnitureFootprint(FurnitureKind kind);
/// Builds piece `kind` under `piece`; `accent` colours its fabric (covers, cushions, the rug).
void BuildFurniture(FurnitureKind kind, platform::Transform& piece, platform::Color accent);

/// Edge of a cardboard box, world units.
inline constexpr float kBoxSize = 0.62f;
/// A taped cardboard box under `parent`, hanging below its origin: its top just under it and
/// its bottom kBoxSize lower, so boxes stacked one spacing apart sit on one another.
platform::SceneObject& BuildFurnitureBox(platform::Transform& parent, const char* name);
/// The mark of a free spot of `footprint` on the floor under `marker`'s origin: a glowing pad
/// with a small box floating over it, so a player sees where the next box goes.
void BuildFurnitureMarker(platform::Transform& marker, platform::Vector2 footprint);

} // namespace renovation
