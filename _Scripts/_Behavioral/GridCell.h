#pragma once
// GridCell: one cell of the merge grid. It holds at most one cube and knows that cube's kind
// and level; its collider sits on the "GridCell" layer, which the finger's ray is cast against.
//
// Children 0, 1, 2 are ready-made cubes of each kind (by CubeFeature) for the cube the cell
// shows at scene start: `cubeFeature` and `level` name it (designer values, or the saved grid).

#include "_Behavioral/CubeFeature.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

class CubeController;

class GridCell : public platform::Component {
public:
    /// The cube on this cell; the cell is free when there is none (a destroyed cube counts as none).
    platform::Ref<CubeController> currentFeature;
    /// The kind of that cube, None when free.
    CubeFeature cubeFeature = CubeFeature::None;
    /// The level of that cube.
    int level = 0;

    /// Shows the starting cube a second after the scene starts.
    void Start() override;

    /// True when no cube rests on the cell.
    [[nodiscard]] bool IsEmpty() const;
    /// Takes `feature` as the cell's cube (kind and level copied), keeping its world position.
    void SetFeature(CubeController& feature);
    /// True when the cell's cube has the kind and level of `feature`.
    [[nodiscard]] bool CanMerge(const CubeController& feature) const;
    /// When the two can merge, the cell's own cube leaves the cell and is destroyed.
    void Merge(const CubeController& feature);
    /// Makes the ready-made child of `cubeFeature` the cell's cube at `level`; nothing for None.
    void SetFeatureOnStart();

private:
    platform::Routine ShowStartingCube();
};
