#pragma once
// RoofHider: on a trigger that fills a house. While the character's working box (tag "Mower")
// is inside, the roof is hidden, so the player sees the rooms from the camera above.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class RoofHider : public platform::Component {
public:
    /// The roof: hidden while the character is in the house.
    platform::Ref<platform::SceneObject> roof;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};
