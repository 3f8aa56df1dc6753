#pragma once
// The first garden stage: the lawn in front of the house, cut into three grass areas the
// character mows one after the other, walking from the garden gate toward the house.
//
// Each area is one "garden" object whose children are, in order:
//   0 Area     trigger over the whole area, AreaDataHolder (tag "Grass")
//   1 PatchFront, 2 PatchBack   the grass patches, 12 × 4 units: mesh, grass material with
//              its cut mask ("_NoGrassTex", 768 × 256), trigger, GrassPatchActivator,
//              PercentageChecker
//   3 Spots    where the area's grass bales line up; also the area's collection point
//   4 Border   the flower border around the area and the stepping stones between its beds
//   5..        the grass turners, one unit of the level's progress each
// The stage also holds the character's start point, the waypoint registry with the level's
// gardens, and a meadow of terrain grass beside the lawn.

#include <vector>

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

struct GardenStage {
    /// The stage roots by garden counter ("CurrentLevel"): 0 the gate, 1 the first lawn.
    std::vector<platform::SceneObject*> stages;
    platform::SceneObject* startPoint = nullptr;
    platform::SceneObject* meadow = nullptr;
};

/// Builds the stage in `scene`.
GardenStage BuildGardenStage(platform::Scene& scene);
