#pragma once

namespace platform {
class Scene;
}

/// The merge grid east of the lawn: 2 × 3 cells on the "GridCell" layer on a low table, the
/// pedestal behind it that merged cubes fly into, the power cube templates, and the merge panel
/// with its three buy buttons, shown while the character stands by the grid. The grid stays
/// hidden on the very first level ("FirstLevel" 0).
void BuildMergeGrid(platform::Scene& scene);
