#pragma once

namespace platform {
class Scene;
}
class GridManager;

/// The merge panel on a canvas of its own ("MergeCanvas", so the HUD's children keep their
/// places): the three buy buttons with their price labels, bound to `grid`, hidden until the
/// character comes near the grid.
void BuildMergePanel(platform::Scene& scene, GridManager& grid);
