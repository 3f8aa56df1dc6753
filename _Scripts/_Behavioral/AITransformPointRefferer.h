#pragma once
// AITransformPointRefferer: the scene's registry of waypoints, one per game scene. The
// workers tour `transformPoints` garden by garden; the character sizes a level's progress
// goal from the gardens of that level.

#include <vector>

#include "_Behavioral/GardenTransforms.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class AITransformPointRefferer : public platform::Component {
public:
    /// The worker tour: entry g is garden g's waypoint group, whose children in order are its
    /// waypoints; child 0 is the group's entry and exit point, outside the grass.
    std::vector<platform::Ref<platform::SceneObject>> transformPoints;
    /// One entry per level.
    std::vector<GardenTransforms> gardenTransforms;
};
