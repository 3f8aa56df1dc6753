#pragma once
// AITransformPointRefferer: the scene's registry of waypoints, one per game scene. The
// workers tour `transformPoints` garden by garden; the character sizes a level's progress
// goal from the gardens of that level.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

/// The garden objects of one level.
struct GardenTransforms {
    std::vector<platform::Ref<platform::SceneObject>> gardens;
};

class AITransformPointRefferer : public platform::Component {
public:
    /// The worker tour: entry g is garden g's waypoint group; child 0 of a group is its entry
    /// and exit point.
    std::vector<platform::Ref<platform::SceneObject>> transformPoints;
    /// One entry per level.
    std::vector<GardenTransforms> gardenTransforms;
};
