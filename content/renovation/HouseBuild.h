#pragma once
// HouseBuild: what every builder of a house level's renovation sets works on. The shell is built
// first; each quest's set is then built under the level root and returns its configured quest,
// which the level lists in play order.

#include <vector>

#include "content/levels/HousePlan.h"
#include "platform/core/Ref.h"

namespace platform {
class BoxCollider;
class Collider;
class SceneObject;
} // namespace platform
class QuestManager;

namespace renovation {

/// The parts of the house every set refers to (BuildHouseShell fills it).
struct HouseShell {
    /// The house's own group under the level root.
    platform::Ref<platform::SceneObject> root;
    /// The solid block that keeps the character out until the trash quest opens the house.
    platform::Ref<platform::Collider> houseCollider;
    /// The door's blocker, enabled by the trash (or vacuum) quest.
    platform::Ref<platform::BoxCollider> doorCollider;
    /// One group per room of the plan, in the plan's order, at the room's floor centre on the
    /// garden's ground (local y 0.3 under the sunk level root), each with its trigger and see-through walls.
    std::vector<platform::Ref<platform::SceneObject>> rooms;
};

struct HouseBuild {
    /// The level object's root, at the level's spawn point.
    platform::SceneObject& levelRoot;
    const HousePlan& plan;
    HouseShell shell;
};

} // namespace renovation
