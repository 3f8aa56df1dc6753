#pragma once
// The three floor designs of chapter 1, drawn in code: a terracotta checker, oak planks laid in
// a running bond, and a blue mosaic. Each comes as the wheel's icon (a tile with a rounded dark
// edge) and as the floor material that tiles the pattern.

#include <memory>

#include "platform/ui/Sprite.h"

namespace platform {
class Material;
}

namespace renovation {

inline constexpr int kFloorDesignCount = 3;

struct FloorDesign {
    /// The design's icon, square, transparent outside its rounded edge.
    platform::Sprite icon;
    /// What the floor slots take when the design is chosen.
    std::shared_ptr<platform::Material> material;
};

/// Design `index` (0 checker, 1 planks, 2 mosaic; others: the checker). Made once, shared.
[[nodiscard]] const FloorDesign& FloorDesignOf(int index);

} // namespace renovation
