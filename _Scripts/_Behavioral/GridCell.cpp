/*
 * Ties a cell to the cube resting on it: the cube reference decides whether the cell is free,
 * while kind and level are copies refreshed whenever a cube is taken. At scene start the flow runs
 * the other way: a delayed routine reads the stored kind and level, wakes the matching child and
 * passes it through the same SetFeature call. Each cube taken also marks the grid as changed, so
 * its record gets saved.
 */
#include "_Behavioral/GridCell.h"

#include <string>

#include "_Behavioral/CubeController.h"
#include "_Behavioral/GridManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace {

// The cells wait for the rest of the scene (the stats, the grid's saved record) to settle.
constexpr float kStartDelay = 1.0f;

} // namespace

void GridCell::Start() { StartRoutine(ShowStartingCube()); }

platform::Routine GridCell::ShowStartingCube() {
    co_await platform::Wait(kStartDelay);
    SetFeatureOnStart();
}

bool GridCell::IsEmpty() const { return !currentFeature; }

void GridCell::SetFeature(CubeController& feature) {
    currentFeature = feature;
    cubeFeature = feature.feature;
    level = feature.level;
    feature.transform().SetParent(&transform(), true);
    GridManager::GridChanged();
}

// A free cell yields a null pointer here and never merges. Level 2 Speed matches level 2 Speed,
// but not level 1 Speed or level 2 MowPower.
bool GridCell::CanMerge(const CubeController& feature) const {
    const CubeController* own = currentFeature.get();
    return own && own->feature == feature.feature && own->level == feature.level;
}

void GridCell::Merge(const CubeController& feature) {
    if (!CanMerge(feature)) return;
    CubeController& own = *currentFeature;
    own.RemoveCurrentGridCell();
    platform::Destroy(own.object());
}

void GridCell::SetFeatureOnStart() {
    if (cubeFeature == CubeFeature::None) return;
    const int index = static_cast<int>(cubeFeature);
    CubeController* cube = nullptr;
    if (index >= 0 && index < transform().childCount())
        cube = transform().GetChild(index).object().GetComponent<CubeController>();
    if (!cube) {
        platform::Log::Error(Describe() + ": child " + std::to_string(index) + " is no " +
                             std::string(CubeFeatureName(cubeFeature)) + " cube, so the cell stays empty");
        cubeFeature = CubeFeature::None;
        level = 0;
        return;
    }
    // The level goes onto the cube first, because SetFeature below copies the cube's level back
    // and would otherwise overwrite the cell's stored one.
    cube->level = level;
    cube->currentGridCell = this;
    cube->ShowLevel();
    cube->object().SetActive(true);
    SetFeature(*cube);
    // A cube that had reached the top when the game closed still owes its upgrade.
    if (level >= CubeController::kTopLevel) cube->FlyOff();
}
