/*
 * Lets the player drag a cube between grid cells and merge it with a matching one. A drop goes
 * through HandleDrop, which moves the cube, merges it or sends it back; a merge raises the level,
 * and the top level makes the cube fly off and grant its upgrade. Cube and cell refer to each
 * other, so each move has to update both sides.
 */
#include "_Behavioral/CubeController.h"

#include "_Behavioral/GridCell.h"
#include "_Behavioral/GridManager.h"
#include "_Behavioral/PlayerStats.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/PointerEvent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

using platform::Vector3;

namespace {

constexpr float kRiseHeight = 1.5f;
constexpr float kRiseTime = 0.7f;
constexpr float kFlightTime = 0.5f;

} // namespace

void CubeController::Start() { originalPosition = transform().position(); }

void CubeController::OnPointerDown(platform::PointerEvent&) {
    if (flying_) return;
    isDragging = true;
}

void CubeController::OnDrag(platform::PointerEvent& event) {
    if (!isDragging) return;
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    // ScreenToWorldPoint needs a distance from the camera; the cube's own depth keeps it under the
    // pointer. Height stays at originalPosition.y, so dragging moves it only in x and z.
    const float depth = camera->WorldToScreenPoint(transform().position()).z;
    const Vector3 world = camera->ScreenToWorldPoint(Vector3{event.position.x, event.position.y, depth});
    transform().SetPosition(Vector3{world.x, originalPosition.y, world.z});
}

void CubeController::OnPointerUp(platform::PointerEvent& event) {
    if (!isDragging) return;
    isDragging = false;
    GridCell* target = nullptr;
    if (const platform::Camera* camera = platform::Camera::main()) {
        const platform::Ray ray = camera->ScreenPointToRay(event.position);
        platform::RaycastHit hit;
        if (platform::Physics::Raycast(ray.origin, ray.direction, hit, platform::Physics::kInfinity,
                                       GridManager::CellMask())) {
            if (platform::Transform* t = hit.transform()) target = t->object().GetComponent<GridCell>();
        }
    }
    // A miss and a drop on the cube's own cell are treated alike: it goes back to where it rested.
    if (target && target != currentGridCell.get())
        HandleDrop(*target);
    else
        ResetPosition();
}

void CubeController::HandleDrop(GridCell& gridCell) {
    if (gridCell.IsEmpty()) {
        gridCell.SetFeature(*this);
        MoveOnto(gridCell);
        return;
    }
    // Levels 1 and 2 can still merge; a cube at level 3 is sent back.
    if (!gridCell.CanMerge(*this) || level > 2) {
        ResetPosition();
        return;
    }
    gridCell.Merge(*this);
    MoveOnto(gridCell);
    Upgrade();
    // The cell is told again after Upgrade so that it registers the cube with its new level.
    gridCell.SetFeature(*this);
}

void CubeController::MoveOnto(GridCell& gridCell) {
    transform().SetPosition(gridCell.transform().position() + kRestOffset);
    // The new resting place becomes the one ResetPosition returns to.
    originalPosition = transform().position();
    // The old cell has to be cleared before currentGridCell is overwritten, since that is how it
    // is found.
    RemoveFeaturesLastCell();
    currentGridCell = gridCell;
}

void CubeController::ResetPosition() {
    transform().SetPosition(originalPosition);
    if (GridCell* own = currentGridCell.get()) own->SetFeature(*this);
}

void CubeController::RemoveFeaturesLastCell() {
    GridCell* last = currentGridCell.get();
    if (!last) return;
    // A cube that was just taken over by its target cell is that cell's now, not the old one's.
    if (last->currentFeature.get() == this) last->currentFeature.Reset();
    last->cubeFeature = CubeFeature::None;
    GridManager::GridChanged();
}

// Empties the cell completely, level included, whichever cube it holds; the cube's own
// currentGridCell is left as it is.
void CubeController::RemoveCurrentGridCell() {
    GridCell* own = currentGridCell.get();
    if (!own) return;
    own->currentFeature.Reset();
    own->cubeFeature = CubeFeature::None;
    own->level = 0;
    GridManager::GridChanged();
}

void CubeController::Upgrade() {
    if (level > 2) return;
    ++level;
    ShowLevel();
    if (level == kTopLevel) FlyOff();
}

void CubeController::ShowLevel() {
    platform::Transform& t = transform();
    // Child 0 is the look of level 1, so level 2 shows child 1 and hides the others.
    for (int i = 0; i < t.childCount(); ++i)
        t.GetChild(i).object().SetActive(i == level - 1);
}

void CubeController::FlyOff() {
    if (flying_) return;
    // From here OnPointerDown ignores the cube, and clearing isDragging ends a drag already under
    // way, so the pointer cannot pull against the tweens.
    flying_ = true;
    isDragging = false;
    platform::Ref<CubeController> self = this;
    platform::Tween::MoveY(transform(), transform().position().y + kRiseHeight, kRiseTime).OnComplete([self] {
        CubeController* cube = self.get();
        if (!cube) return;
        // The upgrade is owed from here on; the saved grid keeps it until it is granted.
        GridManager::OweUpgrade(cube->feature);
        // The cell stays taken during the 0.7 s rise and is freed only now, as the cube leaves for
        // the pedestal.
        cube->RemoveFeaturesLastCell();
        cube->currentGridCell.Reset();
        // The target is found by climbing from cube to cell to grid to pedestal. If a link is
        // missing, the cube flies to where it already is and the upgrade is still granted.
        platform::Transform* cellT = cube->transform().parent();
        platform::Transform* grid = cellT ? cellT->parent() : nullptr;
        platform::Transform* pedestal = grid ? grid->parent() : nullptr;
        const Vector3 to = pedestal ? pedestal->position() : cube->transform().position();
        platform::Tween::Move(cube->transform(), to, kFlightTime).OnComplete([self] {
            if (CubeController* flown = self.get()) flown->Grant();
        });
    });
}

void CubeController::Grant() {
    // The debt recorded by OweUpgrade is paid once, however often this is called.
    if (granted_) return;
    granted_ = true;
    GridManager::PayOwedUpgrade(feature);
    object().SetActive(false);
}
