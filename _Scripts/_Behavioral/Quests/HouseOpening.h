#pragma once
// HouseOpening: what a quest that lets the character into the house holds of the house. Until
// then the outer blocker keeps the character out and the door has no collider of its own; once
// opened, the blocker is gone and the door is solid, so the character pushes it open.

#include "platform/core/Ref.h"

namespace platform {
class BoxCollider;
class Collider;
} // namespace platform

struct HouseOpening {
    /// The house's outer blocker; its object is hidden when the house opens. May be unset.
    platform::Ref<platform::Collider> houseCollider;
    /// The door's own collider, enabled when the house opens. May be unset.
    platform::Ref<platform::BoxCollider> doorCollider;

    /// Hides the blocker and makes the door solid; again on an open house changes nothing.
    void OpenHouse() const;
};
