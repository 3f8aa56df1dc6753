#pragma once
// The garden stages of the chapter, all laid on the one lawn in front of the house (x −14..−2,
// z −4..26.5), so only one of them is shown at a time:
//   0 Entry      the start point, the car's way along the street and its stops at the gate
//   1 FrontLawn  green, green and gold bales, flower borders
//   2 Meadow     green, gold and gold bales in longer grass, wild borders and a pond
//   3 Orchard    gold, gold and crystal bales, hedges and fruit trees
//
// A playable stage holds three grass areas the character mows one after the other, walking
// from the garden gate toward the house. Each area is one "garden" object whose children are,
// in order:
//   0 Area     trigger over the whole area, AreaDataHolder (tag "Grass"); the workers' waypoints
//   1 PatchFront, 2 PatchBack   the grass patches, 12 × 4 units: mesh, grass material with
//              its cut mask ("_NoGrassTex", 768 × 256), trigger, GrassPatchActivator,
//              PercentageChecker
//   3 Spots    where the area's grass bales line up; also the area's collection point
//   4 Border   the border around the area and the stepping stones between its beds
//   5..        the 16 grass turners, one unit of the level's progress each
// Every stage also has its exit gate (two wings on the west fence; the entry's is the front
// gate), the point in front of it the guide leads to, and the anchor the grass interaction
// area moves to. The waypoint registry lists every stage's gardens; which stage the workers
// tour is the chapter director's choice at load. A meadow of terrain grass lies beside the
// lawn whatever the stage.

#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class Scene;
class SceneObject;
class Transform;
} // namespace platform

/// The two wings of a stage's exit gate; the right wing's parent carries the sign.
struct StageExitGate {
    platform::SceneObject* rightGate = nullptr;
    platform::SceneObject* leftGate = nullptr;
};

struct GardenStage {
    /// The stage roots by garden counter ("CurrentLevel"), 0..3.
    std::vector<platform::SceneObject*> stages;
    /// By stage: where the grass interaction area stands while that stage is on.
    std::vector<platform::Transform*> grassAnchors;
    /// By stage: the workers' tour, one waypoint group per garden (none for the entry).
    std::vector<std::vector<platform::Ref<platform::SceneObject>>> waypointGroups;
    /// By stage: the exit gate's wings.
    std::vector<StageExitGate> exitGates;
    /// By stage: the point in front of the exit gate.
    std::vector<platform::SceneObject*> endLevelPoints;
    platform::SceneObject* startPoint = nullptr;
    platform::SceneObject* meadow = nullptr;
    /// The area in which the grass reacts to the character; follows the stage on show.
    platform::SceneObject* grassInteractionArea = nullptr;
};

/// Builds every stage in `scene`, all of them shown; the chapter director hides all but one.
GardenStage BuildGardenStage(platform::Scene& scene);
