#pragma once
// CubeController: a power cube on the merge grid. A finger drags it over the grid at its rest
// height; dropped on a free cell it moves there, dropped on a cube of its kind and level the two
// merge into the next level, and anywhere else it goes back to where it rested. A cube that
// reaches level 3 rises, flies to the grid's pedestal (its cell's grandparent) and grants its
// upgrade once.
//
// The grid (GridManager) routes the primary pointer to the cube under it: the callbacks below
// are the cube's side of a press, a drag and a release.
//
// One child per level (0, 1, 2 for levels 1, 2, 3); exactly the child of its level is active.

#include "_Behavioral/CubeFeature.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class GridCell;

class CubeController : public platform::Component {
public:
    static constexpr int kTopLevel = 3;
    /// A cube rests this far above its cell's origin.
    static constexpr platform::Vector3 kRestOffset{0, 1, 0};

    /// The cube's kind, set on each template.
    CubeFeature feature = CubeFeature::None;
    /// 1, 2 or 3.
    int level = 1;
    /// Where the cube rests; the drag keeps its height, a failed drop returns it here.
    platform::Vector3 originalPosition{0, 0, 0};
    /// A drag is in progress.
    bool isDragging = false;
    /// The cell the cube belongs to.
    platform::Ref<GridCell> currentGridCell;
    /// Kept for the designers; nothing reads it.
    platform::Ref<GridCell> cell;

    /// Records the rest position.
    void Start() override;

    /// Starts a drag.
    void OnPointerDown(platform::PointerEvent& event) override;
    /// Moves the cube under the finger, at the depth it has in the main camera and its rest height.
    void OnDrag(platform::PointerEvent& event) override;
    /// Drops the cube on the grid cell under the finger, or sends it back.
    void OnPointerUp(platform::PointerEvent& event) override;

    /// Moves onto free `gridCell`, or merges with its cube when kind and level match; otherwise
    /// the cube goes back.
    void HandleDrop(GridCell& gridCell);
    /// Back to the rest position, and onto its cell again.
    void ResetPosition();
    /// The cell the cube came from loses it (kind None; its level is left as it was).
    void RemoveFeaturesLastCell();
    /// The cube's cell is cleared entirely: no cube, kind None, level 0.
    void RemoveCurrentGridCell();
    /// One level up; at level 3 the cube flies off and grants its upgrade.
    void Upgrade();
    /// The level-3 flight: up 1.5 in 0.7 s (the cell is free after it), to the pedestal in 0.5 s,
    /// then the upgrade of its kind, once, and the cube is hidden.
    void FlyOff();
    /// Activates the child of `level` and hides the others.
    void ShowLevel();
    /// True from the moment the cube reaches level 3 until it is hidden.
    [[nodiscard]] bool flying() const noexcept { return flying_; }

private:
    void MoveOnto(GridCell& gridCell);
    void Grant();

    bool flying_ = false;
    bool granted_ = false;
};
