#pragma once
// HouseLook: the colours and the roof of each house, so that the four houses read as a cottage,
// a farmhouse, a villa and a townhouse from the game camera.

#include "content/levels/HousePlan.h"
#include "platform/core/Math.h"

namespace renovation {

/// The level object stands this far below the garden: its ground-level content sits this high.
inline constexpr float kLevelGround = 0.3f;

enum class RoofKind { Hip, Gable };

struct HouseLook {
    platform::Color wall;
    /// Sills, fascia, chimney and door knob.
    platform::Color trim;
    platform::Color roofColor;
    platform::Color door;
    platform::Color bareFloor;
    platform::Color glass;
    /// The walls while the character is in the room behind them.
    platform::Color seeThrough;
    RoofKind roof = RoofKind::Hip;
    /// From the top of the walls to the ridge.
    float roofHeight = 2;
    bool chimney = false;
};

/// The look of the plan's house (by its name; an unknown name gets the cottage's).
[[nodiscard]] const HouseLook& LookOf(const HousePlan& plan);

} // namespace renovation
