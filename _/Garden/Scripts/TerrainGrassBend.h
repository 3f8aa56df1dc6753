#pragma once
// TerrainGrassBend: thins grass drawn as terrain detail (instead of a patch mesh) under a mower.
// Every frame it casts a ray down from the mower; where it meets the grass layer, the detail
// cell of layer 0 under the hit loses one blade of density (never below 0).
//
// World coordinates map to detail cells directly (x / size.x × detail width, truncated toward
// zero), so the terrain is expected at the world origin. Every step of the frame is logged:
// "No hit detected." (once when the misses begin, not every frame they last, so a mower
// beside the grass does not flood the log), "Hit detected at: (x, y, z)", the error
// "Invalid indices for detail map: xIndex={0}, zIndex={1}" for a hit beside the map, and
// "Modifying detail at indices: xIndex={0}, zIndex={1}" then "Grass bent at the position.".

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class Terrain;
class Transform;
} // namespace platform

class TerrainGrassBend : public platform::Component {
public:
    /// The terrain whose detail layer 0 holds the grass.
    platform::Ref<platform::Terrain> terrain;
    /// The mower; the ray starts at its position and runs along its down axis.
    platform::Ref<platform::Transform> mower;
    /// Length of the downward ray, in world units.
    float checkDistance = 1;
    /// Layers the ray may hit.
    platform::LayerMask grassLayer;

    /// Checks that the terrain (with its data) and the mower are set; when not, one error line
    /// naming this object, and the component switches itself off.
    void Start() override;
    /// Switched on again, the next miss is logged even if the last frame before missed too.
    void OnEnable() override;
    /// One ray and, on a hit inside the detail map, one blade less in the cell under it.
    void Update() override;

private:
    // The last ray missed, so the miss has been logged.
    bool missing_ = false;
};
