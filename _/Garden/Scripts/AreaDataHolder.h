#pragma once
// AreaDataHolder: the record of one grass area, on the area's trigger object, which it tags
// "Grass" when it starts. The character, the workers and the onboarding guide read it from
// the collider they touched.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class AreaDataHolder : public platform::Component {
public:
    /// Where the area's cut grass is collected; the character's carry target inside the area.
    platform::Ref<platform::SceneObject> transforPoint;
    /// Compared by workers with the child count of the area's parent minus 4.
    int cuttedGrassCount = 0;
    /// Which grass-cut particle effect the character shows in this area.
    int particleNumber = 0;
    /// A worker has claimed the area.
    bool hasWorker = false;
    /// How much the area's grass slows a mower.
    float grassPower = 0;
    /// A second worker may mow the area too.
    bool canWorkMoreThanOnce = false;

    void Start() override;
};
