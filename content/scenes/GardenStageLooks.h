#pragma once
// What tells the garden stages apart at a glance, beyond the colour and height of their grass:
// the border round each garden, what stands beside the lawn (a pond by the meadow, fruit trees
// in the orchard) and the colour of the stage's exit gate.

#include "content/scenes/GardenStage.h"
#include "platform/core/Math.h"

namespace platform {
class Transform;
}

enum class StageLook { FlowerBorders, Meadow, Orchard };

/// Adds child "Border" to `garden` (an area `width` × `depth` units round its origin): the
/// stepping stones between its beds and, along its long sides, flowers, wild grass or hedges.
void StageBorder(platform::Transform& garden, StageLook look, int seed, float width, float depth);

/// What stands beside the lawn while the stage is on, under `stage`.
void StageSurroundings(platform::Transform& stage, StageLook look);

/// The stage's exit gate on the west fence, closed: two solid wings in `wood`, the sign on the
/// right wing's parent.
StageExitGate ExitGate(platform::Transform& stage, platform::Color wood);
